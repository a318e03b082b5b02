#include "bidding/explanations.h"

#include <cctype>
#include <string_view>

#include "bidding/auction.h"
#include "bidding/cascade.h"
#include "core/encodings.h"
#include "core/wait.h"

namespace bidding {

using core::GameState;

void writeBiddingLogic(GameState& g, std::string_view text) {
    if (text == "clear")
        g.bookLog.clear();
    else
        g.bookLog += text;
    if (g.frontend.writeBook) g.frontend.writeBook(std::string(text));
}

bool bookHasSentence(const GameState& g, int seat, const std::string& sentence) {
    return g.bookLog.find(g.playerNames[seat] + " -  " + sentence) != std::string::npos;
}

namespace {

constexpr std::size_t LINE_WIDTH = 28;

// Sentences whose line form differs in wording from the sentence itself.
struct SpecialLines {
    std::string_view sentence;
    std::string_view lines;
};
constexpr SpecialLines SPECIAL_LINES[] = {
    {"You have all the trumps - don't muck around, just bid out",
     "You have all the trumps\r\n- don't muck around\r\n just bid out"},
    {"Opener's response to my Stayman bid, showed no compatible suit, so offer a 2 No Trump",
     "Opener's response\r\nto my Stayman bid,\r\nshowed no compatible suit,\r\nso offer 2 No Trump"},
    {"HCP 8-9 to opener's 1NT bid, so bid 2NT", "HCP 8-9 on\r\nopener's 1NT bid,\r\n so bid 2NT"},
    {"Pass with HCP <12, without 2 5 card suits", "Pass with HCP <12,\r\n without\r\ntwo 5 card suits"},
    {"Pass with HCP <12, only 1 5 card suit", "Pass with HCP <12,\r\n only one\r\n 5 card suit"},
};

const char* suitWordOf(std::string_view letters) {
    if (letters == "C") return "Clubs";
    if (letters == "D") return "Diamonds";
    if (letters == "H") return "Hearts";
    if (letters == "S") return "Spades";
    if (letters == "NT") return "No Trumps";
    return nullptr;
}

// The level of a short bid name the line form writes out. The conventions name bids from the two
// level up; a one-level name ("support 1C bid") is the opening itself and keeps its letters.
bool isWrittenOutLevel(std::string_view w) { return w.size() == 1 && w[0] >= '2' && w[0] <= '7'; }

// The end of the run of letters that starts at `from` in w.
std::size_t lettersAt(std::string_view w, std::size_t from) {
    std::size_t end = from;
    while (end < w.size() && std::isalpha(static_cast<unsigned char>(w[end]))) ++end;
    return end;
}

// The words of a sentence (runs between spaces), read one at a time.
struct Words {
    std::string_view text;
    std::size_t pos = 0;
    std::string_view next() {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        const std::size_t start = pos;
        while (pos < text.size() && text[pos] != ' ') ++pos;
        return text.substr(start, pos - start);
    }
};

// One unit of the line form in up to four pieces: a word, or a short bid name written out
// (level, space, suit word, what followed the strain's letters).
struct Unit {
    std::string_view pieces[4];
    bool tookNext = false;  // the unit took the word after it along ("3 S")
    std::size_t size() const { return pieces[0].size() + pieces[1].size() + pieces[2].size() + pieces[3].size(); }
};

// The regular changes: "&" as "and"; short bid names ("2D", "4S", "3 S", "3 NT") written out,
// each kept as one unit so that a line never ends between the level and its strain. `w` is the
// word at hand and `ahead` the one after it ("" at the end).
Unit regularUnit(std::string_view w, std::string_view ahead) {
    if (w == "&") return {{"and"}};
    // "2D", "4S" and the like, with any punctuation after them.
    if (w.size() >= 2 && isWrittenOutLevel(w.substr(0, 1))) {
        const std::size_t end = lettersAt(w, 1);
        const std::string_view letters = w.substr(1, end - 1);
        const char* suit = suitWordOf(letters);
        if (suit != nullptr && letters != "NT") return {{w.substr(0, 1), " ", suit, w.substr(end)}};
    }
    // "3 S", "3 NT".
    if (isWrittenOutLevel(w) && !ahead.empty()) {
        const std::size_t end = lettersAt(ahead, 0);
        const char* suit = suitWordOf(ahead.substr(0, end));
        if (suit != nullptr && end > 0) return {{w, " ", suit, ahead.substr(end)}, true};
    }
    return {{w}};
}

}  // namespace

std::string lineForm(const std::string& sentence) {
    for (const SpecialLines& special : SPECIAL_LINES)
        if (sentence == special.sentence) return std::string(special.lines);
    std::string out;
    out.reserve(sentence.size() + 48);
    // Greedy breaking between units; a unit longer than a line stands on its own line.
    std::size_t lineStart = 0, units = 0, lines = 0;
    Words words{sentence};
    std::string_view w = words.next();
    while (!w.empty()) {
        std::string_view ahead = words.next();
        const Unit unit = regularUnit(w, ahead);
        if (unit.tookNext) ahead = words.next();
        if (units == 0) {
            lines = 1;
        } else if (out.size() - lineStart + 1 + unit.size() <= LINE_WIDTH) {
            out += ' ';
        } else {
            out += "\r\n";
            lineStart = out.size();
            ++lines;
        }
        for (std::string_view piece : unit.pieces)
            if (!piece.empty()) out += piece;
        ++units;
        w = ahead;
    }
    if (units == 0) return "";
    out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    // A line form has at least two lines: a short sentence is split near its middle.
    if (lines == 1 && units > 1) {
        const std::size_t middle = out.size() / 2;
        auto distance = [&](std::size_t p) { return p > middle ? p - middle : middle - p; };
        std::size_t best = std::string::npos;
        for (std::size_t pos = out.find(' '); pos != std::string::npos; pos = out.find(' ', pos + 1))
            if (best == std::string::npos || distance(pos) < distance(best)) best = pos;
        out.replace(best, 1, "\r\n");
    }
    return out;
}

std::string lastExplanationLines(const GameState& g) {
    return g.bidLines.empty() ? lineForm(g.bidSentence) : g.bidLines;
}

std::string hintCallText(const GameState& g, int code) {
    if (code == core::PASS || code == 10 || code == 0) return "pass";
    if (code == core::DOUBLE) return "double";
    if (code == core::REDOUBLE) return "redouble";
    return levelText(code) + " " + g.strainNames[core::strainOf(code)];
}

int biddingHint(GameState& g) {
    // The hint changes no state of the auction: what the cascade may touch is put back afterwards.
    const core::i16 doubleState = g.doubleState;
    const core::i16 callPosition = g.callPosition;
    const core::i16 staymanAsker = g.staymanAsker;
    const core::i16 staymanSeat = g.staymanSeat;
    const core::i16 blackwoodStrain = g.blackwoodStrain;
    const core::i16 culbertsonStrain = g.culbertsonStrain;
    const std::string sentence = g.bidSentence;
    const std::string lines = g.bidLines;

    g.callPosition = static_cast<core::i16>((core::SOUTH - g.dealer + 4) % 4 + 1);
    g.hintRun = true;
    const int code = cascadeCall(g, core::SOUTH);
    // The suggestion's explanation, for a table that shows it.
    const std::string explanation = g.frontend.showMessage ? lastExplanationLines(g) : std::string();
    g.hintRun = false;

    g.doubleState = doubleState;
    g.callPosition = callPosition;
    g.staymanAsker = staymanAsker;
    g.staymanSeat = staymanSeat;
    g.blackwoodStrain = blackwoodStrain;
    g.culbertsonStrain = culbertsonStrain;
    g.bidSentence = sentence;
    g.bidLines = lines;
    g.hintCall = static_cast<core::i16>(code);

    if (g.loadRequested != 0 || g.abortRequested != 0) return code;
    if (g.frontend.orientationWatch) g.frontend.orientationWatch();
    if (!g.frontend.showMessage) return code;  // nowhere to show the suggestion
    std::string message = "My suggestion is bidding\r\n\r\n";
    message.reserve(message.size() + 24 + explanation.size());
    message += hintCallText(g, code);
    message += "\r\n - \r\n";
    message += explanation;
    message += "\r\n";
    core::showMessage(g, message);
    return code;
}

}  // namespace bidding
