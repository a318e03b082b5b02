#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <sys/wait.h>
#include "tool_run.h"

namespace {

int field(const std::string& line, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(line, m, std::regex("\"" + name + "\":(-?[0-9]+)"))) return -99;
    return std::stoi(m[1]);
}

}  // namespace

TEST(AnalyseCommand, PrintsTheTableAndTheParForTheDealerAndVulnerability) {
    if (!std::filesystem::exists(DUDUDU_AUTO)) GTEST_SKIP() << "dududu-auto is not built";
    std::string out;
    ASSERT_EQ(runTool("analyse --deal 'N:AQ3.KQ962.JT962. K982.AT3.AQ7.AT6 4.J874.K85.Q9874 JT765.5.43.KJ532' "
                      "--dealer N --vulnerable ns",
                      out),
              0)
        << out;
    EXPECT_EQ(out,
              "{\"dd\":{\"N\":{\"C\":4,\"D\":8,\"H\":10,\"S\":2,\"NT\":4},\"E\":{\"C\":9,\"D\":5,\"H\":3,\"S\":9,\"NT\":8},"
              "\"S\":{\"C\":4,\"D\":8,\"H\":10,\"S\":2,\"NT\":3},\"W\":{\"C\":9,\"D\":4,\"H\":3,\"S\":10,\"NT\":8}},"
              "\"par\":{\"ns\":-200,\"contracts\":[\"5H*-NS-1\"]}}\n");
}

TEST(AnalyseCommand, RefusesBadInputWithOneLine) {
    if (!std::filesystem::exists(DUDUDU_AUTO)) GTEST_SKIP() << "dududu-auto is not built";
    for (const char* args : {"analyse", "analyse --deal 'N:AKQ... - - -'", "analyse --deal 'N:A.K.Q.J'",
                             "analyse --deal x --vulnerable all", "hand --seed 1 --analyse yes"}) {
        std::string out;
        EXPECT_EQ(runTool(args, out), 2) << args;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << args << ": " << out;
    }
}

TEST(HandAnalyse, EveryCardCarriesItsTrickCountAndCostAndTheTotalsAddUp) {
    if (!std::filesystem::exists(DUDUDU_AUTO)) GTEST_SKIP() << "dududu-auto is not built";
    std::string plain, analysed;
    ASSERT_EQ(runTool("hand --seed 3", plain), 0) << plain;
    ASSERT_EQ(runTool("hand --seed 3 --analyse on", analysed), 0) << analysed;

    std::istringstream a(analysed), p(plain);
    int cards = 0, lostDeclarer = 0, lostDefence = 0, lastTricks = -1;
    std::string result;
    for (std::string line, before; std::getline(a, line) && std::getline(p, before);) {
        if (line.rfind("{\"trick\":", 0) == 0) {
            ++cards;
            // The same line as without the analysis, with the verdict at its end.
            const std::size_t at = line.find(",\"dd\":");
            ASSERT_NE(at, std::string::npos) << line;
            EXPECT_EQ(line.substr(0, at) + "}", before);
            const int cost = field(line, "cost");
            EXPECT_GE(cost, 0) << line;
            lastTricks = field(line, "dd");
            const std::string seat = line.substr(line.find("\"seat\":\"") + 8, 1);
            (seat == "N" || seat == "S" ? lostDeclarer : lostDefence) += cost;  // South declares this one
        } else if (line.rfind("{\"result\":", 0) == 0) {
            result = line;
        } else {
            EXPECT_EQ(line, before);
        }
    }
    ASSERT_EQ(cards, 52);
    ASSERT_NE(result.find("\"declarer\":\"S\""), std::string::npos) << result;
    const int tricks = field(result, "tricks");
    EXPECT_EQ(lastTricks, tricks);
    EXPECT_EQ(field(result, "declarer"), lostDeclarer);
    EXPECT_EQ(field(result, "defence"), lostDefence);
    EXPECT_EQ(field(result, "dd") - lostDeclarer + lostDefence, tricks) << result;
}

TEST(HandAnalyse, WithTheExpertPlayerTheComputerSeatsSayWhatTheLayoutsShowed) {
    if (!std::filesystem::exists(DUDUDU_AUTO)) GTEST_SKIP() << "dududu-auto is not built";
    std::string out;
    ASSERT_EQ(runTool("hand --seed 3 --player expert --layouts 4 --analyse on", out), 0) << out;
    std::istringstream lines(out);
    int cards = 0, weighed = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("{\"trick\":", 0) != 0) continue;
        ++cards;
        weighed += line.find(" likely layout") != std::string::npos;
    }
    EXPECT_EQ(cards, 52);
    EXPECT_GT(weighed, 10);  // every card with a choice; forced ones keep the rules' lines
    for (const char* args : {"hand --seed 3 --player wizard", "hand --seed 3 --layouts 0"}) {
        EXPECT_EQ(runTool(args, out), 2) << args;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << args << ": " << out;
    }
}
