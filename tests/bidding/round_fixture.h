// Positions for the later-round rule groups: one seat's hand (the rest of the pack shared out among
// the others) and the calls so far, recorded the way the auction driver leaves them before the next
// seat's turn.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/game_state.h"

namespace roundfixture {

using core::GameState;

// Gives `hand` ("spades.hearts.diamonds.clubs", e.g. "AK2.QJ74.T83.962", a void left empty) to the seat and deals the
// other 39 cards to the other seats in order.
inline void giveHand(GameState& g, int seat, const std::string& hand) {
    const std::string ranks = "AKQJT98765432";
    bool used[5][15] = {};
    std::vector<std::string> suits(4);
    std::stringstream in(hand);
    for (int i = 0; i < 4; ++i) std::getline(in, suits[i], '.');
    int cards = 0;
    for (int i = 0; i < 4; ++i)
        for (char c : suits[i]) {
            const auto at = ranks.find(c);
            ASSERT_NE(at, std::string::npos) << "not a rank: " << c << " in " << hand;
            ASSERT_FALSE(used[4 - i][14 - static_cast<int>(at)]) << "card twice in " << hand;
            used[4 - i][14 - static_cast<int>(at)] = true;
            ++cards;
        }
    ASSERT_EQ(cards, 13) << "the hand " << hand << " must hold 13 cards";
    // The rest of the pack, spades first, each card to the next seat that still has room.
    std::string others[5][4];
    int count[5] = {};
    int next = core::nextSeat(seat);
    for (int s = 4; s >= 1; --s)
        for (int r = 14; r >= 2; --r) {
            if (used[s][r]) continue;
            while (count[next] == 13 || next == seat) next = core::nextSeat(next);
            others[next][4 - s] += ranks[14 - r];
            ++count[next];
        }
    std::string text = "N:";
    for (int k = 0, s = core::NORTH; k < 4; ++k, s = core::nextSeat(s)) {
        if (k) text += ' ';
        if (s == seat)
            text += hand;
        else
            text += others[s][0] + "." + others[s][1] + "." + others[s][2] + "." + others[s][3];
    }
    const auto fault = core::dealFromText(g, text);
    ASSERT_FALSE(fault.has_value()) << *fault << " in " << text;
}

// Records the calls from the dealer on as the driver does (rounds, highest bid, doubling, opener)
// and returns the seat whose turn comes next, with auctionRound and callPosition set for it.
inline int playCalls(GameState& g, int dealer, const std::vector<std::string>& calls) {
    g.dealer = static_cast<core::i16>(dealer);
    g.auctionRound = 0;
    g.callPosition = 0;
    int seat = dealer;
    for (const std::string& text : calls) {
        if (seat == dealer) ++g.auctionRound;
        g.callPosition = static_cast<core::i16>(g.callPosition % 4 + 1);
        const int code = core::parseCall(text);
        EXPECT_NE(code, 0) << "not a call: " << text;
        g.auction[g.auctionRound][seat] = static_cast<core::i16>(code);
        if (core::isBid(code)) {
            g.earlierHigh = g.previousHigh;
            g.previousHigh = g.contractBid;
            g.contractBid = static_cast<core::i16>(code);
            g.declarer = static_cast<core::i16>(seat);
            g.doubleState = 0;
            if (g.opener == 0) {
                g.opener = static_cast<core::i16>(seat);
                g.responder = static_cast<core::i16>(core::partnerOf(seat));
            }
        } else if (code == core::DOUBLE) {
            g.doubleState = 1;
        } else if (code == core::REDOUBLE) {
            g.doubleState = 2;
        }
        seat = core::nextSeat(seat);
    }
    if (seat == dealer) ++g.auctionRound;
    g.callPosition = static_cast<core::i16>(g.callPosition % 4 + 1);
    return seat;
}

// Settings a case may change; everything else keeps its default (no conventions, rubber scoring,
// nobody vulnerable, the opponents bidding in partner's style).
struct Settings {
    int system = 0;  // 0 Standard, 1 ACOL
    int style = 1;   // 0 conservative, 1 standard, 2 cowboy
    int stayman = 0;
};

inline void apply(GameState& g, const Settings& s) {
    g.biddingSystem = static_cast<core::i16>(s.system);
    g.partnerStyle = static_cast<core::i16>(s.style);
    g.oppositionStyle = 0;
    g.stayman = static_cast<core::i16>(s.stayman);
    g.aceConvention = 0;
    g.rubberScoring = 1;
    g.vulnerableTeams = 0;
}

// One position and what the group must answer in it.
struct Case {
    const char* name;
    Settings settings;
    int dealer;
    std::vector<std::string> calls;  // from the dealer on; the next seat is the one to call
    const char* hand;                // that seat's hand, spades first
    const char* expectedCall;        // as core::parseCall reads it
    const char* expectedSentence;
};

inline std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

// Sets up the case and runs the group for the seat to call; checks its call and sentence.
template <typename Group>
void expectCall(const Case& c, Group group) {
    GameState g;
    apply(g, c.settings);
    const int seat = playCalls(g, c.dealer, c.calls);
    giveHand(g, seat, c.hand);
    const int got = group(g, seat);
    EXPECT_EQ(core::callText(got), core::callText(core::parseCall(c.expectedCall))) << c.name;
    EXPECT_EQ(g.bidSentence, c.expectedSentence) << c.name;
}

}  // namespace roundfixture
