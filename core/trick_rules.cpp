#include "core/trick_rules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/encodings.h"
#include "core/knowledge.h"

namespace core {

namespace {

// ---- Notation of the knowledge upkeep ----
// KV / BV: knownVoid / believedVoid [strain][seat][viewer]. out / side: what the viewer counts
// outstanding above a rank, by its own sight / less its partner's cards when on the declaring side.

// Both are asked through a sight of the cards gathered once per card or trick: the hands and the
// tricks stay as they are while the void tables are brought up to date.
int out(const GameState& g, const core::CardSight& seen, int viewer, int rank, int suit) {
    return core::higherOutstanding(g, seen, viewer, rank, suit);
}
int side(const GameState& g, const core::CardSight& seen, int viewer, int rank, int suit) {
    return core::higherOutstandingSide(g, seen, viewer, rank, suit);
}
// The ranks of a suit that can be dealt: 2 .. 14.
constexpr unsigned DEALT_RANKS = 0x7ffc;

// The rank sets of one row of the sight (the played cards, or a seat's hand), the four suits side
// by side in one word, sixteen bits a suit.
std::uint64_t fourSuits(const std::array<std::uint16_t, 5>& row) {
    std::uint64_t w;
    std::memcpy(&w, &row[1], sizeof w);
    return w;
}

// What each viewer cannot see of each suit, gathered once for the many questions of one card's or
// one trick's upkeep; the void marks are read afresh at every question (they change between them).
// While the sight's cards are distinct cards 2..14 (always so in play) and the dummy is seated,
// these are the ranks neither played nor in the viewer's hand, and each question is a test on that
// set; otherwise the counts (out, countInSuit) are asked. The viewers asked about are seats 1..4.
class Unseen {
public:
    Unseen(const GameState& g, const core::CardSight& seen) : g_(g), seen_(seen), dummy_(g.dummy) {
        if (!seen.distinct || dummy_ < 1 || dummy_ > 4) return;
        constexpr std::uint64_t DEALT = DEALT_RANKS * 0x0001000100010001u;
        const std::uint64_t played = fourSuits(seen.ranks[0]);
        for (int v = 1; v <= 4; ++v) unknown_[v] = DEALT & ~(played | fourSuits(seen.ranks[v]));
        dummys_ = fourSuits(seen.ranks[dummy_]);
        sets_ = true;
    }

    const core::CardSight& sight() const { return seen_; }

    // Nothing of the suit is out of the viewer's sight (out with rank 1 is 0).
    bool none(int viewer, int suit) const {
        if (!answers(suit)) return out(g_, seen_, viewer, 1, suit) == 0;
        return unknown(viewer, suit) == 0 || core::sight_detail::othersKnownVoid(g_, viewer, suit);
    }

    // Nothing of the suit above `rank` is out of the viewer's sight (out is 0).
    bool noneAbove(int viewer, int rank, int suit) const {
        if (!answers(suit) || rank < 1 || rank > 15) return out(g_, seen_, viewer, rank, suit) == 0;
        return (unknown(viewer, suit) >> (rank + 1)) == 0 || core::sight_detail::othersKnownVoid(g_, viewer, suit);
    }

    // The viewer counts as many cards of the suit out of its sight as the dummy holds. For another
    // viewer than the dummy the dummy's cards are among those it cannot see, so the counts agree
    // when the two sets do, or when the dummy holds none and the viewer counts none out.
    bool asManyAsDummy(int viewer, int suit) const {
        if (!answers(suit) || viewer == dummy_)
            return out(g_, seen_, viewer, 1, suit) == core::countInSuit(g_, seen_, g_.dummy, suit);
        const unsigned dummys = lane(dummys_, suit);
        if (dummys == 0) return none(viewer, suit);
        return unknown(viewer, suit) == dummys && !core::sight_detail::othersKnownVoid(g_, viewer, suit);
    }

    // The suits, as bits 1 << suit, where asManyAsDummy can hold for the viewer or the dummy holds
    // none: the viewer cannot see exactly the dummy's cards, or the dummy is void. Every suit
    // unless the sets answer.
    unsigned suitsLikeDummy(int viewer) const {
        if (!sets_ || viewer < 1 || viewer > 4) return 0b11110;
        // The lanes hold ranks 2..14, below 1 << 15: adding 0x7fff sets a lane's top bit unless it is 0.
        constexpr std::uint64_t LOW = 0x7fff7fff7fff7fffu, TOP = 0x8000800080008000u;
        auto zeroLanes = [](std::uint64_t x) { return ~(x + LOW) & TOP; };
        const std::uint64_t lanes = (zeroLanes(unknown_[viewer] ^ dummys_) | zeroLanes(dummys_)) >> 15;
        // The four flags, 16 bits apart, gathered side by side into bits 45..48 by one product.
        return static_cast<unsigned>((lanes * 0x0000200040008001u) >> 45 & 15) << 1;
    }

private:
    bool answers(int suit) const { return sets_ && suit >= 1 && suit <= 4; }
    static unsigned lane(std::uint64_t fourSuits, int suit) {
        return static_cast<std::uint16_t>(fourSuits >> (16 * (suit - 1)));
    }
    unsigned unknown(int viewer, int suit) const { return lane(unknown_[viewer], suit); }

    const GameState& g_;
    const core::CardSight& seen_;
    const int dummy_;
    bool sets_ = false;
    // While sets_: the ranks each viewer cannot see, and the dummy's, four suits side by side.
    std::array<std::uint64_t, 5> unknown_;
    std::uint64_t dummys_ = 0;
};

int lho(int seat) { return nextSeat(seat); }
int rho(int seat) { return previousSeat(seat); }

bool validStrain(int t) { return t >= 1 && t <= 5; }

void markVoid(GameState& g, int strain, int seat, int viewer) {
    if (!validStrain(strain)) return;
    g.knownVoid[strain][seat][viewer] = 1;
    g.believedVoid[strain][seat][viewer] = 1;
}

void clearVoid(GameState& g, int strain, int seat, int viewer) {
    if (!validStrain(strain)) return;
    g.knownVoid[strain][seat][viewer] = 0;
    g.believedVoid[strain][seat][viewer] = 0;
}

// The seat holds none of the suit (countInSuit is 0): a regular sight's rank set is empty.
bool holdsNone(const GameState& g, const core::CardSight& seen, int seat, int suit) {
    if (!seen.irregular && seat >= 1 && seat <= 4 && suit >= 1 && suit <= 4) return seen.ranks[seat][suit] == 0;
    return core::countInSuit(g, seen, seat, suit) == 0;
}

int positionInTrick(const GameState& g, int seat) { return (seat - g.leader + 4) % 4 + 1; }

// The viewer holds a master of the suit below `rank`: the seat that played `rank` is then
// believed to hold no more of the suit. Only the viewer's first such card counts.
void inferFromMasterPlayed(GameState& g, const Unseen& unseen, int seat, int viewer, int rank, int suit) {
    const core::CardSight& seen = unseen.sight();
    // Fewer cards are out above a higher card, so the viewer's highest card below `rank` tells. That
    // holds while the sight's cards are distinct cards 2..14 (always so in play); otherwise every
    // card is asked, as below.
    if (seen.distinct && viewer >= 1 && viewer <= 4 && suit >= 1 && suit <= 4 && rank >= 1 && rank <= 15) {
        const unsigned below = seen.ranks[viewer][suit] & ((1u << rank) - 1);
        if (below != 0 && unseen.noneAbove(viewer, std::bit_width(below) - 1, suit))
            g.believedVoid[suit][seat][viewer] = 1;
        return;
    }
    for (int slot = 1; slot <= 13; ++slot) {
        const int r = g.handRank[slot][viewer];
        if (r == 0 || g.handSuit[slot][viewer] != suit || r >= rank) continue;
        if (unseen.noneAbove(viewer, r, suit)) {
            g.believedVoid[suit][seat][viewer] = 1;
            return;
        }
    }
}

// The rank of the seat's highest trump, 0 with none: the top of its rank set while the sight is
// regular (each rank held once, 1..15), else read off the hand's profile.
int highestTrumpOf(const GameState& g, const core::CardSight& seen, int seat) {
    if (!seen.irregular && seat >= 1 && seat <= 4 && g.trumps >= 1 && g.trumps <= 4) {
        const unsigned ranks = seen.ranks[seat][g.trumps];
        return ranks == 0 ? 0 : std::bit_width(ranks) - 1;
    }
    const core::SuitProfile p = core::suitProfile(g, seat, g.trumps);
    return p.highest ? g.handRank[p.highest][seat] : 0;
}

bool dummyBidTrumps(const GameState& g) {
    for (int round = 1; round <= 5; ++round) {
        const int code = g.auction[round][g.dummy];
        if (isBid(code) && strainOf(code) == g.trumps) return true;
    }
    return false;
}

// Trump rules A, for the winner of the trick: the declaring side can tell that trumps are drawn.
void trumpRulesA(GameState& g, const core::CardSight& seen, int w) {
    if (g.trumpStage > 2 || g.trickNumber > 8) return;
    const int trickLead = g.trickLeader[g.trickNumber];
    if (dummyBidTrumps(g) && trickLead == g.dummy && g.ledSuit != g.trumps && g.trumpStage == 2 &&
        g.believedVoid[g.trumps][g.dummy][g.declarer] == 0) {
        g.trumpStage = 4;
        return;
    }
    if (g.dummy != SOUTH && trickLead == g.declarer && g.ledSuit != g.trumps && g.trumpStage == 2 &&
        g.believedVoid[g.trumps][g.declarer][g.dummy] == 0) {
        g.trumpStage = 4;
        return;
    }
    const bool oneOpponentOut =
        (g.believedVoid[g.trumps][lho(w)][w] == 1) != (g.believedVoid[g.trumps][rho(w)][w] == 1);
    if (w != SOUTH && g.trumpStage == 1 && teamOf(w) == g.declaringTeam && trickLead == partnerOf(w) &&
        g.ledSuit == g.trumps && oneOpponentOut && side(g, seen, w, g.winningRank, g.winningSuit) != 0 &&
        out(g, seen, w, highestTrumpOf(g, seen, w), g.trumps) != 0)
        g.trumpStage = 4;
}

// Whether a seat that played before `seat` in this trick played a higher trump than it.
bool beatenInTrumpsBefore(const GameState& g, int seat) {
    const int t = g.trickNumber;
    for (int s = 1; s <= 4; ++s)
        if (positionInTrick(g, s) < positionInTrick(g, seat) && g.trickSuit[t][s] == g.trumps &&
            g.trickRank[t][s] > g.trickRank[t][seat])
            return true;
    return false;
}

// Trump rule B: on a trump lead a defender who had to play under a higher trump with the best
// trump left shows the defence has no more.
void trumpRuleB(GameState& g, const core::CardSight& seen) {
    if (g.trumpStage > 2 || g.ledSuit != g.trumps) return;
    const int t = g.trickNumber;
    for (int x = 1; x <= 4; ++x) {
        if (teamOf(x) == g.declaringTeam || x == g.leader || x == partnerOf(g.leader)) continue;
        if (g.trickSuit[t][x] != g.trumps) continue;
        if (!beatenInTrumpsBefore(g, x) || out(g, seen, 0, g.trickRank[t][x], g.trumps) != 0) continue;
        const int p = partnerOf(x);
        const bool partnerTrumped = g.trickSuit[t][p] == g.trumps;
        if (!partnerTrumped || (out(g, seen, 0, g.trickRank[t][p], g.trumps) == 0 && beatenInTrumpsBefore(g, p))) {
            g.trumpStage = 4;
            return;
        }
    }
}

// Trump rule C: one trump left outside the declaring side, above both its hands' trumps.
void trumpRuleC(GameState& g, const core::CardSight& seen) {
    if (g.trumpStage > 3) return;
    const int high = std::max(highestTrumpOf(g, seen, g.declarer), highestTrumpOf(g, seen, g.dummy));
    if (side(g, seen, g.declarer, 1, g.trumps) == 1 && side(g, seen, g.declarer, high, g.trumps) != 0) g.trumpStage = 4;
}

// A viewer who knows its partner holds none of the suit withdraws void marks that cannot all hold.
void withdrawContradictions(GameState& g, int u, int suit) {
    auto clearFor = [&](int seat, bool known) {
        if (known) g.knownVoid[suit][seat][u] = 0;
        g.believedVoid[suit][seat][u] = 0;
        if (u == g.declarer) {
            if (known) g.knownVoid[suit][seat][g.dummy] = 0;
            g.believedVoid[suit][seat][g.dummy] = 0;
        }
    };
    if (g.knownVoid[suit][rho(u)][u] == 1) {
        if (suit == g.trumps && g.believedVoid[suit][lho(u)][u] == 1 && g.trumpStage > 3) g.trumpStage = 2;
        clearFor(lho(u), true);
    }
    if (g.knownVoid[suit][lho(u)][u] == 1) {
        if (suit == g.trumps && g.believedVoid[suit][rho(u)][u] == 1 && g.trumpStage > 3) g.trumpStage = 2;
        clearFor(rho(u), true);
    }
    if (g.believedVoid[suit][lho(u)][u] == 1 && g.believedVoid[suit][rho(u)][u] == 1) {
        if (suit == g.trumps && g.trumpStage > 3) g.trumpStage = 2;
        clearFor(lho(u), false);
        clearFor(rho(u), false);
    }
}

void playComplaint(GameState& g) {
    if (!g.frontend.playClip) return;
    const double r = rnd(g);
    if (r < 0.2) g.frontend.playClip(14300, 17120);
    else if (r <= 0.4) g.frontend.playClip(21, 0);
    else if (r <= 0.5) g.frontend.playClip(22, 0);
    else if (r <= 0.6) g.frontend.playClip(26, 0);
    else if (r <= 0.8) g.frontend.playClip(28, 0);
    else g.frontend.playClip(19440, 20930);
}

}  // namespace

// ---- Who plays ----

bool userPlaysSeat(const GameState& g, int seat) {
    const bool forPartner = (g.playOptions & 1) != 0;
    if (seat == SOUTH) return !(g.declarer == NORTH && !forPartner);
    if (seat == NORTH) return g.declarer == SOUTH || (g.declarer == NORTH && forPartner);
    return false;
}

int seatTurnedUp(const GameState& g) {
    if (g.declarer == NORTH && (g.playOptions & 1) != 0) return NORTH;
    return g.dummy;
}

// ---- The user's turn ----

std::string statusLineText(const GameState& g, int seat, int position) {
    const bool lead = position == 1;
    if (seat == SOUTH) return lead ? "lead a card" : "play a card";
    if (seat == NORTH && g.declarer == NORTH) return lead ? "lead a card for your partner" : "play a card for your partner";
    if (seat == NORTH && g.declarer == SOUTH) return lead ? "lead a card from the dummy" : "play a card from the dummy";
    return "";
}

int slotOfPickedCard(const GameState& g, int seat, int cardNumber) {
    if (seat < 1 || seat > 4) return 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (g.handRank[slot][seat] != 0 && cardNumberOf(g.handRank[slot][seat], g.handSuit[slot][seat]) == cardNumber)
            return slot;
    return 0;
}

int firstHeldSlot(const GameState& g, int seat) {
    if (seat < 1 || seat > 4) return 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (g.handRank[slot][seat] != 0) return slot;
    return 0;
}

bool followsSuit(const GameState& g, int seat, int slot, int position) {
    if (position == 1) return true;
    if (g.handSuit[slot][seat] == g.ledSuit) return true;
    return core::countInSuit(g, seat, g.ledSuit) == 0;
}

bool checkFollowsSuit(GameState& g, int seat, int slot, int position) {
    if (followsSuit(g, seat, slot, position)) return true;
    if (g.frontend.setMessageLabel) g.frontend.setMessageLabel(SOUTH, REVOKE_TEXT);
    if (g.soundChoice != 0) playComplaint(g);
    return false;
}

// ---- Play of a card and of a trick ----

void startOfPlay(GameState& g) {
    if (g.trumps == NOTRUMPS) {
        g.trumpStage = 5;
        for (int u = 1; u <= 4; ++u)
            for (int v = 1; v <= 4; ++v) markVoid(g, NOTRUMPS, u, v);
    } else {
        g.trumpStage = 0;
    }
}

void beforeCard(GameState& g, int seat) {
    if (seat != g.declarer || !validStrain(g.trumps)) return;
    if (g.believedVoid[g.trumps][lho(g.declarer)][g.declarer] == 1 &&
        g.believedVoid[g.trumps][rho(g.declarer)][g.declarer] == 1)
        g.trumpStage = 4;
}

void countDownFinesseMark(GameState& g, int seat) {
    if ((g.finesseMark & 7) != seat) return;
    if (g.finesseMark >= 33) g.finesseMark -= 16;
    else g.finesseMark = 0;
}

void recordCard(GameState& g, int seat, int slot, int position) {
    const int rank = g.handRank[slot][seat], suit = g.handSuit[slot][seat];
    if (position == 1) {
        g.ledSuit = static_cast<i16>(suit);
        g.winningRank = static_cast<i16>(rank);
        g.winningSuit = static_cast<i16>(suit);
    } else {
        const bool trump = suit == g.trumps;
        const bool wins = g.winningSuit == g.ledSuit
                              ? (suit == g.ledSuit && rank > g.winningRank) || (trump && g.winningSuit != g.trumps)
                              : trump && rank > g.winningRank;
        if (wins) {
            g.winningRank = static_cast<i16>(rank);
            g.winningSuit = static_cast<i16>(suit);
        }
    }
    g.trickSuit[g.trickNumber][seat] = static_cast<i16>(suit);
    g.trickRank[g.trickNumber][seat] = static_cast<i16>(rank);
    g.handSuit[slot][seat] = static_cast<i16>(playedCardCode(rank, suit));
    g.handRank[slot][seat] = 0;
}

void afterCard(GameState& g, int seat, int position) { afterCard(g, core::cardSight(g), seat, position); }

void afterCard(GameState& g, const core::CardSight& seen, int seat, int position) {
    const int p = seat;
    const int t = g.trickSuit[g.trickNumber][p], r = g.trickRank[g.trickNumber][p];
    const int dummy = g.dummy;
    const Unseen unseen(g, seen);

    // The suit played is held again, for everybody.
    for (int v = 1; v <= 4; ++v) clearVoid(g, t, p, v);
    // A follower who did not follow has none of the led suit.
    if (const int led = g.ledSuit; position != 1 && t != led)
        for (int v = 1; v <= 4; ++v) markVoid(g, led, p, v);
    // The suit played, viewer by viewer (each reads and marks only its own view of the seats).
    const bool winning = g.winningSuit == t && g.winningRank == r;
    for (int v = 1; v <= 4; ++v) {
        // Every card of the suit the viewer cannot see is in the dummy.
        if (v == dummy ? unseen.none(v, t) : unseen.asManyAsDummy(v, t))
            for (int u = 1; u <= 4; ++u)
                if (u != v && u != dummy) markVoid(g, t, u, v);
        // A master played while the viewer holds a lower master; a suit with nothing left outside.
        if (!winning && unseen.noneAbove(v, r, t)) inferFromMasterPlayed(g, unseen, p, v, r, t);
        if (unseen.none(v, t))
            for (int u = 1; u <= 4; ++u)
                if (u != v) markVoid(g, t, u, v);
    }
    // Every suit: the dummy's voids, suits whose unseen cards are all in the dummy, contradictions.
    const bool dummySeated = dummy >= 1 && dummy <= 4;
    auto everySuit = [&](int s, int u) {
        if (dummySeated && holdsNone(g, seen, dummy, s)) markVoid(g, s, dummy, u);
        if (unseen.asManyAsDummy(u, s)) {
            for (int w = 1; w <= 4; ++w)
                if (w != u && w != dummy) markVoid(g, s, w, u);
            return;
        }
        if (g.knownVoid[s][partnerOf(u)][u] == 1) withdrawContradictions(g, u, s);
    };
    // One viewer's step for a suit reads and writes only its own view of the suit, besides the
    // dummy's view (cleared for declarer, read by no step here) and the trump stage (only ever
    // lowered to 2), so the steps can be taken viewer by viewer; and a suit where the dummy holds
    // cards, the viewer cannot see exactly the dummy's and does not know its partner void is one
    // where the step changes nothing.
    for (int u = 1; u <= 4; ++u) {
        if (u == dummy) continue;
        unsigned suits = unseen.suitsLikeDummy(u);
        for (int s = 1; s <= 4; ++s) suits |= static_cast<unsigned>(g.knownVoid[s][partnerOf(u)][u] == 1) << s;
        for (; suits != 0; suits &= suits - 1) everySuit(std::countr_zero(suits), u);
    }
}

int trickWinner(const GameState& g) {
    for (int s = 1; s <= 4; ++s)
        if (g.trickSuit[g.trickNumber][s] == g.winningSuit && g.trickRank[g.trickNumber][s] == g.winningRank) return s;
    return 0;
}

int endOfTrick(GameState& g) { return endOfTrick(g, core::cardSight(g)); }

int endOfTrick(GameState& g, const core::CardSight& seen) {
    const int trick = g.trickNumber, led = g.ledSuit;
    const int winner = trickWinner(g);
    const Unseen unseen(g, seen);

    for (int x = 1; x <= 4; ++x) {
        if (x == winner) {
            trumpRulesA(g, seen, x);
            if (teamOf(x) == g.declaringTeam) ++g.declarerTricks;
        }
        const int t = g.trickSuit[trick][x], r = g.trickRank[trick][x];
        if (t == led) continue;
        // A discard or a ruff: x has none of the led suit, and maybe none of the suit it played.
        for (int v = 1; v <= 4; ++v) {
            markVoid(g, led, x, v);
            if (unseen.noneAbove(v, r, t)) inferFromMasterPlayed(g, unseen, x, v, r, t);
            if (unseen.none(v, t)) {
                for (int u = 1; u <= 4; ++u)
                    if (u != v || core::countInSuit(g, seen, v, t) == 0) markVoid(g, t, u, v);
            }
        }
    }

    // Every seat knows its own voids; everybody but South sees the dummy's.
    for (int u = 1; u <= 4; ++u)
        for (int s = 1; s <= 4; ++s)
            if (holdsNone(g, seen, u, s)) markVoid(g, s, u, u);
    if (g.dummy >= 1 && g.dummy <= 4)
        for (int s = 1; s <= 4; ++s)
            if (holdsNone(g, seen, g.dummy, s))
                for (int v = 1; v <= 3; ++v) markVoid(g, s, g.dummy, v);
    const int trickLead = g.trickLeader[trick] != 0 ? g.trickLeader[trick] : g.leader;
    if (trickLead >= 1 && trickLead <= 4 && g.firstLeadSuit[trickLead] == 0)
        g.firstLeadSuit[trickLead] = g.trickSuit[trick][trickLead];

    // Declarer and dummy share what they know.
    if (const int d = g.declarer, m = g.dummy; d >= 1 && d <= 4 && m >= 1 && m <= 4)
        for (int w = 1; w <= 4; ++w)
            for (int s = 1; s <= 5; ++s)
                for (auto* table : {&g.knownVoid, &g.believedVoid}) {
                    // Either one's mark becomes both's (written without a branch: this runs for
                    // every seat and strain at every trick).
                    auto& cell = (*table)[s][w];
                    const bool marked = cell[d] == 1 || cell[m] == 1;
                    cell[d] = marked ? i16{1} : cell[d];
                    cell[m] = marked ? i16{1} : cell[m];
                }

    trumpRuleB(g, seen);
    trumpRuleC(g, seen);
    if (g.ledSuit == g.trumps) ++g.trumpStage;
    g.leader = static_cast<i16>(winner);
    if (g.ledSuit >= 1 && g.ledSuit <= 5) g.suitLed[g.ledSuit] = 1;
    return winner;
}

}  // namespace core
