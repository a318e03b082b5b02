#!/usr/bin/env bash
# Makes the game's recordings into the folder given as the first argument:
#   21.crd, 22.crd, 23.crd  the phrases of the three voices Wren, Alder and Tam, one recording each
#   phrases.txt             where each phrase lies: "voice phrase start end", milliseconds
#   2.crd                   the effects: chimes, fanfares and short remarks at fixed positions
# Every recording is a plain PCM wave file (16 000 samples a second, mono, 16-bit), so a
# millisecond is exactly 16 samples and every position falls on a sample.
# Speech comes from espeak-ng, tones and noises from sox.
set -euo pipefail

out=${1:?usage: make_recordings.sh OUTPUT_FOLDER}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

RATE=16000
FORMAT=(-r "$RATE" -c 1 -b 16 -e signed-integer)
LEAD_MS=15    # silence before a word inside its segment
TAIL_MS=45    # silence after it
GAP_MS=80     # silence between freely placed phrases
serial=0

ms_to_samples() { echo $(($1 * RATE / 1000)); }
length_samples() { soxi -s "$1"; }
length_ms() { echo $(($(soxi -s "$1") * 1000 / RATE)); }
# new_file NAME: sets the variable NAME to the path of a fresh work file.
new_file() { serial=$((serial + 1)); printf -v "$1" '%s/f%d.wav' "$work" "$serial"; }

# speak OUT VOICE PITCH SPEED TEXT: the text spoken, with the silence around it cut off.
speak() {
    local result=$1 voice=$2 pitch=$3 speed=$4 text=$5 raw
    new_file raw
    espeak-ng -v "$voice" -p "$pitch" -s "$speed" -w "$raw" "$text"
    sox "$raw" "${FORMAT[@]}" "$result" \
        silence 1 0.005 0.4% reverse silence 1 0.005 0.4% reverse norm -1
}

# silence OUT MS
silence() { sox "${FORMAT[@]}" -n "${FORMAT[@]}" "$1" trim 0 "$(ms_to_samples "$2")s"; }

# fit OUT IN MS: IN made exactly MS milliseconds long, with a little silence before and after;
# a sound too long for the room is sped up (keeping its pitch) rather than cut off.
fit() {
    local result=$1 in=$2 ms=$3 want lead room have sped
    want=$(ms_to_samples "$ms")
    lead=$(ms_to_samples "$LEAD_MS")
    room=$(ms_to_samples $((ms - LEAD_MS - TAIL_MS)))
    have=$(length_samples "$in")
    sped=$in
    if ((have > room)); then
        new_file sped
        sox "$in" "$sped" tempo -s "$(awk -v h="$have" -v r="$room" 'BEGIN { printf "%.4f", h / r * 1.01 }')"
        have=$(length_samples "$sped")
    fi
    if ((lead + have > want)); then have=$((want - lead)); fi
    sox "$sped" "$result" trim 0 "${have}s" pad "${lead}s" "$((want - lead - have))s"
    if (($(length_samples "$result") != want)); then
        echo "make_recordings: a segment of $ms ms came out $(length_samples "$result") samples long" >&2
        exit 1
    fi
}

# ---------------------------------------------------------------------------------------------
# The phrases. Numbers 1..7 the levels, 11..15 the strains in the plural, 31..35 in the singular,
# 18 pass, 24 double, 25 redouble, 20 the sample phrase, 19 and 29 farewells, 21, 22, 26 and 28
# remarks after a revoke, 27 a further remark.

declare -A TEXT=(
    [1]="one" [2]="two" [3]="three" [4]="four" [5]="five" [6]="six" [7]="seven"
    [11]="clubs" [12]="diamonds" [13]="hearts" [14]="spades" [15]="no trumps"
    [31]="club" [32]="diamond" [33]="heart" [34]="spade" [35]="no trump"
    [18]="pass" [24]="double" [25]="redouble"
    [19]="Goodbye, and thanks for the game."
    [29]="Leaving already? See you at the table again soon."
    [21]="Oops! You must follow suit."
    [22]="Not so fast. You still have a card of the suit that was led."
    [26]="That would be a revoke, partner. Follow suit, please."
    [28]="Naughty, naughty! Look at your hand again."
    [27]="Well played, partner. Well played indeed."
)
PHRASES=(1 2 3 4 5 6 7 11 12 13 14 15 31 32 33 34 35 18 24 25 20 19 29 21 22 26 28 27)

# Voice settings: espeak-ng voice with its variant, pitch (0..99), words a minute.
VOICE_NAME=([1]="Wren" [2]="Alder" [3]="Tam")
ESPEAK_VOICE=([1]="en-gb+f3" [2]="en-us+m3" [3]="en-gb-scotland+m1")
VOICE_PITCH=([1]=72 [2]=30 [3]=50)
VOICE_SPEED=([1]=165 [2]=145 [3]=185)

# Wren's words sit at fixed places in her recording ("phrase start end"); her other phrases and all
# of Alder's and Tam's are laid out in the free room.
FIXED_WREN="6 0 465
7 465 1060
14 2304 3049
11 3049 3755
12 3755 4395
13 4395 5079
15 5079 6008
18 6008 6665
1 14817 15234
2 15234 15694
3 15694 16113
4 16113 16630
5 16630 17136
31 17802 18428
24 20798 21656
25 21656 22493"

table="$work/phrases.txt"
{
    echo "# Phrase positions in the voice recordings 21.crd (Wren), 22.crd (Alder) and 23.crd (Tam)."
    echo "# voice phrase start end, in milliseconds from the start of the recording"
} >"$table"

# make_voice V: the recording of voice V and its lines of the phrase table, in a folder of its own
# (the voices are made side by side).
make_voice() {
    local work="$work/v$1" serial=0
    mkdir -p "$work"
    local v=$1 voice=${ESPEAK_VOICE[$1]} pitch=${VOICE_PITCH[$1]} speed=${VOICE_SPEED[$1]}
    local -A start=() end=() file=()
    local p text clip n s e

    # Fixed places first (Wren only), then the free room as a list of gaps.
    local gap_start=() gap_end=()
    if ((v == 1)); then
        local cursor=0
        while read -r p s e; do
            start[$p]=$s
            end[$p]=$e
        done <<<"$FIXED_WREN"
        # The gaps between the fixed places, in order, and the open end.
        while read -r s e; do
            if ((s > cursor)); then gap_start+=("$cursor"); gap_end+=("$s"); fi
            cursor=$e
        done < <(sort -n -k2 <<<"$FIXED_WREN" | awk '{ print $2, $3 }')
        gap_start+=("$cursor")
        gap_end+=(999999999)
    else
        gap_start=(0)
        gap_end=(999999999)
    fi

    for p in "${PHRASES[@]}"; do
        text=${TEXT[$p]:-}
        if [[ $p == 20 ]]; then text="Hello, I am ${VOICE_NAME[$v]}. Shall we play a hand of bridge?"; fi
        new_file clip
        speak "$clip" "$voice" "$pitch" "$speed" "$text"
        if [[ -z ${start[$p]:-} ]]; then
            # First gap with room for the phrase at its own length.
            n=$(($(length_ms "$clip") + LEAD_MS + TAIL_MS))
            local i
            for i in "${!gap_start[@]}"; do
                s=${gap_start[$i]}
                if ((s > 0)); then s=$((s + GAP_MS)); fi
                if ((s + n + GAP_MS <= gap_end[i])); then
                    start[$p]=$s
                    end[$p]=$((s + n))
                    gap_start[$i]=$((s + n))
                    break
                fi
            done
        fi
        new_file "file[$p]"
        fit "${file[$p]}" "$clip" $((end[$p] - start[$p]))
    done

    # The recording: each phrase at its place, silence between.
    local parts=() cursor=0 pad
    while read -r p; do
        if ((start[$p] > cursor)); then
            new_file pad
            silence "$pad" $((start[$p] - cursor))
            parts+=("$pad")
        fi
        parts+=("${file[$p]}")
        cursor=${end[$p]}
        echo "$v $p ${start[$p]} ${end[$p]}" >>"$work/table"
    done < <(for p in "${PHRASES[@]}"; do echo "$p ${start[$p]}"; done | sort -n -k2 | awk '{ print $1 }')
    new_file pad
    silence "$pad" 200
    parts+=("$pad")
    sox "${parts[@]}" "${FORMAT[@]}" "$work/$((20 + v)).crd.wav"
}

# ---------------------------------------------------------------------------------------------
# The effects. Each segment is made on its own and fitted to its exact place.

ANNOUNCER=(en-gb-x-rp+m7 45 160)   # the voice of the short remarks

# tone OUT SECONDS TYPE NOTE... : one or more notes sounding together, fading out.
tone() {
    local result=$1 seconds=$2 type=$3
    shift 3
    local tones=() n
    for n in "$@"; do tones+=("$type" "$n"); done
    # Made at 48 000 samples a second (the plucked string needs it), then brought down.
    sox -r 48000 -c 1 -n "${FORMAT[@]}" "$result" synth "$seconds" "${tones[@]}" remix - \
        fade 0.005 "$seconds" "$(awk -v s="$seconds" 'BEGIN { print s * 0.6 }')" norm -3
}

# chain OUT IN...: the sounds one after the other.
chain() {
    local result=$1
    shift
    sox "$@" "$result"
}

# remark OUT TEXT
remark() { speak "$1" "${ANNOUNCER[0]}" "${ANNOUNCER[1]}" "${ANNOUNCER[2]}" "$2"; }


effect_back_to_menu() {   # returning to the main menu from the table
    local a b c d
    new_file a; new_file b; new_file c; new_file d
    tone "$a" 0.18 pluck G5; tone "$b" 0.18 pluck E5; tone "$c" 0.35 pluck C5
    remark "$d" "Back to the menu."
    chain "$1" "$a" "$b" "$c" "$d"
}

effect_fanfare_long() {   # the end of a rubber or a Chicago set
    local n=() x note
    for note in G4 C5 E5; do new_file x; tone "$x" 0.2 square "$note"; n+=("$x"); done
    new_file x; tone "$x" 0.45 square G5; n+=("$x")
    new_file x; tone "$x" 0.2 square E5; n+=("$x")
    new_file x; tone "$x" 1.6 square C5 E5 G5 C6; n+=("$x")
    new_file x; remark "$x" "And that is the rubber!"; n+=("$x")
    chain "$1" "${n[@]}"
}

effect_fanfare_short() {  # the other end-of-rubber clip
    local a b c
    new_file a; new_file b; new_file c
    tone "$a" 0.15 sawtooth C5; tone "$b" 0.15 sawtooth G5; tone "$c" 1.2 sawtooth C5 E5 G5 C6
    chain "$1" "$a" "$b" "$c"
}

effect_trick() { tone "$1" 0.6 pluck E6 B6; }   # the end of a trick: a soft chime

effect_down_short() {     # the contract was defeated
    local a b
    new_file a; new_file b
    tone "$a" 0.12 triangle E4; tone "$b" 0.16 triangle C4
    chain "$1" "$a" "$b"
}

effect_down_womp() {      # the other defeated clip: a falling womp
    sox "${FORMAT[@]}" -n "${FORMAT[@]}" "$1" synth 0.36 triangle 330-160 fade 0.005 0.36 0.2 norm -3
}

effect_made_long() {      # the contract was made
    local n=() x note
    for note in C5 E5 G5; do new_file x; tone "$x" 0.14 pluck "$note"; n+=("$x"); done
    new_file x; tone "$x" 0.7 pluck C6 E6; n+=("$x")
    new_file x; remark "$x" "Well done. The contract is made."; n+=("$x")
    chain "$1" "${n[@]}"
}

effect_made_short() {     # the other made clip
    local a b
    new_file a; new_file b
    tone "$a" 0.3 pluck G5 C6
    remark "$b" "Made it!"
    chain "$1" "$a" "$b"
}

effect_bye() { remark "$1" "Bye bye!"; }        # quitting
effect_farewell() { remark "$1" "Farewell!"; }  # quitting, the other one
effect_welcome() {        # the main menu first shown at start-up
    local a b
    new_file a; new_file b
    tone "$a" 0.25 pluck C6 G6
    remark "$b" "Welcome!"
    chain "$1" "$a" "$b"
}

effect_revoke_long() {    # after a revoke
    local a b
    new_file a; new_file b
    tone "$a" 0.45 square A2 C3
    remark "$b" "Whoops! You have to follow suit."
    chain "$1" "$a" "$b"
}

effect_revoke_short() {   # after a revoke, the other one
    local a b
    new_file a; new_file b
    tone "$a" 0.3 square A2 C3
    remark "$b" "Not allowed!"
    chain "$1" "$a" "$b"
}

effect_shuffle() {        # play begins: the riffle of a shuffled deck
    local n=() x i
    for i in 1 2 3 4 5 6; do
        new_file x
        sox "${FORMAT[@]}" -n "${FORMAT[@]}" "$x" synth 0.05 pinknoise fade 0.002 0.05 0.04 gain -8
        n+=("$x")
        new_file x; silence "$x" 40; n+=("$x")
    done
    new_file x
    sox "${FORMAT[@]}" -n "${FORMAT[@]}" "$x" synth 0.12 brownnoise fade 0.002 0.12 0.1 gain -4
    n+=("$x")
    chain "$1" "${n[@]}"
}

# segment start end maker ("-" leaves it silent); the positions are fixed, in milliseconds.
EFFECTS="0 2200 effect_back_to_menu
2200 7260 effect_fanfare_long
7260 7970 effect_trick
7970 8300 effect_down_short
8300 11340 effect_made_long
11340 12620 -
12620 13440 effect_bye
13440 14300 effect_welcome
14300 17120 effect_revoke_long
17120 18940 effect_fanfare_short
18940 19440 -
19440 20930 effect_revoke_short
20930 22180 effect_made_short
22180 22910 effect_farewell
22910 23710 effect_shuffle
23710 24110 effect_down_womp
24110 24310 -"

make_effects() {
    local parts=() s e maker raw part
    while read -r s e maker; do
        new_file part
        if [[ $maker == - ]]; then
            silence "$part" $((e - s))
        else
            new_file raw
            "$maker" "$raw"
            fit "$part" "$raw" $((e - s))
        fi
        parts+=("$part")
    done <<<"$EFFECTS"
    sox "${parts[@]}" "${FORMAT[@]}" "$work/2.crd.wav"
}

# ---------------------------------------------------------------------------------------------
# The three voices and the effects are independent: make them side by side.
make_voice 1 >"$work/voice1.log" 2>&1 &
pid1=$!
make_voice 2 >"$work/voice2.log" 2>&1 &
pid2=$!
make_voice 3 >"$work/voice3.log" 2>&1 &
pid3=$!
make_effects
status=0
for pid in $pid1 $pid2 $pid3; do wait "$pid" || status=1; done
if ((status != 0)); then
    cat "$work"/voice*.log >&2
    exit 1
fi

for v in 1 2 3; do
    cat "$work/v$v/table" >>"$table"
    mv "$work/v$v/$((20 + v)).crd.wav" "$out/$((20 + v)).crd"
done
mv "$work/2.crd.wav" "$out/2.crd"
mv "$table" "$out/phrases.txt"
