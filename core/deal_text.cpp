#include "core/deal_text.h"

#include <array>
#include <bit>
#include <cctype>
#include <sstream>
#include <vector>

#include "core/encodings.h"
#include "core/hand_sort.h"

namespace core {

static const char* RANKS = "23456789TJQKA";
static const char* SUITS = "CDHS";

char seatLetter(int seat) { return "?WNES"[seat >= 1 && seat <= 4 ? seat : 0]; }

int seatFromLetter(char c) {
    switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'W': return WEST;
        case 'N': return NORTH;
        case 'E': return EAST;
        case 'S': return SOUTH;
    }
    return 0;
}

static int rankFromChar(char c) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int r = 0; r < 13; ++r)
        if (RANKS[r] == c) return r + 2;
    return 0;
}

std::string cardText(int rank, int suit) {
    if (rank < 2 || rank > 14 || suit < 1 || suit > 4) return "??";
    return std::string{SUITS[suit - 1], RANKS[rank - 2]};
}

bool parseCard(const std::string& text, int& rank, int& suit) {
    if (text.size() != 2 && !(text.size() == 3 && text[1] == '1' && text[2] == '0')) return false;
    suit = 0;
    for (int s = 0; s < 4; ++s)
        if (SUITS[s] == std::toupper(static_cast<unsigned char>(text[0]))) suit = s + 1;
    rank = text.size() == 3 ? 10 : rankFromChar(text[1]);
    return suit != 0 && rank != 0;
}

std::string callText(int code) {
    if (code == PASS) return "Pass";
    if (code == DOUBLE) return "X";
    if (code == REDOUBLE) return "XX";
    if (!isBid(code) || levelOf(code) < 1 || levelOf(code) > 7 || strainOf(code) < 1 || strainOf(code) > 5)
        return "?";
    static const char* STRAINS[] = {"", "C", "D", "H", "S", "NT"};
    return std::to_string(levelOf(code)) + STRAINS[strainOf(code)];
}

int parseCall(const std::string& text) {
    std::string t;
    for (char c : text) t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (t == "PASS" || t == "P") return PASS;
    if (t == "X") return DOUBLE;
    if (t == "XX") return REDOUBLE;
    if (t.size() < 2 || t[0] < '1' || t[0] > '7') return 0;
    const int level = t[0] - '0';
    const std::string s = t.substr(1);
    if (s == "C") return bidCode(level, CLUBS);
    if (s == "D") return bidCode(level, DIAMONDS);
    if (s == "H") return bidCode(level, HEARTS);
    if (s == "S") return bidCode(level, SPADES);
    if (s == "NT" || s == "N") return bidCode(level, NOTRUMPS);
    return 0;
}

int firstSeatOfDeal(const std::string& text) {
    const std::size_t colon = text.find(':');
    return colon == std::string::npos || colon == 0 ? 0 : seatFromLetter(text[colon - 1]);
}

std::optional<std::string> dealFromText(GameState& g, const std::string& text) {
    std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0) return "the deal must start with a seat and a colon, as in N:AKQ2.J5.T83.9742 ...";
    const int first = firstSeatOfDeal(text);
    if (first == 0) return "the first seat of the deal must be one of N, E, S, W";
    std::istringstream in(text.substr(colon + 1));
    std::vector<std::string> hands;
    for (std::string h; in >> h;) hands.push_back(h);
    if (hands.size() != 4) return "the deal must hold four hands, it holds " + std::to_string(hands.size());

    std::array<std::array<int, 15>, 5> seen{};  // [suit][rank] -> seat that holds it
    Table2<14, 6> rank{}, suit{};
    int seat = first;
    for (const std::string& h : hands) {
        int s = SPADES, slot = 0, dots = 0;
        for (char c : h) {
            if (c == '.') {
                if (++dots > 3) return std::string("the hand of ") + seatLetter(seat) + " has more than four suits";
                --s;
                continue;
            }
            const int r = rankFromChar(c);
            if (r == 0) return std::string("the hand of ") + seatLetter(seat) + " has '" + c + "', which is not a rank";
            if (seen[s][r] != 0) return "the card " + cardText(r, s) + " appears twice";
            seen[s][r] = seat;
            if (++slot > 13) return std::string("the hand of ") + seatLetter(seat) + " has more than 13 cards";
            rank[slot][seat] = static_cast<i16>(r);
            suit[slot][seat] = static_cast<i16>(s);
        }
        if (dots != 3) return std::string("the hand of ") + seatLetter(seat) + " must have four suits separated by dots";
        if (slot != 13) return std::string("the hand of ") + seatLetter(seat) + " has " + std::to_string(slot) + " cards, not 13";
        seat = nextSeat(seat);
    }
    for (int sl = 1; sl <= 13; ++sl)
        for (int st = 1; st <= 4; ++st) {
            g.handRank[sl][st] = rank[sl][st];
            g.handSuit[sl][st] = suit[sl][st];
        }
    // A loaded deal is laid out as a freshly dealt one.
    sortAllHands(g);
    return std::nullopt;
}

namespace {

// The card in the slot as dealt: the held card, or the played one by its code.
void cardAsDealt(const GameState& g, int slot, int seat, int& rank, int& suit) {
    const int hr = g.handRank[slot][seat], hs = g.handSuit[slot][seat];
    rank = hr != 0 ? hr : rankOfPlayedCode(hs);
    suit = hr != 0 ? hs : suitOfPlayedCode(hs);
}

// A hand's letters written rank by rank, as often as each card is found (a card found twice is
// never so in play).
char* writeHandByRanks(const GameState& g, int seat, char* out) {
    for (int s = SPADES; s >= CLUBS; --s) {
        if (s != SPADES) *out++ = '.';
        for (int r = ACE; r >= 2; --r)
            for (int sl = 1; sl <= 13; ++sl) {
                int rank = 0, suit = 0;
                cardAsDealt(g, sl, seat, rank, suit);
                if (rank == r && suit == s) *out++ = RANKS[r - 2];
            }
    }
    return out;
}

}  // namespace

char* writeDealText(const GameState& g, char* out) {
    *out++ = 'N';
    *out++ = ':';
    int seat = NORTH;
    for (int n = 0; n < 4; ++n, seat = nextSeat(seat)) {
        if (n) *out++ = ' ';
        // One pass over the slots gathers the seat's cards as a set of ranks per suit, then each
        // suit is written from its highest rank down.
        std::array<unsigned, 5> ranks{};
        bool twice = false;
        for (int sl = 1; sl <= 13; ++sl) {
            int r = 0, s = 0;
            cardAsDealt(g, sl, seat, r, s);
            if (r < 2 || r > ACE || s < CLUBS || s > SPADES) continue;
            twice |= ((ranks[s] >> r) & 1u) != 0;
            ranks[s] |= 1u << r;
        }
        if (twice) {
            out = writeHandByRanks(g, seat, out);
            continue;
        }
        for (int s = SPADES; s >= CLUBS; --s) {
            if (s != SPADES) *out++ = '.';
            for (unsigned set = ranks[s]; set != 0;) {
                const int r = std::bit_width(set) - 1;
                set &= ~(1u << r);
                *out++ = RANKS[r - 2];
            }
        }
    }
    return out;
}

std::string dealToText(const GameState& g) {
    std::array<char, DEAL_TEXT_MAX> text;
    return std::string(text.data(), writeDealText(g, text.data()));
}

}  // namespace core
