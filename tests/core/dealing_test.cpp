#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/deal_text.h"
#include "core/dealing.h"
#include "core/encodings.h"
#include "tool_run.h"

using namespace core;

namespace {

int hcp(const GameState& g, int seat) {
    int points = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (g.handRank[slot][seat] > 10) points += g.handRank[slot][seat] - 10;
    return points;
}

int longestSuit(const GameState& g, int seat) {
    std::array<int, 5> n{};
    for (int slot = 1; slot <= 13; ++slot) ++n[g.handSuit[slot][seat]];
    return std::max({n[1], n[2], n[3], n[4]});
}

int highCards(const GameState& g, int seat) {
    int n = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (g.handRank[slot][seat] >= 10) ++n;
    return n;
}

// Skew settings: bit 1 on, 2 long suits, 4 high cards; 0 / 8 / 16 for all / you / you and partner.
constexpr int ON = 1, LONG = 2, HIGH = 4, FOR_ALL = 0, FOR_YOU = 8, FOR_US = 16;

struct Means {
    std::array<double, 5> hcp{}, longest{}, high{}, tens{}, nines{};
};

Means dealMany(int dealSkew, int bias, int deals, std::uint64_t seed) {
    GameState g;
    g.rng.seed(seed);
    g.dealSkew = static_cast<i16>(dealSkew);
    g.skewBias = static_cast<i16>(bias);
    Means m;
    for (int n = 0; n < deals; ++n) {
        dealHands(g);
        for (int seat = 1; seat <= 4; ++seat) {
            m.hcp[seat] += hcp(g, seat) / double(deals);
            m.longest[seat] += longestSuit(g, seat) / double(deals);
            m.high[seat] += highCards(g, seat) / double(deals);
            for (int slot = 1; slot <= 13; ++slot)
                if (g.handRank[slot][seat] == 10) m.tens[seat] += 1 / double(deals);
                else if (g.handRank[slot][seat] == 9) m.nines[seat] += 1 / double(deals);
        }
    }
    return m;
}

}  // namespace

TEST(Dealing, SkewTablesGiveEachKindToTheChosenSeats) {
    struct Case {
        int dealSkew, bias;
        std::array<int, 5> suit, high;
    } cases[] = {
        {LONG | HIGH, 100, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},  // skew switched off
        {ON | LONG | FOR_ALL, 50, {0, 400, 400, 400, 400}, {0, 0, 0, 0, 0}},
        {ON | LONG | FOR_YOU, -100, {0, 0, 0, 0, -800}, {0, 0, 0, 0, 0}},
        {ON | LONG | FOR_US, 10, {0, 0, 80, 0, 80}, {0, 0, 0, 0, 0}},
        {ON | HIGH | FOR_ALL, 100, {0, 0, 0, 0, 0}, {0, 800, 0, 800, 0}},
        {ON | HIGH | FOR_YOU, 100, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 800}},
        {ON | HIGH | FOR_US, -25, {0, 0, 0, 0, 0}, {0, 0, -200, 0, -200}},
        {ON | LONG | HIGH | FOR_YOU, 30, {0, 0, 0, 0, 240}, {0, 0, 0, 0, 240}},
    };
    for (const Case& c : cases) {
        GameState g;
        g.suitSkew.fill(7);  // left over from an earlier deal
        g.highCardSkew.fill(7);
        g.dealSkew = static_cast<i16>(c.dealSkew);
        g.skewBias = static_cast<i16>(c.bias);
        prepareSkewTables(g);
        for (int seat = 1; seat <= 4; ++seat) {
            EXPECT_EQ(g.suitSkew[seat], c.suit[seat]) << "dealSkew " << c.dealSkew << " seat " << seat;
            EXPECT_EQ(g.highCardSkew[seat], c.high[seat]) << "dealSkew " << c.dealSkew << " seat " << seat;
        }
    }
}

TEST(Dealing, EveryDealHoldsThePackOnceThirteenCardsEach) {
    const std::array<std::pair<int, int>, 7> settings{{{0, 0},
                                                       {ON | LONG | FOR_ALL, 100},
                                                       {ON | HIGH | FOR_YOU, 100},
                                                       {ON | HIGH | FOR_YOU, -100},
                                                       {ON | LONG | HIGH | FOR_US, 100},
                                                       {ON | LONG | HIGH | FOR_ALL, -100},
                                                       {ON | LONG | HIGH | FOR_ALL, 0}}};
    for (auto [skew, bias] : settings) {
        GameState g;
        g.rng.seed(99);
        g.dealSkew = static_cast<i16>(skew);
        g.skewBias = static_cast<i16>(bias);
        for (int n = 0; n < 300; ++n) {
            dealHands(g);
            std::array<int, 53> seen{};
            for (int seat = 1; seat <= 4; ++seat)
                for (int slot = 1; slot <= 13; ++slot) {
                    const int r = g.handRank[slot][seat], s = g.handSuit[slot][seat];
                    ASSERT_TRUE(r >= 2 && r <= 14 && s >= 1 && s <= 4) << "seat " << seat << " slot " << slot;
                    ++seen[cardNumberOf(r, s)];
                }
            for (int card = 1; card <= 52; ++card) ASSERT_EQ(seen[card], 1) << "card " << card << " skew " << skew;
        }
    }
}

TEST(Dealing, UnskewedDealGivesEverySeatAnEvenShare) {
    GameState g;
    g.rng.seed(2024);
    g.dealSkew = 8;  // skew off, whatever else is set
    std::array<int, 5> aceOfSpades{};
    std::array<double, 5> points{};
    const int deals = 8000;
    for (int n = 0; n < deals; ++n) {
        dealHands(g);
        for (int seat = 1; seat <= 4; ++seat) {
            points[seat] += hcp(g, seat) / double(deals);
            for (int slot = 1; slot <= 13; ++slot)
                if (g.handRank[slot][seat] == ACE && g.handSuit[slot][seat] == SPADES) ++aceOfSpades[seat];
        }
    }
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_NEAR(points[seat], 10.0, 0.2) << "seat " << seat;
        EXPECT_NEAR(aceOfSpades[seat], deals / 4, 150) << "seat " << seat;
    }
}

TEST(Dealing, HighCardSkewMovesHonoursTowardsOrAwayFromSouth) {
    const Means to = dealMany(ON | HIGH | FOR_YOU, 100, 3000, 1);
    EXPECT_GT(to.hcp[SOUTH], 15.0);
    EXPECT_GT(to.tens[SOUTH], 1.4);  // tens count as high cards, nines do not: one a hand by chance
    EXPECT_LT(to.nines[SOUTH], 0.6);
    for (int seat = 1; seat <= 3; ++seat) EXPECT_LT(to.hcp[seat], 10.0) << "seat " << seat;

    const Means against = dealMany(ON | HIGH | FOR_YOU, -100, 3000, 2);
    EXPECT_LT(against.high[SOUTH], 3.0);  // of the 20 cards ranked ten or higher; 5 by chance
    EXPECT_LT(against.hcp[SOUTH], 5.5);

    const Means none = dealMany(ON | HIGH | FOR_YOU, 0, 3000, 3);
    EXPECT_NEAR(none.hcp[SOUTH], 10.0, 0.3);
}

TEST(Dealing, HighCardSkewForAllPlayersFavoursWestAndEast) {
    const Means m = dealMany(ON | HIGH | FOR_ALL, 100, 3000, 4);
    EXPECT_GT(m.hcp[WEST], 11.0);
    EXPECT_GT(m.hcp[EAST], 11.0);
    EXPECT_LT(m.hcp[NORTH] + m.hcp[SOUTH], 18.0);
}

TEST(Dealing, LongSuitSkewLengthensSouthsLongestSuit) {
    const Means plain = dealMany(0, 0, 3000, 5);
    const Means to = dealMany(ON | LONG | FOR_YOU, 100, 3000, 6);
    const Means against = dealMany(ON | LONG | FOR_YOU, -100, 3000, 7);
    EXPECT_NEAR(plain.longest[SOUTH], 4.9, 0.15);
    EXPECT_GT(to.longest[SOUTH], plain.longest[SOUTH] + 1.5);
    EXPECT_LT(against.longest[SOUTH], plain.longest[SOUTH] - 0.3);
}

TEST(Dealing, SameSeedSameDeal) {
    GameState a, b;
    a.rng.seed(77);
    b.rng.seed(77);
    a.dealSkew = b.dealSkew = ON | LONG | HIGH | FOR_US;
    a.skewBias = b.skewBias = 60;
    dealHands(a);
    dealHands(b);
    EXPECT_EQ(a.handRank, b.handRank);
    EXPECT_EQ(a.handSuit, b.handSuit);
}

// The generator's sequence and the way the deal takes from it stay as they are: the thousandth
// deal from a seed, for each kind of skew.
struct PinnedDeal {
    const char* options;  // as given to the deal command
    int dealSkew, bias;
    std::uint64_t seed;
    const char* thousandth;
};
const PinnedDeal PINNED[] = {
    {"--seed 1", FOR_YOU, 0, 1, "N:J82.AT753.T.Q942 A7543.K84.J93.K6 KQ.96.AKQ76.AJ85 T96.QJ2.8542.T73"},
    {"--seed 2 --skew long --bias 80", ON | LONG | FOR_YOU, 80, 2,
     "N:J32.KQJ6.AQ9632. A94.T975.T85.AT6 KQT876.A42..KJ83 5.83.KJ74.Q97542"},
    {"--seed 3 --skew high --skew-for all --bias -60", ON | HIGH | FOR_ALL, -60, 3,
     "N:Q2.A94.AKQ73.J92 KT84.7.JT982.A74 J963.KT865.54.Q5 A75.QJ32.6.KT863"},
    {"--seed 4 --skew both --skew-for you-and-partner --bias 100", ON | LONG | HIGH | FOR_US, 100, 4,
     "N:J74.KQ93.Q8643.3 T92.J864.A95.QT8 AQ.A5..AKJ976542 K8653.T72.KJT72."},
};

std::vector<std::string> gameDeals(const PinnedDeal& p, int count) {
    GameState g;
    g.rng.seed(p.seed);
    g.dealSkew = static_cast<i16>(p.dealSkew);
    g.skewBias = static_cast<i16>(p.bias);
    std::vector<std::string> deals;
    for (int n = 0; n < count; ++n) {
        dealHands(g);
        deals.push_back("{\"deal\":\"" + dealToText(g) + "\"}");
    }
    return deals;
}

TEST(Dealing, TheThousandthDealOfASeedStaysTheSame) {
    for (const PinnedDeal& p : PINNED) EXPECT_EQ(gameDeals(p, 1000).back(), std::string("{\"deal\":\"") + p.thousandth + "\"}") << p.options;
}

TEST(DealCommand, WritesOneDealALineNorthFirst) {
    if (!std::filesystem::exists(DUDUDU_AUTO)) GTEST_SKIP() << "dududu-auto is not built";
    std::string out;
    ASSERT_EQ(runTool("deal --count 50 --skew high --skew-for you --bias 100 --seed 9", out), 0) << out;
    std::istringstream lines(out);
    int count = 0;
    double southPoints = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        const std::string head = "{\"deal\":\"", tail = "\"}";
        ASSERT_EQ(line.rfind(head, 0), 0u) << line;
        ASSERT_EQ(line.substr(line.size() - tail.size()), tail) << line;
        const std::string deal = line.substr(head.size(), line.size() - head.size() - tail.size());
        ASSERT_EQ(deal.rfind("N:", 0), 0u) << deal;
        GameState g;
        ASSERT_FALSE(dealFromText(g, deal)) << deal;
        southPoints += hcp(g, SOUTH) / 50.0;
    }
    EXPECT_EQ(count, 50);
    EXPECT_GT(southPoints, 14.0);

    std::string again;
    ASSERT_EQ(runTool("deal --count 50 --skew high --skew-for you --bias 100 --seed 9", again), 0);
    EXPECT_EQ(again, out);
}

TEST(DealCommand, RefusesBadValues) {
    if (!std::filesystem::exists(DUDUDU_AUTO)) GTEST_SKIP() << "dududu-auto is not built";
    for (const char* args : {"deal --count 0", "deal --count x", "deal --skew sideways", "deal --skew-for them",
                             "deal --bias 101", "deal --bias -101", "deal --deals 3"}) {
        std::string out;
        EXPECT_EQ(runTool(args, out), 2) << args;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << args << ": " << out;
    }
}

TEST(DealCommand, PrintsTheGameDealsInOrderWhateverTheCount) {
    if (!std::filesystem::exists(DUDUDU_AUTO)) GTEST_SKIP() << "dududu-auto is not built";
    // Counts below, at and above one batch of the command, and one that is no multiple of it.
    constexpr int MOST = 20000;
    for (const PinnedDeal& p : PINNED) {
        const std::vector<std::string> expected = gameDeals(p, MOST);
        for (int count : {1, 8191, 8192, 8193, MOST}) {
            std::string out;
            ASSERT_EQ(runTool("deal --count " + std::to_string(count) + " " + p.options, out), 0) << out;
            std::istringstream lines(out);
            int n = 0;
            for (std::string line; std::getline(lines, line); ++n) {
                ASSERT_LT(n, count) << p.options;
                ASSERT_EQ(line, expected[n]) << p.options << ", deal " << n + 1 << " of " << count;
            }
            EXPECT_EQ(n, count) << p.options;
        }
    }
}

TEST(DealCommand, AWriteThatFailsEndsWithAMessage) {
    if (!std::filesystem::exists(DUDUDU_AUTO)) GTEST_SKIP() << "dududu-auto is not built";
    // Standard output closed, or a device that is always full; small counts and threaded ones.
    for (const char* to : {">&-", ">/dev/full"})
        for (const char* count : {"10", "100000"}) {
            // Under a time bound: a tool that hung on the failed write would be ended (124), not pass.
            const std::string command =
                std::string("timeout 20 '") + DUDUDU_AUTO + "' deal --count " + count + " 2>&1 " + to;
            FILE* pipe = popen(command.c_str(), "r");
            ASSERT_NE(pipe, nullptr);
            std::string out;
            char buffer[4096];
            while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
            const int status = pclose(pipe);
            EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << to << " " << count << ": " << out;
            EXPECT_EQ(out.rfind("dududu-auto: cannot write the deals: ", 0), 0u) << to << ": " << out;
            EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << to << ": " << out;
        }
}
