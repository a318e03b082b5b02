// The play driver: the last card, hints, pending requests, and the guard that keeps every card the
// engine plays legal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/knowledge.h"
#include "core/trick_rules.h"
#include "play/play_driver.h"
#include "position.h"

namespace {

using playtest::Position;

// Records what the message scroll was asked to show.
struct Shown {
    std::vector<std::string> texts;
    void attach(core::GameState& g) {
        g.frontend.showMessage = [this](const std::string& text) { texts.push_back(text); };
    }
};

// The deal at trick 13: every seat keeps only the named card.
Position lastTrick(const char* north, const char* east, const char* south, const char* west) {
    Position p("N:AKQJ.AK5.AKQ.AKQ T987.JT9.JT9.JT9 6543.Q876.876.87 2.432.5432.65432", "4S", 'S');
    const char* keep[5] = {"", west, north, east, south};
    for (int seat = 1; seat <= 4; ++seat) {
        const int kept = p.slotOf(seat, keep[seat]);
        EXPECT_NE(kept, 0) << keep[seat];
        for (int slot = 1; slot <= 13; ++slot)
            if (slot != kept) p.g.handRank[slot][seat] = 0;
    }
    p.g.trickNumber = 13;
    p.g.leader = core::WEST;
    p.g.trickLeader[13] = core::WEST;
    return p;
}

TEST(LastCard, HintNamesTheLastCardWithItsReason) {
    Position p = lastTrick("SA", "ST", "HQ", "S2");
    p.play("S2 SA ST");
    Shown shown;
    shown.attach(p.g);
    play::Turn t = p.turn();
    t.hint = true;
    const int slot = play::chooseCard(p.g, t);
    EXPECT_EQ(slot, p.slotOf(core::SOUTH, "HQ"));
    EXPECT_EQ(p.g.playHintSlot, slot);
    ASSERT_EQ(shown.texts.size(), 1u);
    EXPECT_EQ(shown.texts[0], "My suggestion is playing\r\n\r\nQueen of Hearts\r\n - \r\nPlay your\r\n  last card\r\n");
}

TEST(LastCard, ComputerSeatPlaysItsLastCardWithoutAMessage) {
    Position p = lastTrick("SA", "ST", "HQ", "C6");
    Shown shown;
    shown.attach(p.g);
    const int slot = play::chooseCard(p.g, p.turn());
    EXPECT_EQ(slot, p.slotOf(core::WEST, "C6"));
    EXPECT_EQ(p.g.explanation, "Play your\r\n  last card");
    EXPECT_TRUE(shown.texts.empty());
}

// South declares 4S; West leads and dummy, played by the user, is second to play.
Position dummyToPlay() {
    Position p("N:AKQ.A32.AKQ.5432 543.876.432.AKQJ JT92.KT9.JT9.T98 876.QJ54.8765.76", "4S", 'S');
    p.play("C7");
    return p;
}

TEST(Hint, ForTheDummyNamesTheCardTheComputerWouldPlayThere) {
    Position computer = dummyToPlay();
    const int played = play::chooseCard(computer.g, computer.turn());

    Position p = dummyToPlay();
    Shown shown;
    shown.attach(p.g);
    play::Turn t = p.turn();
    ASSERT_EQ(t.seat, core::NORTH);
    t.hint = true;
    const int hinted = play::chooseCard(p.g, t);
    EXPECT_EQ(hinted, played);
    ASSERT_NE(hinted, 0);
    ASSERT_EQ(shown.texts.size(), 1u);
    EXPECT_EQ(shown.texts[0], play::hintText(p.g, core::NORTH, hinted));
    EXPECT_EQ(shown.texts[0].rfind("My suggestion is playing\r\n\r\n", 0), 0u);
    // The card is one of the dummy's clubs (it must follow suit).
    EXPECT_EQ(p.g.handSuit[hinted][core::NORTH], core::CLUBS);
}

TEST(Hint, LeavesThePlansOfTheRulesAsTheyWere) {
    // West won trick 1 with the queen of hearts (ace and king out) and leads again: the rule that
    // repeats the winning suit asks partner to finesse. A hint must not ask.
    Position p("N:AKQ.A32.AKQ.5432 543.876.432.AKQJ JT92.KT9.JT9.T98 876.QJ54.8765.76", "4S", 'S');
    p.play("HQ H2 H6 H9");
    Position q = p;

    const int played = play::chooseCard(q.g, q.turn());
    EXPECT_EQ(core::cardText(q.g.handRank[played][core::WEST], q.g.handSuit[played][core::WEST]), "HJ");
    EXPECT_EQ(q.g.finesseForPartner, core::EAST);

    play::Turn t = p.turn();
    t.hint = true;
    EXPECT_EQ(play::chooseCard(p.g, t), played);
    EXPECT_EQ(p.g.finesseForPartner, 0);
}

TEST(Requests, PendingAbortReturnsNoCardAndShowsNoHint) {
    for (const bool last : {false, true}) {
        Position p = last ? lastTrick("SA", "ST", "HQ", "S2") : dummyToPlay();
        if (last) p.play("S2 SA ST");
        Shown shown;
        shown.attach(p.g);
        p.g.abortRequested = core::YES;
        play::Turn t = p.turn();
        t.hint = true;
        EXPECT_EQ(play::chooseCard(p.g, t), 0) << (last ? "trick 13" : "trick 1");
        EXPECT_TRUE(shown.texts.empty());
    }
}

// West follows a heart lead holding K 5 4 of hearts; East is void in hearts.
struct LegalCase {
    const char* name;
    const char* seatCards;  // played before the seat: the lead, or nothing for a lead
    char seat;
    const char* chosen;     // "" for no choice
    const char* played;
    long illegal, empty;
};

class Legal : public ::testing::TestWithParam<LegalCase> {};

TEST_P(Legal, EveryCardFollowsSuit) {
    const LegalCase& c = GetParam();
    Position p("N:AKQ.Q3.AKQJ.AKQJ JT9..T9876.T9876 5432.AJT98762.5. 876.K54.432.5432", "4S", 'S');
    p.g.leader = static_cast<core::i16>(core::seatFromLetter(c.seat));
    p.g.trickLeader[1] = p.g.leader;
    if (*c.seatCards) {
        p.g.leader = static_cast<core::i16>(core::previousSeat(core::seatFromLetter(c.seat)));
        p.g.trickLeader[1] = p.g.leader;
        p.play(c.seatCards);
    }
    const play::Turn t = p.turn();
    ASSERT_EQ(t.seat, core::seatFromLetter(c.seat));
    p.g.explanation = "the rule's reason";
    const int chosen = *c.chosen ? p.slotOf(t.seat, c.chosen) : 0;
    const int slot = play::legalChoice(p.g, t, chosen);
    EXPECT_EQ(core::cardText(p.g.handRank[slot][t.seat], p.g.handSuit[slot][t.seat]), c.played);
    EXPECT_EQ(p.g.illegalChoiceFallbacks, c.illegal);
    EXPECT_EQ(p.g.emptyChoiceFallbacks, c.empty);
    EXPECT_EQ(p.g.illegalChoiceRule, c.illegal + c.empty ? "the rule's reason" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Legal,
    ::testing::Values(LegalCase{"RevokeBecomesLowestOfLedSuit", "H2", 'W', "C5", "H4", 1, 0},
                      LegalCase{"NoChoiceFollowsWithLowest", "H2", 'W', "", "H4", 0, 1},
                      LegalCase{"FollowingCardStays", "H2", 'W', "HK", "HK", 0, 0},
                      LegalCase{"VoidSeatMayDiscard", "HQ", 'E', "C6", "C6", 0, 0},
                      LegalCase{"NoChoiceOnLeadPlaysLowestCard", "", 'W', "", "C2", 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Whole hands played by the engine alone: every card comes from the seat's hand and follows suit.
TEST(SelfPlay, EveryCardTheEnginePlaysIsHeldAndFollowsSuit) {
    core::GameState g;
    g.rng.seed(20261224);
    for (int hand = 0; hand < 300; ++hand) {
        std::vector<int> deck(52);
        for (int i = 0; i < 52; ++i) deck[i] = i;
        for (int i = 51; i > 0; --i) std::swap(deck[i], deck[static_cast<int>(core::rnd(g) * (i + 1))]);
        for (int i = 0; i < 52; ++i) {
            g.handSuit[i % 13 + 1][i / 13 + 1] = static_cast<core::i16>(deck[i] / 13 + 1);
            g.handRank[i % 13 + 1][i / 13 + 1] = static_cast<core::i16>(deck[i] % 13 + 2);
        }
        for (auto& row : g.trickRank) row.fill(0);
        for (auto& row : g.trickSuit) row.fill(0);
        g.contractBid = static_cast<core::i16>(core::bidCode(1 + hand / 5 % 5, 1 + hand % 5));
        g.trumps = static_cast<core::i16>(core::strainOf(g.contractBid));
        g.declarer = static_cast<core::i16>(1 + hand % 4);
        g.dummy = static_cast<core::i16>(core::partnerOf(g.declarer));
        g.declaringTeam = static_cast<core::i16>(core::teamOf(g.declarer));
        g.leader = static_cast<core::i16>(core::nextSeat(g.declarer));
        g.declarerTricks = 0;
        g.finesseMark = 0;
        g.longSuit1 = g.longSuit2 = 0;
        core::clearKnowledge(g);
        core::startOfPlay(g);
        for (g.trickNumber = 1; g.trickNumber <= 13; ++g.trickNumber) {
            g.trickLeader[g.trickNumber] = g.leader;
            g.finesseForPartner = 0;
            int seat = g.leader;
            for (int position = 1; position <= 4; ++position, seat = core::nextSeat(seat)) {
                core::beforeCard(g, seat);
                play::Turn t{seat, core::nextSeat(seat), core::partnerOf(seat), core::previousSeat(seat), position,
                             g.winningRank, g.winningSuit, false};
                const int slot = play::chooseCard(g, t);
                ASSERT_TRUE(slot >= 1 && slot <= 13 && g.handRank[slot][seat] != 0)
                    << "hand " << hand << " trick " << g.trickNumber << " seat " << seat;
                ASSERT_TRUE(core::followsSuit(g, seat, slot, position))
                    << "hand " << hand << " trick " << g.trickNumber << " seat " << seat;
                core::countDownFinesseMark(g, seat);
                core::recordCard(g, seat, slot, position);
                core::afterCard(g, seat, position);
            }
            core::endOfTrick(g);
        }
        for (int s = 1; s <= 4; ++s)
            for (int slot = 1; slot <= 13; ++slot) ASSERT_EQ(g.handRank[slot][s], 0);
    }
}

}  // namespace

namespace {

TEST(View, TheDecisionsViewOfTheCardsEndsWithTheDecision) {
    // The loop hands over its view of the turn; the decision reads it and leaves none behind, so
    // that questions asked after the card (the upkeep, the next seat) count from the tables again.
    Position p = dummyToPlay();
    play::Turn t = p.turn();
    const core::CardSight view = core::cardSight(p.g);
    t.cards = &view;
    Position q = dummyToPlay();
    const int withView = play::chooseCard(p.g, t);
    EXPECT_EQ(p.g.decisionSight.view, nullptr);
    EXPECT_EQ(withView, play::chooseCard(q.g, q.turn()));
    EXPECT_EQ(p.g.explanation, q.g.explanation);
}

}  // namespace
