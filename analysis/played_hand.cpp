#include "analysis/played_hand.h"

#include <bit>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/scoring.h"

namespace analysis {

using core::nextSeat;

namespace {

constexpr std::uint16_t bitOf(int rank) { return static_cast<std::uint16_t>(1u << rank); }
constexpr std::uint16_t ALL_RANKS = 0x7FFC;  // bits 2..14

int countOf(const std::array<std::uint16_t, 5>& hand) {
    int n = 0;
    for (int suit = 1; suit <= 4; ++suit) n += std::popcount(hand[suit]);
    return n;
}

// The seat winning a trick whose cards were played from the leader on.
int winnerOf(const Card* trick, int leader, int trumps) {
    int best = 0;
    for (int i = 1; i < 4; ++i) {
        const Card& c = trick[i];
        const Card& b = trick[best];
        const bool beats = c.suit == b.suit ? c.rank > b.rank : c.suit == trumps;
        if (beats) best = i;
    }
    int seat = leader;
    for (int i = 0; i < best; ++i) seat = nextSeat(seat);
    return seat;
}

// Walks the play card by card; stops at the first fault and returns it, else fills `players`.
std::optional<std::string> walkPlay(const PlayedHand& h, std::vector<int>& players) {
    Holdings left = h.deal;
    int leader = nextSeat(h.declarer);
    int seat = leader;
    for (std::size_t i = 0; i < h.play.size(); ++i) {
        const Card& c = h.play[i];
        const std::size_t first = i - i % 4;
        const std::string where = "card " + std::to_string(i + 1) + " of the play";
        if (c.suit < 1 || c.suit > 4 || c.rank < 2 || c.rank > 14) return where + " is not a card";
        const std::string name = core::cardText(c.rank, c.suit);
        if ((left[seat][c.suit] & bitOf(c.rank)) == 0)
            return where + " (" + name + ") is not in " + std::string(1, core::seatLetter(seat)) + "'s hand";
        const int led = h.play[first].suit;
        if (i != first && c.suit != led && left[seat][led] != 0)
            return where + " (" + name + ") does not follow suit";
        left[seat][c.suit] = static_cast<std::uint16_t>(left[seat][c.suit] & ~bitOf(c.rank));
        players.push_back(seat);
        if (i % 4 == 3) {
            leader = winnerOf(&h.play[first], leader, h.trumps);
            seat = leader;
        } else {
            seat = nextSeat(seat);
        }
    }
    return std::nullopt;
}

}  // namespace

PlayedHand copyOfHand(const core::GameState& g) {
    PlayedHand h;
    for (int seat = 1; seat <= 4; ++seat)
        for (int slot = 1; slot <= 13; ++slot) {
            int rank = g.handRank[slot][seat], suit = g.handSuit[slot][seat];
            if (rank == 0) {
                rank = core::rankOfPlayedCode(suit);
                suit = core::suitOfPlayedCode(suit);
            }
            if (rank >= 2 && rank <= 14 && suit >= 1 && suit <= 4)
                h.deal[seat][suit] = static_cast<std::uint16_t>(h.deal[seat][suit] | bitOf(rank));
        }
    h.dealer = g.dealer;
    h.vulnerable = (core::teamVulnerable(g, 1) ? 1 : 0) | (core::teamVulnerable(g, 2) ? 2 : 0);
    if (!core::hasContract(g)) return h;
    h.declarer = g.declarer;
    h.trumps = g.trumps;
    for (int trick = 1; trick <= 13; ++trick) {
        int seat = g.trickLeader[trick];
        if (seat < 1 || seat > 4) break;
        for (int n = 0; n < 4; ++n, seat = nextSeat(seat)) {
            if (g.trickRank[trick][seat] == 0) return h;
            h.play.push_back({g.trickRank[trick][seat], g.trickSuit[trick][seat]});
        }
    }
    return h;
}

bool handPlayedOut(const core::GameState& g) {
    if (!core::hasContract(g) || g.trickNumber != 13) return false;
    for (int seat = 1; seat <= 4; ++seat)
        if (g.trickRank[13][seat] == 0) return false;
    return true;
}

std::optional<std::string> checkDeal(const Holdings& deal) {
    std::array<std::uint16_t, 5> seen{};
    for (int seat = 1; seat <= 4; ++seat) {
        const std::string who(1, core::seatLetter(seat));
        for (int suit = 1; suit <= 4; ++suit) {
            if ((deal[seat][suit] & ~ALL_RANKS) != 0) return who + " holds a card that does not exist";
            if ((seen[suit] & deal[seat][suit]) != 0) return "a card is in two hands (" + who + "'s among them)";
            seen[suit] = static_cast<std::uint16_t>(seen[suit] | deal[seat][suit]);
        }
    }
    const int n = cardsEach(deal);
    if (n < 1) return std::string("the hands do not hold the same number of cards (1 to 13 each)");
    return std::nullopt;
}

int cardsEach(const Holdings& deal) {
    const int n = countOf(deal[1]);
    for (int seat = 2; seat <= 4; ++seat)
        if (countOf(deal[seat]) != n) return 0;
    return n >= 1 && n <= 13 ? n : 0;
}

std::optional<std::string> checkPlay(const PlayedHand& h) {
    if (auto fault = checkDeal(h.deal)) return fault;
    if (h.declarer < 1 || h.declarer > 4) return std::string("the hand has no declarer");
    if (h.trumps < 1 || h.trumps > 5) return std::string("the contract has no strain");
    if (h.play.empty()) return std::string("no card has been played");
    if (h.play.size() > 4u * static_cast<unsigned>(cardsEach(h.deal)))
        return std::string("the play holds more cards than the deal");
    std::vector<int> players;
    return walkPlay(h, players);
}

std::vector<int> playersOf(const PlayedHand& h) {
    std::vector<int> players;
    walkPlay(h, players);
    return players;
}

}  // namespace analysis
