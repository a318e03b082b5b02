// The headless tool keeps its word: every shared option reaches the game it runs, the explanation
// of a call is the whole of it, --help shows every option, bench --jobs gives the same run whatever
// the number of threads, and odd input ends in a message and exit code 2, never in silence.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/setup_file.h"
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;

// North raises South's one heart to three; with 60 below the line two makes game.
const std::string RAISE = "'N:K52.Q984.AJ73.86 QT84.T5.T84.AQ95 A7.AKJ72.KQ5.J43 J963.63.962.KT72'";
const std::string ADJUSTED = " - however the game will be won with a lower bid than this, so the bid is adjusted.";

std::string run(const std::string& arguments, int expectedStatus = 0) {
    std::string out;
    const int status = runTool(arguments, out);
    EXPECT_EQ(status, expectedStatus) << arguments << "\n" << out;
    return out;
}

// The lines of the output that hold the text.
std::vector<std::string> linesWith(const std::string& out, const std::string& text) {
    std::vector<std::string> found;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
}

// A JSON string field of a line ("" when the line has none).
std::string field(const std::string& line, const std::string& name) {
    const std::regex pattern("\"" + name + "\":\"((?:[^\"\\\\]|\\\\.)*)\"");
    std::smatch m;
    return std::regex_search(line, m, pattern) ? m[1].str() : "";
}

class Tool : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(DUDUDU_AUTO)) GTEST_SKIP() << "dududu-auto is not built";
        folder = fs::temp_directory_path() / ("dududu-tool-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        if (!folder.empty()) fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

// ---- Every shared option reaches the game ----

// A run with and without one shared option, in a setting where the option changes what the game
// does: an option dropped on its way to the game (as --below-line was, by the load that hands the
// deal to the loop) makes the two runs alike.
struct OptionCase {
    std::string option, run, extra;
};
const OptionCase OPTION_CASES[] = {
    {"--system", "auction --seed 1", "--system acol"},
    {"--stayman", "auction --seed 19", "--stayman on"},
    {"--aces (Blackwood)", "auction --seed 36", "--aces blackwood"},
    {"--aces (Culbertson)", "auction --seed 181", "--aces culbertson"},
    {"--partner-style", "auction --seed 2", "--partner-style cowboy"},
    {"--opposition-style", "auction --seed 9", "--opposition-style cowboy"},
    {"--dealer", "auction --seed 1", "--dealer N"},
    {"--seed", "auction --seed 1", "--seed 2"},
    {"--below-line", "auction --dealer S --south 1H --scoring rubber --deal " + RAISE, "--below-line 0,60"},
    {"--scoring", "hand --seed 1", "--scoring chicago"},
    {"--honours", "hand --seed 14", "--honours 0"},
    {"--play-for-partner", "hand --seed 2", "--play-for-partner on"},
    {"--hand-layout", "hand --seed 1", "--hand-layout 2"},
    {"--vulnerable", "hand --seed 2", "--vulnerable both"},
    {"--chicago-deal", "hand --seed 2 --scoring chicago", "--chicago-deal 4"},
    {"--chicago-dealer-vulnerable", "hand --seed 2 --scoring chicago --chicago-deal 2 --dealer N",
     "--chicago-dealer-vulnerable off"},
};

TEST_F(Tool, EverySharedOptionChangesTheGameItRuns) {
    for (const OptionCase& c : OPTION_CASES) {
        const std::string without = run(c.run);
        const std::string with = run(c.run + " " + c.extra);
        EXPECT_FALSE(without.empty()) << c.option;
        EXPECT_NE(with, without) << c.option << ": " << c.extra << " made no difference to " << c.run;
    }
}

TEST_F(Tool, BelowTheLinePartscoreAdjustsTheRaiseToGame) {
    const std::string args = "auction --dealer S --south 1H --system standard --scoring rubber --deal " + RAISE;
    const std::vector<std::string> plain = linesWith(run(args), "\"seat\":\"N\"");
    const std::vector<std::string> partscore = linesWith(run(args + " --below-line 0,60"), "\"seat\":\"N\"");
    ASSERT_FALSE(plain.empty());
    ASSERT_FALSE(partscore.empty());
    EXPECT_EQ(field(plain[0], "call"), "3H");
    EXPECT_EQ(field(partscore[0], "call"), "2H");
    EXPECT_EQ(field(partscore[0], "book"), "TP 10-12, so support with a 3 bid" + ADJUSTED);
    // The partscore is the other side's: North-South's raise stands.
    EXPECT_EQ(field(linesWith(run(args + " --below-line 60,0"), "\"seat\":\"N\"")[0], "call"), "3H");
}

TEST_F(Tool, SetupFileOptionsReachTheGame) {
    core::GameState acol;
    acol.biddingSystem = 1;
    const fs::path path = folder / "scores.vaz";
    std::ofstream(path) << core::setupLine(acol);
    const std::string fromFile = run("auction --seed 1 --setup '" + path.string() + "'");
    EXPECT_EQ(fromFile, run("auction --seed 1 --system acol"));
    EXPECT_NE(fromFile, run("auction --seed 1"));
}

// ---- The explanation of a call ----

TEST_F(Tool, CorrectedCallCarriesItsWholeExplanation) {
    // The raise adjusted to game, and Stayman's correction of a weak takeout into clubs: "text" is
    // the rule's sentence with the correction, as the book shows it.
    const std::string raise = linesWith(
        run("auction --dealer S --south 1H --scoring rubber --below-line 0,60 --deal " + RAISE), "\"seat\":\"N\"")[0];
    EXPECT_EQ(field(raise, "text"), "TP 10-12, so support with a 3 bid" + ADJUSTED);

    const std::vector<std::string> corrected = linesWith(run("auction --seed 31 --stayman on"), "cannot bid 2 Club");
    ASSERT_EQ(corrected.size(), 1u);
    const std::string text = field(corrected[0], "text");
    EXPECT_EQ(text, field(corrected[0], "book"));
    EXPECT_NE(text.rfind(", but cannot bid 2 Club as that is Stayman", 0), 0u) << "only the correction: " << text;
    EXPECT_NE(text.find(", but cannot bid 2 Club as that is Stayman, not strong enough for 3, so pass"),
              std::string::npos)
        << text;
}

// ---- --help ----

TEST_F(Tool, HelpShowsEveryOptionAndSucceeds) {
    const char* sharedOptions[] = {"--setup", "--system", "--stayman", "--aces", "--partner-style",
                                   "--opposition-style", "--scoring", "--chicago-dealer-vulnerable", "--honours",
                                   "--play-for-partner", "--hand-layout", "--dealer", "--vulnerable",
                                   "--chicago-deal", "--below-line", "--seed"};
    for (const std::string sub : {"", "deal", "score", "auction", "hand", "bench", "analyse", "export"})
        for (const std::string flag : {"--help", "-h"}) {
            const std::string out = run(sub + " " + flag);
            EXPECT_EQ(out.rfind("usage: dududu-auto " + (sub.empty() ? "SUBCOMMAND" : sub), 0), 0u) << sub << flag;
            for (const char* option : sharedOptions)
                EXPECT_NE(out.find(std::string("  ") + option + " "), std::string::npos) << sub << " " << option;
            if (!sub.empty()) {
                EXPECT_NE(out.find("options of " + sub + ":"), std::string::npos) << out;
            }
        }
    // Among other options too.
    EXPECT_EQ(run("deal --count 5 --help"), run("deal --help"));
}

TEST_F(Tool, EveryOptionTheHelpShowsIsTakenByItsSubcommand) {
    for (const std::string sub : {"deal", "score", "auction", "hand", "bench", "analyse", "export"}) {
        const std::string help = run(sub + " --help");
        const std::size_t own = help.find("options of " + sub + ":");
        ASSERT_NE(own, std::string::npos) << sub;
        std::istringstream in(help.substr(own));
        std::string line;
        std::getline(in, line);
        int options = 0;
        while (std::getline(in, line) && line.rfind("  --", 0) == 0) {
            const std::string option = line.substr(2, line.find(' ', 2) - 2);
            std::string out;
            runTool(sub + " " + option + " '?'", out);  // refused for its value, never as unknown
            EXPECT_EQ(out.find("unknown option"), std::string::npos) << sub << " " << option << ": " << out;
            ++options;
        }
        EXPECT_GT(options, 0) << sub;
    }
}

// ---- bench --jobs ----

// The summary without the time it took.
std::string withoutTiming(std::string out) {
    return std::regex_replace(out, std::regex("\"seconds\":[^,]*,\"hands_per_second\":[^,]*,"), "");
}

TEST_F(Tool, BenchGivesTheSameRunWhateverTheNumberOfThreads) {
    const std::string one = withoutTiming(run("bench --hands 2300 --seed 4 --jobs 1"));
    EXPECT_NE(one.find("\"hands\":2300,"), std::string::npos) << one;
    EXPECT_EQ(withoutTiming(run("bench --hands 2300 --seed 4 --jobs 3")), one);
    EXPECT_EQ(withoutTiming(run("bench --hands 2300 --seed 4 --jobs 8")), one);
    // A single game of a thousand hands is the run without --jobs.
    EXPECT_EQ(withoutTiming(run("bench --hands 1000 --seed 4 --jobs 4")), withoutTiming(run("bench --hands 1000 --seed 4")));
    run("bench --jobs 0", 2);
    run("bench --jobs 2 --deals '" + (folder / "none.pbn").string() + "'", 2);
}

// ---- Odd input: a message and exit code 2, never silence ----

TEST_F(Tool, DealTextWithSomethingBeforeTheSeatIsReadAsTheParserReadsIt) {
    const std::string deal = "N:K52.Q984.AJ73.86 QT84.T5.T84.AQ95 A7.AKJ72.KQ5.J43 J963.63.962.KT72";
    const std::string plain = run("hand --deal '" + deal + "'");
    EXPECT_NE(plain.find("\"result\""), std::string::npos) << plain;
    EXPECT_EQ(run("hand --deal ' " + deal + "'"), plain);
    EXPECT_EQ(run("auction --deal ' " + deal + "'"), run("auction --deal '" + deal + "'"));
}

TEST_F(Tool, SetupThatIsNoFileEndsWithAMessage) {
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo.string(), std::string("/dev/zero"), folder.string()}) {
        // Under a time bound: a tool that waited on the FIFO would be ended (124), not pass.
        const std::string command = "timeout 20 '" + std::string(DUDUDU_AUTO) + "' deal --setup '" + path + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        const int status = pclose(pipe);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << path << ": " << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << path << ": " << out;
        EXPECT_EQ(out.rfind("dududu-auto: ", 0), 0u) << out;
    }
}

}  // namespace
