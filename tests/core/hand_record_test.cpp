// Hand records: PBN files as other programs write them, and the LIN of a known hand.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/hand_record.h"

using namespace core;

namespace {

const std::string DEAL_N = "N:AKQ2.J5.T83.9742 JT9.AKQ.AKQ.AKQJ 876.T9876.J9.T86 543.432.76542.53";
// The same hands, East first.
const std::string DEAL_E = "E:JT9.AKQ.AKQ.AKQJ 876.T9876.J9.T86 543.432.76542.53 AKQ2.J5.T83.9742";

struct PbnCase {
    const char* name;
    std::string text;
    std::size_t games;     // games read (0 when the file is refused)
    std::string error;     // a part of the refusal
    int dealer;
    int vulnerable;
};

class PbnFiles : public ::testing::TestWithParam<PbnCase> {};

TEST_P(PbnFiles, ReadAsTheyMust) {
    const PbnCase& c = GetParam();
    const PbnGames read = readPbn(c.text);
    ASSERT_EQ(read.games.size(), c.games) << read.error;
    if (c.games == 0) {
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
        return;
    }
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(dealText(read.games[0], NORTH), DEAL_N);
    EXPECT_EQ(read.games[0].dealer, c.dealer);
    EXPECT_EQ(read.games[0].vulnerable, c.vulnerable);
}

INSTANTIATE_TEST_SUITE_P(
    Hand, PbnFiles,
    ::testing::Values(
        PbnCase{"TagsOutOfOrder",
                "[Vulnerable \"NS\"]\n[Deal \"" + DEAL_N + "\"]\n[Dealer \"E\"]\n[Event \"club night\"]\n", 1, "", EAST, 2},
        PbnCase{"BracesAndSemicolonInsideAValue",
                "[Event \"a {strange}; night\"]\n[Site \"x \\\"y\\\" z\"]\n[Dealer \"S\"]\n[Vulnerable \"All\"]\n"
                "[Deal \"" + DEAL_N + "\"]\n",
                1, "", SOUTH, 3},
        PbnCase{"EastFirstInDeal", "[Dealer \"W\"]\n[Vulnerable \"EW\"]\n[Deal \"" + DEAL_E + "\"]\n", 1, "", WEST, 1},
        PbnCase{"CrLfLineEndsCommentsAndEscapes",
                "% PBN 2.1\r\n% EXPORT\r\n[Event \"?\"]\r\n; a comment [Deal \"broken\"]\r\n{a note}\r\n"
                "[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n[Deal \"" + DEAL_N + "\"]\r\n[Unknown \"tag\"]\r\n",
                1, "", NORTH, 0},
        PbnCase{"TwoGames",
                "[Dealer \"N\"]\n[Deal \"" + DEAL_N + "\"]\n\n[Dealer \"S\"]\n[Deal \"" + DEAL_E + "\"]\n", 2, "",
                NORTH, 0},
        PbnCase{"BrokenDeal", "[Dealer \"N\"]\n[Deal \"N:AKQ2.J5.T83\"]\n", 0, "Game 1", 0, 0},
        PbnCase{"BrokenDealInSecondGame",
                "[Dealer \"N\"]\n[Deal \"" + DEAL_N + "\"]\n\n[Dealer \"N\"]\n[Deal \"X:AKQ\"]\n", 0, "Game 2", 0, 0},
        PbnCase{"MissingDeal", "[Event \"no cards\"]\n[Dealer \"N\"]\n", 0, "Deal", 0, 0},
        PbnCase{"UnclosedTag", "[Dealer \"N\n[Deal \"" + DEAL_N + "\"]\n", 0, "Dealer", 0, 0},
        PbnCase{"BadVulnerable", "[Vulnerable \"Red\"]\n[Deal \"" + DEAL_N + "\"]\n", 0, "Vulnerable", 0, 0},
        PbnCase{"Empty", "% nothing here\n", 0, "no game", 0, 0}),
    [](const auto& info) { return info.param.name; });

// A played-out hand in another program's layout: calls with suffixes and "AP", the play in the
// opening leader's columns with commentary, so the play order follows the trick winners.
TEST(PbnPlay, ColumnsAreTurnedIntoThePlayOrder) {
    const std::string text =
        "[Dealer \"N\"]\n[Deal \"" + DEAL_N + "\"]\n[Contract \"1NT\"]\n[Declarer \"E\"]\n[Result \"7\"]\n"
        "[Auction \"N\"]\nPass 1NT! Pass AP\n"
        "[Play \"S\"]\n"
        "H6 H2 {low} HJ HA\n"   // S W N E: East wins with the ace
        "S6 S3 SA ST\n"          // still in the columns S W N E: East leads the ten, North's ace wins
        "*\n";
    const PbnGames read = readPbn(text);
    ASSERT_EQ(read.error, "");
    const HandRecord& r = read.games[0];
    ASSERT_EQ(r.calls.size(), 5u);
    EXPECT_EQ(r.calls[1].code, bidCode(1, NOTRUMPS));
    EXPECT_EQ(r.calls[4].code, PASS);
    EXPECT_EQ(r.result, 7);
    EXPECT_EQ(r.declarer, EAST);
    ASSERT_EQ(r.cards.size(), 8u);
    // Trick 1 from South; trick 2 from East (who won trick 1), then South, West, North.
    const int seats[] = {SOUTH, WEST, NORTH, EAST, EAST, SOUTH, WEST, NORTH};
    const char* cards[] = {"H6", "H2", "HJ", "HA", "ST", "S6", "S3", "SA"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(r.cards[i].seat, seats[i]) << i;
        EXPECT_EQ(cardText(r.cards[i].rank, r.cards[i].suit), cards[i]) << i;
    }
}

TEST(PbnPlay, ACardTheSeatWasNotDealtIsRefused) {
    const std::string text = "[Dealer \"N\"]\n[Deal \"" + DEAL_N + "\"]\n[Contract \"1NT\"]\n[Play \"S\"]\nHA H2 HJ H6\n";
    const PbnGames read = readPbn(text);
    EXPECT_TRUE(read.games.empty());
    EXPECT_NE(read.error.find("HA"), std::string::npos) << read.error;
}

HandRecord knownHand() {
    PbnGames read = readPbn("[Dealer \"E\"]\n[Vulnerable \"NS\"]\n[Deal \"" + DEAL_N + "\"]\n");
    HandRecord r = read.games.at(0);
    r.names = {"", "WEST", "NORTH", "EAST", "You"};
    r.calls = {{EAST, bidCode(1, CLUBS), "a note"}, {SOUTH, PASS, ""}, {WEST, DOUBLE, ""}, {NORTH, REDOUBLE, ""},
               {EAST, bidCode(3, NOTRUMPS), ""}, {SOUTH, PASS, ""}, {WEST, PASS, ""}, {NORTH, PASS, ""}};
    r.cards = {{SOUTH, 10, HEARTS, ""}, {WEST, 2, HEARTS, ""}, {NORTH, JACK, HEARTS, ""}, {EAST, ACE, HEARTS, ""}};
    return r;
}

TEST(Lin, KnownHandFieldByField) {
    const std::string lin = writeLin(knownHand());
    std::vector<std::pair<std::string, std::string>> fields;
    for (std::size_t at = 0; at + 1 < lin.size();) {
        const std::size_t a = lin.find('|', at), b = lin.find('|', a + 1);
        ASSERT_NE(b, std::string::npos) << lin;
        fields.emplace_back(lin.substr(at, a - at), lin.substr(a + 1, b - a - 1));
        at = b + 1;
    }
    ASSERT_GE(fields.size(), 6u);
    EXPECT_EQ(fields[0], std::make_pair(std::string("pn"), std::string("You,WEST,NORTH,EAST")));
    // Dealer East is 4; hands South, West, North, East.
    EXPECT_EQ(fields[2].first, "md");
    EXPECT_EQ(fields[2].second, "4S876HT9876DJ9CT86,S543H432D76542C53,SAKQ2HJ5DT83C9742,SJT9HAKQDAKQCAKQJ");
    const auto sv = std::find_if(fields.begin(), fields.end(), [](const auto& f) { return f.first == "sv"; });
    ASSERT_NE(sv, fields.end());
    EXPECT_EQ(sv->second, "n");
    std::vector<std::string> calls, cards;
    for (const auto& [key, value] : fields) {
        if (key == "mb") calls.push_back(value);
        if (key == "pc") cards.push_back(value);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"1C", "p", "d", "r", "3N", "p", "p", "p"}));
    EXPECT_EQ(cards, (std::vector<std::string>{"HT", "H2", "HJ", "HA"}));
}

// A reader written apart from the program's own: the export format's fifteen tags in their order,
// fifty-two different cards in the deal, and every section line of calls or cards.
TEST(PbnExport, AnIndependentReaderFindsTheMandatoryTagsInOrder) {
    HandRecord r = knownHand();
    r.contract = "3NT";
    r.declarer = EAST;
    const std::string pbn = writePbn(r);
    const std::regex tag(R"re(^\[(\w+) "((?:[^"\\]|\\.)*)"\]\r?$)re");
    std::vector<std::string> names;
    std::string deal;
    std::istringstream in(pbn);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_match(line, m, tag)) {
            names.push_back(m[1]);
            if (m[1] == "Deal") deal = m[2];
        }
    }
    const std::vector<std::string> mandatory = {"Event", "Site",  "Date",       "Board", "West",
                                                "North", "East",  "South",      "Dealer", "Vulnerable",
                                                "Deal",  "Scoring", "Declarer", "Contract", "Result"};
    ASSERT_GE(names.size(), mandatory.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 15), mandatory);
    // Dealer first in the deal; four hands of four suits; 52 different cards.
    ASSERT_EQ(deal.substr(0, 2), "E:");
    std::set<std::string> seen;
    std::istringstream hands(deal.substr(2));
    int handCount = 0;
    for (std::string hand; hands >> hand; ++handCount) {
        int suit = 0;
        for (char c : hand) {
            if (c == '.') { ++suit; continue; }
            seen.insert(std::string(1, "SHDC"[suit]) + c);
        }
        EXPECT_EQ(suit, 3);
    }
    EXPECT_EQ(handCount, 4);
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_NE(pbn.find("[Auction \"E\"]\n1C {a note} Pass X XX\n3NT Pass Pass Pass\n"), std::string::npos) << pbn;
    EXPECT_NE(pbn.find("[Play \"S\"]\nHT H2 HJ HA\n*\n"), std::string::npos) << pbn;
}

}  // namespace
