#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/deal_text.h"
#include "core/dealing.h"
#include "core/encodings.h"
#include "core/knowledge.h"
#include "core/trick_rules.h"

using namespace core;

namespace {

// Spades are trumps with South declaring; West holds the one outside trump.
//   C1: South KQJT9, North 8765432, West A, East none.
//   B1: South AQJT9, North 8765432, West K, East none.
//   B0: South AQJT9, North 876542, West K, East 3.
const char* C1 = "N:8765432.J.J.QJ32 .432.765432.7654 KQJT9.AKQ.AKQ.AK A.T98765.T98.T98";
const char* B1 = "N:8765432.J.J.QJ32 .432.765432.7654 AQJT9.AKQ.AKQ.AK K.T98765.T98.T98";
const char* B0 = "N:876542.J.J.QJ432 3.432.765432.765 AQJT9.AKQ.AKQ.AK K.T98765.T98.T98";

// A hand in play, driven card by card as the game loop drives it.
struct Table {
    GameState g;
    int position = 0;

    Table(const char* deal, int declarer, int trumps) {
        EXPECT_FALSE(dealFromText(g, deal));
        core::clearKnowledge(g);
        g.declarer = static_cast<i16>(declarer);
        g.dummy = static_cast<i16>(partnerOf(declarer));
        g.declaringTeam = static_cast<i16>(teamOf(declarer));
        g.trumps = static_cast<i16>(trumps);
        g.contractBid = static_cast<i16>(bidCode(4, trumps));
        g.leader = static_cast<i16>(nextSeat(declarer));
        g.trickNumber = 1;
        startOfPlay(g);
    }

    int seatToPlay() const {
        int seat = g.leader;
        for (int p = 0; p < position; ++p) seat = nextSeat(seat);
        return seat;
    }

    int slotOf(int seat, const std::string& card) const {
        int rank = 0, suit = 0;
        EXPECT_TRUE(parseCard(card, rank, suit)) << card;
        return slotOfPickedCard(g, seat, cardNumberOf(rank, suit));
    }

    // Plays the card from the seat whose turn it is; after the fourth card ends the trick.
    // Returns the winner at the end of a trick, else 0.
    int play(const std::string& card) {
        if (position == 0) g.trickLeader[g.trickNumber] = g.leader;
        const int seat = seatToPlay();
        ++position;
        beforeCard(g, seat);
        const int slot = slotOf(seat, card);
        EXPECT_NE(slot, 0) << card << " is not in the hand of seat " << seat;
        if (slot == 0) return 0;
        EXPECT_TRUE(followsSuit(g, seat, slot, position)) << card << " revokes";
        recordCard(g, seat, slot, position);
        afterCard(g, seat, position);
        if (position < 4) return 0;
        position = 0;
        const int winner = endOfTrick(g);
        if (g.trickNumber < 13) ++g.trickNumber;
        return winner;
    }

    int trick(std::vector<std::string> cards) {
        int winner = 0;
        for (const auto& c : cards) winner = play(c);
        return winner;
    }
};

// Puts a single card into slot 1 of the seat, for trick positions built by hand.
void give(GameState& g, int seat, const std::string& card) {
    int rank = 0, suit = 0;
    ASSERT_TRUE(parseCard(card, rank, suit));
    g.handRank[1][seat] = static_cast<i16>(rank);
    g.handSuit[1][seat] = static_cast<i16>(suit);
}

}  // namespace

TEST(TrickRules, WhoPlaysEachSeat) {
    struct Case {
        int declarer;
        bool forPartner;
        bool south, north;
    } cases[] = {
        {SOUTH, false, true, true}, {SOUTH, true, true, true},   // the user plays the dummy
        {NORTH, false, false, false},                            // North plays its dummy South
        {NORTH, true, true, true},                               // the user plays for partner
        {WEST, false, true, false}, {EAST, true, true, false},
    };
    for (const Case& c : cases) {
        GameState g;
        g.declarer = static_cast<i16>(c.declarer);
        g.dummy = static_cast<i16>(partnerOf(c.declarer));
        g.playOptions = static_cast<i16>(c.forPartner ? 1 | 6 : 6);  // other bits must not matter
        EXPECT_EQ(userPlaysSeat(g, SOUTH), c.south) << "declarer " << c.declarer << " for partner " << c.forPartner;
        EXPECT_EQ(userPlaysSeat(g, NORTH), c.north) << "declarer " << c.declarer << " for partner " << c.forPartner;
        EXPECT_FALSE(userPlaysSeat(g, WEST));
        EXPECT_FALSE(userPlaysSeat(g, EAST));
    }
}

TEST(TrickRules, HandTurnedUpAfterTheOpeningLead) {
    struct Case {
        int declarer, playOptions, seat;
    } cases[] = {{NORTH, 0, SOUTH}, {NORTH, 1, NORTH}, {SOUTH, 1, NORTH}, {WEST, 1, EAST}, {EAST, 0, WEST}};
    for (const Case& c : cases) {
        GameState g;
        g.declarer = static_cast<i16>(c.declarer);
        g.dummy = static_cast<i16>(partnerOf(c.declarer));
        g.playOptions = static_cast<i16>(c.playOptions);
        EXPECT_EQ(seatTurnedUp(g), c.seat) << "declarer " << c.declarer << " options " << c.playOptions;
    }
}

TEST(TrickRules, StatusLineTexts) {
    struct Case {
        int declarer, seat, position;
        const char* text;
    } cases[] = {
        {WEST, SOUTH, 1, "lead a card"},
        {NORTH, SOUTH, 3, "play a card"},
        {NORTH, NORTH, 1, "lead a card for your partner"},
        {NORTH, NORTH, 4, "play a card for your partner"},
        {SOUTH, NORTH, 1, "lead a card from the dummy"},
        {SOUTH, NORTH, 2, "play a card from the dummy"},
    };
    for (const Case& c : cases) {
        GameState g;
        g.declarer = static_cast<i16>(c.declarer);
        EXPECT_EQ(statusLineText(g, c.seat, c.position), c.text);
    }
}

TEST(TrickRules, PickFindsOnlyAnUnplayedCardOfTheSeat) {
    Table t(C1, SOUTH, SPADES);
    const int heartTen = cardNumberOf(10, HEARTS);
    EXPECT_EQ(slotOfPickedCard(t.g, SOUTH, heartTen), 0);  // West's card
    const int slot = slotOfPickedCard(t.g, WEST, heartTen);
    ASSERT_NE(slot, 0);
    EXPECT_EQ(t.g.handRank[slot][WEST], 10);
    t.play("HT");
    EXPECT_EQ(slotOfPickedCard(t.g, WEST, heartTen), 0);  // already played
    EXPECT_EQ(t.g.handSuit[slot][WEST], playedCardCode(10, HEARTS));
    EXPECT_EQ(t.g.trickSuit[1][WEST], HEARTS);
    EXPECT_EQ(t.g.trickRank[1][WEST], 10);
    EXPECT_EQ(firstHeldSlot(t.g, WEST), slot == 1 ? 2 : 1);
}

TEST(TrickRules, FollowSuitAndTheRefusedRevoke) {
    Table t(C1, SOUTH, SPADES);
    int labelNumber = 0, clips = 0;
    std::string label;
    t.g.frontend.setMessageLabel = [&](int n, const std::string& text) { labelNumber = n, label = text; };
    t.g.frontend.playClip = [&](int, int) { ++clips; };

    EXPECT_TRUE(followsSuit(t.g, WEST, t.slotOf(WEST, "C8"), 1));  // any card leads
    t.play("HT");
    EXPECT_TRUE(followsSuit(t.g, NORTH, t.slotOf(NORTH, "HJ"), 2));
    EXPECT_FALSE(checkFollowsSuit(t.g, NORTH, t.slotOf(NORTH, "C2"), 2));  // holds the heart jack
    EXPECT_EQ(labelNumber, SOUTH);  // the status line
    EXPECT_EQ(label, "renegue !! ");
    EXPECT_EQ(clips, 1);
    t.g.soundChoice = 0;
    EXPECT_FALSE(checkFollowsSuit(t.g, NORTH, t.slotOf(NORTH, "S2"), 2));
    EXPECT_EQ(clips, 1);  // no complaint with the sound off
    t.trick({"HJ", "H2", "HA"});
    t.play("SK");
    EXPECT_TRUE(checkFollowsSuit(t.g, WEST, t.slotOf(WEST, "SA"), 2));
    t.trick({"SA", "S2"});
    EXPECT_TRUE(checkFollowsSuit(t.g, EAST, t.slotOf(EAST, "D2"), 4));  // void in spades: anything goes
}

TEST(TrickRules, WinningCardOfATrick) {
    struct Case {
        int trumps;
        const char* cards[4];  // West leads, then North, East, South
        int winner;
    } cases[] = {
        {SPADES, {"HK", "HA", "H2", "H3"}, NORTH},
        {SPADES, {"HK", "S2", "HA", "H3"}, NORTH},   // a ruff beats the ace
        {SPADES, {"HK", "S2", "S5", "HA"}, EAST},    // overruffed
        {SPADES, {"HK", "S5", "S2", "HA"}, NORTH},   // a lower trump after the ruff does not win
        {SPADES, {"S2", "S5", "HA", "S3"}, NORTH},   // trumps led
        {SPADES, {"HK", "DA", "CA", "H3"}, WEST},    // discards never win
        {NOTRUMPS, {"HK", "SA", "H2", "H3"}, WEST},  // no trumps: a discard never wins
        {NOTRUMPS, {"H9", "HT", "SA", "HQ"}, SOUTH},
    };
    for (const Case& c : cases) {
        GameState g;
        g.trumps = static_cast<i16>(c.trumps);
        g.trickNumber = 1;
        g.leader = WEST;
        for (int p = 0; p < 4; ++p) {
            const int seat = p + 1;  // West, North, East, South
            give(g, seat, c.cards[p]);
            recordCard(g, seat, 1, p + 1);
        }
        EXPECT_EQ(trickWinner(g), c.winner) << c.cards[0] << " " << c.cards[1] << " " << c.cards[2] << " " << c.cards[3];
    }
}

TEST(TrickRules, EndOfTrickCountsAndPassesTheLead) {
    Table t(C1, SOUTH, SPADES);
    EXPECT_EQ(t.trick({"HT", "HJ", "H2", "HA"}), SOUTH);
    EXPECT_EQ(t.g.declarerTricks, 1);
    EXPECT_EQ(t.g.leader, SOUTH);
    EXPECT_EQ(t.g.suitLed[HEARTS], 1);
    EXPECT_EQ(t.g.suitLed[SPADES], 0);
    EXPECT_EQ(t.g.firstLeadSuit[WEST], HEARTS);
    EXPECT_EQ(t.g.trickNumber, 2);

    EXPECT_EQ(t.trick({"SK", "SA", "S2", "D2"}), WEST);
    EXPECT_EQ(t.g.declarerTricks, 1);
    EXPECT_EQ(t.g.leader, WEST);
    EXPECT_EQ(t.g.firstLeadSuit[SOUTH], SPADES);

    EXPECT_EQ(t.trick({"H9", "C2", "H3", "HK"}), SOUTH);
    EXPECT_EQ(t.g.firstLeadSuit[WEST], HEARTS);  // only the first lead counts
}

TEST(TrickRules, ShowOutMarksTheSeatVoidForEveryone) {
    Table t(C1, SOUTH, SPADES);
    t.trick({"HT", "HJ", "H2", "HA"});
    t.trick({"SK", "SA", "S2"});
    // Declarer can count the trumps: all the others are in the dummy. West and the dummy cannot tell.
    EXPECT_EQ(t.g.knownVoid[SPADES][EAST][SOUTH], 1);
    EXPECT_EQ(t.g.knownVoid[SPADES][EAST][WEST], 0);
    EXPECT_EQ(t.g.knownVoid[SPADES][EAST][NORTH], 0);
    t.play("D2");  // East shows out, and the trick ends
    for (int v = 1; v <= 4; ++v) {
        EXPECT_EQ(t.g.knownVoid[SPADES][EAST][v], 1) << "viewer " << v;
        EXPECT_EQ(t.g.believedVoid[SPADES][EAST][v], 1) << "viewer " << v;
    }
    // West's ace was its only trump: West knows it, and so does every seat that sees all the rest.
    EXPECT_EQ(t.g.knownVoid[SPADES][WEST][WEST], 1);
    EXPECT_EQ(t.g.knownVoid[SPADES][WEST][SOUTH], 1);
    EXPECT_EQ(t.g.knownVoid[SPADES][WEST][NORTH], 1);
}

TEST(TrickRules, PlayingASuitClearsAVoidMark) {
    Table t(C1, SOUTH, SPADES);
    for (int v = 1; v <= 4; ++v) t.g.knownVoid[HEARTS][WEST][v] = t.g.believedVoid[HEARTS][WEST][v] = 1;
    t.play("HT");
    for (int v = 1; v <= 4; ++v) {
        EXPECT_EQ(t.g.knownVoid[HEARTS][WEST][v], 0) << "viewer " << v;
        EXPECT_EQ(t.g.believedVoid[HEARTS][WEST][v], 0) << "viewer " << v;
    }
}

TEST(TrickRules, DeclarerAndDummyShareTheirBeliefs) {
    Table t(C1, SOUTH, SPADES);
    t.g.believedVoid[CLUBS][EAST][SOUTH] = 1;  // a belief of declarer's (wrong, but beliefs may be)
    t.g.believedVoid[DIAMONDS][WEST][NORTH] = 1;
    t.trick({"HT", "HJ", "H2", "HA"});
    EXPECT_EQ(t.g.believedVoid[CLUBS][EAST][NORTH], 1);
    EXPECT_EQ(t.g.believedVoid[DIAMONDS][WEST][SOUTH], 1);
    EXPECT_EQ(t.g.believedVoid[CLUBS][EAST][WEST], 0);  // the defenders learn nothing from it
}

TEST(TrickRules, NoTrumpStageStartsAtFiveAndIsFourAtDeclarersFirstTurn) {
    Table t(C1, SOUTH, NOTRUMPS);
    EXPECT_EQ(t.g.trumpStage, 5);
    for (int u = 1; u <= 4; ++u)
        for (int v = 1; v <= 4; ++v) EXPECT_EQ(t.g.knownVoid[NOTRUMPS][u][v], 1);
    t.trick({"HT", "HJ", "H2"});
    EXPECT_EQ(t.g.trumpStage, 5);
    t.play("HA");
    EXPECT_EQ(t.g.trumpStage, 4);
    t.trick({"SK", "SA", "S2", "D2"});
    EXPECT_EQ(t.g.trumpStage, 4);  // no card is of strain 5, so no trick adds to it
}

TEST(TrickRules, TrumpLeadsAdvanceTheStage) {
    Table t(B0, SOUTH, SPADES);
    t.trick({"HT", "HJ", "H2", "HA"});
    EXPECT_EQ(t.g.trumpStage, 0);
    t.trick({"SA", "SK", "S2", "S3"});  // both defenders follow: nothing is settled
    EXPECT_EQ(t.g.trumpStage, 1);
}

TEST(TrickRules, TrumpsSettledWhenTheLastDefendingTrumpFallsUnderAHigherOne) {
    Table t(B1, SOUTH, SPADES);
    t.trick({"HT", "HJ", "H2", "HA"});
    EXPECT_EQ(t.g.trumpStage, 0);
    t.trick({"SA", "SK", "S2", "D2"});  // West's king was the best trump left, East shows out
    EXPECT_GT(t.g.trumpStage, 3);
}

TEST(TrickRules, TrumpsSettledWhenOneTrumpOutranksTheSidesBest) {
    Table withAce(C1, SOUTH, SPADES);  // West's ace is above South's king
    withAce.trick({"HT", "HJ", "H2", "HA"});
    EXPECT_EQ(withAce.g.trumpStage, 4);

    Table withKing(B1, SOUTH, SPADES);  // West's king is below South's ace: not settled
    withKing.trick({"HT", "HJ", "H2", "HA"});
    EXPECT_EQ(withKing.g.trumpStage, 0);
}

TEST(TrickRules, DeclarersSideSuitLeadAtStageTwoSettlesTrumps) {
    struct Case {
        int stage, trick, after;
    } cases[] = {{1, 2, 1}, {2, 2, 4}, {2, 8, 4}, {2, 9, 2}};  // from trick 9 on it is too late to tell
    for (const Case& c : cases) {
        Table t(B1, SOUTH, SPADES);
        t.trick({"HT", "HJ", "H2", "HA"});
        t.g.trumpStage = static_cast<i16>(c.stage);
        t.g.trickNumber = static_cast<i16>(c.trick);
        t.trick({"HK", "H9", "C2", "H3"});
        EXPECT_EQ(t.g.trumpStage, c.after) << "stage " << c.stage << " trick " << c.trick;
    }
}

TEST(TrickRules, DeclarerBelievingBothOpponentsOutOfTrumps) {
    Table t(B0, SOUTH, SPADES);
    t.trick({"HT", "HJ", "H2"});
    t.g.believedVoid[SPADES][WEST][SOUTH] = 1;
    t.g.believedVoid[SPADES][EAST][SOUTH] = 1;
    beforeCard(t.g, NORTH);
    EXPECT_EQ(t.g.trumpStage, 0);  // only declarer's own turn counts
    beforeCard(t.g, SOUTH);
    EXPECT_EQ(t.g.trumpStage, 4);
}

TEST(TrickRules, ContradictedTrumpBeliefIsWithdrawn) {
    Table t(B0, SOUTH, SPADES);
    t.play("HT");
    // Declarer wrongly takes both defenders for void in trumps: West still holds the king.
    t.g.knownVoid[SPADES][EAST][SOUTH] = t.g.believedVoid[SPADES][EAST][SOUTH] = 1;
    t.g.knownVoid[SPADES][WEST][SOUTH] = t.g.believedVoid[SPADES][WEST][SOUTH] = 1;
    t.g.knownVoid[SPADES][NORTH][SOUTH] = 1;  // ... and dummy too
    t.g.trumpStage = 4;
    t.play("HJ");
    EXPECT_EQ(t.g.trumpStage, 2);
    EXPECT_EQ(t.g.believedVoid[SPADES][WEST][SOUTH], 0);
}

TEST(TrickRules, FinesseMarkCountsDownAfterTheMarkedSeatsCard) {
    struct Case {
        int mark, seat, after;
    } cases[] = {{34, NORTH, 18}, {18, NORTH, 0}, {34, EAST, 34}, {35, EAST, 19}, {0, NORTH, 0}};
    for (const Case& c : cases) {
        GameState g;
        g.finesseMark = static_cast<i16>(c.mark);
        countDownFinesseMark(g, c.seat);
        EXPECT_EQ(g.finesseMark, c.after) << "mark " << c.mark << " seat " << c.seat;
    }
}

namespace {

// A spade contract by South late in the hand: the seats hold the cards listed (slots 1, 2, ... in
// the order given), every other card was played in the tricks before `trick`, and West is on lead.
void lateInTheHand(GameState& g, const std::vector<std::pair<int, const char*>>& left, int trick) {
    std::array<std::array<bool, 15>, 5> kept{};
    std::array<int, 5> slots{};
    for (auto [seat, card] : left) {
        int r = 0, s = 0;
        ASSERT_TRUE(parseCard(card, r, s));
        kept[s][r] = true;
        ++slots[seat];
        g.handRank[slots[seat]][seat] = static_cast<i16>(r);
        g.handSuit[slots[seat]][seat] = static_cast<i16>(s);
    }
    int played = 0;
    for (int s = 1; s <= 4; ++s)
        for (int r = 2; r <= 14; ++r) {
            if (kept[s][r]) continue;
            g.trickSuit[played / 4 + 1][played % 4 + 1] = static_cast<i16>(s);
            g.trickRank[played / 4 + 1][played % 4 + 1] = static_cast<i16>(r);
            ++played;
        }
    ASSERT_EQ(played, 4 * (trick - 1));
    core::clearKnowledge(g);
    g.declarer = SOUTH;
    g.dummy = NORTH;
    g.declaringTeam = 2;
    g.trumps = SPADES;
    g.trumpStage = 4;
    g.trickNumber = static_cast<i16>(trick);
    g.leader = WEST;
    g.trickLeader[trick] = WEST;
}

// Plays slot numbers from West round to South, and ends the trick.
int playRound(GameState& g, const std::array<int, 4>& slotOf) {
    for (int position = 1; position <= 4; ++position) {
        recordCard(g, position, slotOf[position - 1], position);
        afterCard(g, position, position);
    }
    return endOfTrick(g);
}

}  // namespace

TEST(TrickRules, DiscardOfTheLastHighCardDoesNotMarkTheHoldersOfLowerOnesVoid) {
    GameState g;
    lateInTheHand(g, {{WEST, "CA"}, {WEST, "D3"}, {NORTH, "D4"}, {NORTH, "H2"},
                      {EAST, "D2"}, {EAST, "H3"}, {SOUTH, "C2"}, {SOUTH, "H4"}}, 12);
    EXPECT_EQ(playRound(g, {1, 1, 2, 1}), WEST);  // CA, North discards D4, East H3, South C2
    for (int v = 1; v <= 4; ++v) EXPECT_EQ(g.knownVoid[CLUBS][NORTH][v], 1) << "viewer " << v;
    EXPECT_EQ(g.believedVoid[DIAMONDS][NORTH][WEST], 1);  // North discarded a master above West's
    EXPECT_EQ(g.knownVoid[DIAMONDS][EAST][WEST], 0);      // East still holds the two
    EXPECT_EQ(g.knownVoid[DIAMONDS][WEST][WEST], 0);      // and West the three
}

TEST(TrickRules, MasterPlayedAboveTheViewersOwnMasterIsTakenForTheLastOne) {
    GameState g;
    lateInTheHand(g, {{WEST, "H3"}, {WEST, "HK"}, {WEST, "C2"}, {NORTH, "H4"}, {NORTH, "H5"}, {NORTH, "C5"},
                      {EAST, "SK"}, {EAST, "S3"}, {EAST, "D2"}, {SOUTH, "HA"}, {SOUTH, "H2"}, {SOUTH, "SQ"}}, 11);
    EXPECT_EQ(playRound(g, {1, 1, 1, 1}), EAST);  // H3, H4, ruffed with the king, South's ace
    // The ruff with the best trump left: South, holding the next best, takes East to have no more.
    EXPECT_EQ(g.believedVoid[SPADES][EAST][SOUTH], 1);
    EXPECT_EQ(g.knownVoid[SPADES][EAST][SOUTH], 0);
    // South's ace thrown under the ruff: West, holding the king, takes it to be South's last heart.
    EXPECT_EQ(g.believedVoid[HEARTS][SOUTH][WEST], 1);
    EXPECT_EQ(g.knownVoid[HEARTS][SOUTH][WEST], 0);
    EXPECT_EQ(g.believedVoid[HEARTS][SOUTH][EAST], 0);  // East holds no lower heart to tell by
}

namespace {

// Plays whole hands in every strain card by card in two copies: the upkeep after each card and
// each trick asks one copy's questions of a sight of the cards and the other's of the plain counts
// (a sight marked irregular), and every void mark, the trump stage and each trick's winner must
// come out the same. With `planted`, before some cards a viewer is made to know that the three
// other seats hold none of a suit, whether or not they do, so that the void test behind the
// answers is tried where the cards alone would not settle them.
void upkeepInLockstep(int deals, bool planted) {
    CardSight plain;
    plain.irregular = true;
    for (int deal = 0; deal < deals; ++deal) {
        GameState a;
        a.rng.seed(static_cast<unsigned>(40 + deal));
        dealHands(a);
        clearKnowledge(a);
        a.declarer = static_cast<i16>(1 + deal % 4);
        a.dummy = static_cast<i16>(partnerOf(a.declarer));
        a.declaringTeam = static_cast<i16>(teamOf(a.declarer));
        a.trumps = static_cast<i16>(1 + deal % 5);
        a.leader = static_cast<i16>(nextSeat(a.declarer));
        startOfPlay(a);
        GameState b = a;
        for (int trick = 1; trick <= 13; ++trick) {
            for (GameState* g : {&a, &b}) {
                g->trickNumber = static_cast<i16>(trick);
                g->trickLeader[trick] = g->leader;
            }
            int seat = a.leader;
            for (int position = 1; position <= 4; ++position, seat = nextSeat(seat)) {
                // Some legal card, a different one from deal to deal.
                std::vector<int> legal;
                for (int slot = 1; slot <= 13; ++slot)
                    if (a.handRank[slot][seat] != 0 && followsSuit(a, seat, slot, position)) legal.push_back(slot);
                ASSERT_FALSE(legal.empty());
                const int slot = legal[static_cast<std::size_t>(deal + trick * position) % legal.size()];
                if (planted && (deal + trick + position) % 3 == 0) {
                    const int viewer = 1 + (deal + trick) % 4, suit = 1 + (trick + position) % 4;
                    for (GameState* g : {&a, &b})
                        for (int u = 1; u <= 4; ++u)
                            if (u != viewer) g->knownVoid[suit][u][viewer] = 1;
                }
                for (GameState* g : {&a, &b}) {
                    beforeCard(*g, seat);
                    recordCard(*g, seat, slot, position);
                }
                afterCard(a, cardSight(a), seat, position);
                afterCard(b, plain, seat, position);
                ASSERT_EQ(a.knownVoid, b.knownVoid) << "deal " << deal << " trick " << trick << " seat " << seat;
                ASSERT_EQ(a.believedVoid, b.believedVoid) << "deal " << deal << " trick " << trick << " seat " << seat;
                ASSERT_EQ(a.trumpStage, b.trumpStage) << "deal " << deal << " trick " << trick;
            }
            ASSERT_EQ(endOfTrick(a, cardSight(a)), endOfTrick(b, plain)) << "deal " << deal << " trick " << trick;
            ASSERT_EQ(a.knownVoid, b.knownVoid) << "deal " << deal << " trick " << trick;
            ASSERT_EQ(a.believedVoid, b.believedVoid) << "deal " << deal << " trick " << trick;
            ASSERT_EQ(a.trumpStage, b.trumpStage) << "deal " << deal << " trick " << trick;
        }
    }
}

}  // namespace

TEST(TrickRules, UpkeepFromTheSightOfOddCardsMarksAsThePlainCounts) {
    // Cards the deal never makes (one card in two places, ranks 1 and 15) leave the sight regular;
    // the upkeep from it must still mark as from the plain counts.
    struct Case {
        const char* what;
        int seat, slot, rank, suit;  // the card put in the slot
    };
    const Case cases[] = {
        {"a held card among the played ones", WEST, 3, 9, CLUBS},
        {"the dummy's card in another hand", EAST, 3, 5, HEARTS},
        {"declarer's card in the dummy", NORTH, 3, 12, SPADES},
        {"a rank above the ace", WEST, 1, 15, HEARTS},
        {"a rank below the two", NORTH, 1, 1, HEARTS},
    };
    CardSight plain;
    plain.irregular = true;
    for (const Case& c : cases) {
        GameState a;
        lateInTheHand(a, {{WEST, "H3"}, {WEST, "HK"}, {WEST, "C2"}, {NORTH, "H4"}, {NORTH, "H5"}, {NORTH, "C5"},
                          {EAST, "SK"}, {EAST, "S3"}, {EAST, "D2"}, {SOUTH, "HA"}, {SOUTH, "H2"}, {SOUTH, "SQ"}}, 11);
        a.handRank[c.slot][c.seat] = static_cast<i16>(c.rank);
        a.handSuit[c.slot][c.seat] = static_cast<i16>(c.suit);
        ASSERT_FALSE(cardSight(a).irregular) << c.what;
        GameState b = a;
        for (int position = 1; position <= 4; ++position) {
            for (GameState* g : {&a, &b}) recordCard(*g, position, 1, position);
            afterCard(a, cardSight(a), position, position);
            afterCard(b, plain, position, position);
            ASSERT_EQ(a.knownVoid, b.knownVoid) << c.what << ", card " << position;
            ASSERT_EQ(a.believedVoid, b.believedVoid) << c.what << ", card " << position;
        }
        EXPECT_EQ(endOfTrick(a, cardSight(a)), endOfTrick(b, plain)) << c.what;
        EXPECT_EQ(a.knownVoid, b.knownVoid) << c.what;
        EXPECT_EQ(a.believedVoid, b.believedVoid) << c.what;
        EXPECT_EQ(a.trumpStage, b.trumpStage) << c.what;
    }
}

TEST(TrickRules, UpkeepFromTheSightMarksAsThePlainCounts) { upkeepInLockstep(200, false); }

TEST(TrickRules, UpkeepFromTheSightReadsPlantedVoidMarksAsThePlainCounts) { upkeepInLockstep(200, true); }
