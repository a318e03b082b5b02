// The defenders' leads: the opening lead's candidate suits and card choices, and later leads
// reached by playing the tricks before them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "position.h"
#include "play/rules.h"

namespace {

using playtest::Position;

// A full deal from West's hand: the other 39 cards go to North, East and South in turn of suit and
// rank, so that only West's hand (and the auction) shapes the opening lead.
std::string dealAroundWest(const std::string& west) {
    const std::string ranks = "AKQJT98765432";
    bool taken[4][13] = {};
    int suit = 0;
    for (char c : west) {
        if (c == '.') {
            ++suit;
            continue;
        }
        taken[suit][ranks.find(c)] = true;
    }
    std::string hands[3];  // N, E, S, each as four dotted suits
    std::vector<std::pair<int, char>> rest;
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 13; ++r)
            if (!taken[s][r]) rest.push_back({s, ranks[r]});
    std::string suits[3][4];
    for (std::size_t i = 0; i < rest.size(); ++i) suits[i / 13][rest[i].first] += rest[i].second;
    for (int h = 0; h < 3; ++h) hands[h] = suits[h][0] + "." + suits[h][1] + "." + suits[h][2] + "." + suits[h][3];
    return "N:" + hands[0] + " " + hands[1] + " " + hands[2] + " " + west;
}

struct OpeningCase {
    const char* name;
    const char* west;       // spades.hearts.diamonds.clubs
    const char* contract;   // declared by South
    std::vector<std::string> eastBids;  // East's calls, round after round
    const char* card;
    const char* explanation;
};

class OpeningLead : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningLead, LeadsTheCardWithItsReason) {
    const OpeningCase& c = GetParam();
    Position p(dealAroundWest(c.west), c.contract, 'S');
    for (std::size_t round = 0; round < c.eastBids.size(); ++round)
        p.g.auction[round + 1][core::EAST] = static_cast<core::i16>(core::parseCall(c.eastBids[round]));
    EXPECT_EQ(p.decide(play::defenderLead), c.card);
    EXPECT_EQ(p.g.explanation, c.explanation);
}

const OpeningCase openingCases[] = {
    {"PartnersSuitFromAceKing", "872.AK4.9652.873", "4S", {"1H"}, "HK",
     "As the first player,\r\nplay the lowest equivalent\r\n to your winner"},
    {"PartnersKingDoubletonRejected", "8742.K7.QJ9653.5", "4S", {"1H"}, "C5",
     "As the first player,\r\nplay the highest\r\n of this suit"},
    {"SingletonAceIsNoSingletonCandidate", "8742.A.5.QJ96532", "4S", {}, "D5",
     "As the first player,\r\nplay the highest\r\n of this suit"},
    {"AceKingSuit", "872.AK84.9652.87", "4S", {}, "HK",
     "As the first player,\r\nplay the lowest equivalent\r\n to your winner"},
    {"LongSuitTwoHighEquivalents", "87.QJT4.9652.873", "4S", {}, "HQ",
     "As the first player,\r\nplay the highest of\r\n 2 high equivalents"},
    {"LongSuitFourthHighest", "87.K9652.964.873", "4S", {}, "H5",
     "As the first player,\r\nplay the 4th highest\r\n in this long suit"},
    {"EveryDoubletonRejectedPromotes", "8765432.K2.K3.K4", "4S", {}, "C4",
     "Lead low to try\r\nto promote your\r\n 2nd highest"},
    {"OnlyTrumpsLeadsLowestTrumpUnexplained", "AKQJT98765432...", "4S", {}, "S2", ""},
    {"NotrumpThreeHighCards", "KQJ53.842.963.84", "3NT", {}, "SK",
     "As the first player,\r\nwith 3 high cards\r\n play the King"},
    {"NotrumpKingHighFourthBest", "K9653.842.963.84", "3NT", {}, "S5",
     "As the first player,\r\nplay the fourth highest\r\nof your King high\r\n long suit"},
    {"NotrumpTopFour", "AKQJ4.842.963.84", "3NT", {}, "SA",
     "As the first player,\r\nwith the top 4\r\n play the Ace"},
    {"NotrumpPartnersSuitAceQueenThird", "8532.842.AQ4.843", "3NT", {"1D"}, "DQ",
     "As the first player,\r\nwith an Ace and\r\nKing or Queen to\r\na 3 card suit\r\n play your\r\n2nd highest"},
};

INSTANTIATE_TEST_SUITE_P(Cases, OpeningLead, ::testing::ValuesIn(openingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpeningLeadAuction, PartnersSuitThatAnOpponentBidIsNoCandidate) {
    Position p(dealAroundWest("8532.842.AQ4.843"), "3NT", 'S');
    p.g.auction[1][core::EAST] = static_cast<core::i16>(core::parseCall("1D"));
    p.g.auction[1][core::SOUTH] = static_cast<core::i16>(core::parseCall("2D"));
    EXPECT_EQ(p.decide(play::defenderLead), "S2");
    EXPECT_EQ(p.g.explanation, "As the first player,\r\nplay the fourth highest\r\nof your\r\n long suit");
}

// Trick 1 of the later-lead positions: West leads a heart and East wins it with the ace.
constexpr const char* EAST_WINS_TRICK_ONE = "H3 H9 HA H2";

struct LaterCase {
    const char* name;
    const char* deal;
    const char* contract;
    const char* tricks;  // cards played before the lead, from West's opening lead on
    const char* card;
    const char* explanation;
};

class LaterLead : public ::testing::TestWithParam<LaterCase> {};

TEST_P(LaterLead, LeadsTheCardWithItsReason) {
    const LaterCase& c = GetParam();
    Position p(c.deal, c.contract, 'S');
    p.play(c.tricks);
    EXPECT_EQ(p.decide(play::defenderLead), c.card);
    EXPECT_EQ(p.g.explanation, c.explanation);
}

const LaterCase laterCases[] = {
    {"NotrumpRunWinnersThatBeatTheContract",
     "N:432.QJT9.AKQ.AKQ AKQJT98.A5.432.2 .8762.JT98.JT983 765.K43.765.7654", "1NT", EAST_WINS_TRICK_ONE,
     "SA", "Lead your winners now\r\nto make the contract"},
    {"NotrumpReturnPartnersFirstLead",
     "N:QJT.QJT9.AKQ.AKQ AK98.A5.432.5432 432.8762.JT98.JT 765.K43.765.9876", "3NT", EAST_WINS_TRICK_ONE,
     "H5", "Defending No Trumps, return\r\nyour partner's first lead"},
    {"RepeatWinnerLowToPartnersAce",
     "N:AKQ.A32.AKQ.5432 543.876.432.AKQJ JT92.JT9.JT9.T98 876.KQ54.8765.76", "4S", "HK H2 H6 H9", "H4",
     "It looks like your partner\r\nhas the highest\r\n so play low"},
    {"GoodLeadAgainNamesItsTrick",
     "N:AKQ.A32.KQ4.5432 543.876.32.AKQJT JT92.JT9.JT98.98 876.KQ54.A765.76", "4S", "HK H2 H6 H9 DA D4 D2 D8",
     "HQ", "This was a good\r\nlead in round 1\r\n so lead it again\r\n to your partner"},
    {"TopTrumpsWhenPartnerIsOut",
     "N:AKQ.765.AKQJ.432 5432..432.AKQJT9 JT9.JT9832.T98.8 876.AKQ4.765.765", "4H", "HA H5 C9 H2", "HK",
     "If you have the\r\ntop trumps and partner\r\nhas none and both\r\nopponents do, lead it"},
    {"NotrumpCashWinnersWithTheSecondMaster",
     "N:543.AKQ.AKQ.AKQJ JT9.JT98.JT98.T9 876.765.765.8765 AKQ2.432.432.432", "3NT", "SA S3 S9 S6", "SQ",
     "Lead top or 2nd\r\ntop non-trump if\r\nyou have a winner"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LaterLead, ::testing::ValuesIn(laterCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct LonePartnerCase {
    const char* name;
    const char* deal;
    const char* tricks;  // from South's lead: two rounds of trumps, then a heart
    const char* card;
};

class LonePartner : public ::testing::TestWithParam<LonePartnerCase> {};

// West, taking East to be out of trumps, leads a top trump only when every trump it holds is a
// master; a holding that merely runs by length against the trumps left is not enough.
TEST_P(LonePartner, LeadsTopTrumpOnlyFromMastersAlone) {
    const LonePartnerCase& c = GetParam();
    Position p(c.deal, "4S", 'S');
    p.g.leader = core::SOUTH;
    p.g.trickLeader[1] = core::SOUTH;
    p.play(c.tricks);
    p.g.leader = core::WEST;
    p.g.trickLeader[p.g.trickNumber] = core::WEST;
    p.g.believedVoid[core::SPADES][core::EAST][core::WEST] = 1;
    EXPECT_EQ(p.decide(play::leadLonePartner), c.card);
}

const LonePartnerCase lonePartnerCases[] = {
    {"AllMasters", "N:872.T98.JT98.JT9 96.765.765.87654 JT5.AKQJ.AKQ.AKQ AKQ43.432.432.32",
     "SJ S3 S8 S6 ST S4 S7 S9 HA H2 H8 H5", "SA"},
    {"QueenStillOut", "N:872.T98.JT98.JT9 96.765.765.87654 QJT.AKQJ.AKQ.AKQ AK543.432.432.32",
     "SJ S4 S8 S6 ST S5 S7 S9 HA H2 H8 H5", "none"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LonePartner, ::testing::ValuesIn(lonePartnerCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
