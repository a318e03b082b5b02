// A hand played through the loop, written as PBN and LIN and read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/hand_record.h"
#include "core/saved_game.h"
#include "core/trick_rules.h"
#include "game/game_loop.h"
#include "game/headless.h"
#include "tool_run.h"

using namespace core;
using namespace game;

namespace {

const std::string STRONG = "N:K5432.Q32.J2.K32 QJ.KJ9.KQT9.QJ97 AT.AT54.A843.AT5 9876.876.765.864";

struct PlayedHand : ::testing::Test {
    GameState g;
    Headless h;
    HandNotes notes;
    HandRecord atEnd;  // taken when the hand is over, as the tool and the table take it

    void play(const std::string& deal, int dealer, int rubberScoring) {
        attachHeadless(g, h);
        attachHandNotes(g, notes);
        h.onAuctionDone = [&] { if (g.contractBid == 0) atEnd = handRecordOf(g, notes); };
        h.onHandScored = [&] { atEnd = handRecordOf(g, notes, "2026.12.25"); };
        g.rng.seed(3);
        g.rubberScoring = static_cast<i16>(rubberScoring);
        if (rubberScoring == 1) g.scoreCard[3] = g.scoreCard[4] = 999;
        else g.chicagoDeal = 2;
        ASSERT_FALSE(dealFromText(g, deal));
        g.dealer = static_cast<i16>(dealer);
        auto record = savedGameRecord(g);
        ASSERT_TRUE(record);
        g.savedGameImage = *record;
        g.loadRequested = YES;
        runHands(g, LoopLimits{0, false});
    }
};

TEST_F(PlayedHand, PbnOfAPlayedHandReadsBackAsPlayed) {
    play(STRONG, SOUTH, 1);
    const HandRecord& r = atEnd;
    ASSERT_EQ(r.cards.size(), 52u);
    ASSERT_FALSE(r.calls.empty());
    EXPECT_EQ(r.calls.front().seat, r.dealer);
    // The result is the tricks declarer's side won, counted here from the cards.
    const int trumps = std::string("CDHSN").find(r.contract[1]) + 1;
    int won = 0;
    for (std::size_t t = 0; t < 13; ++t) {
        const RecordedCard* best = &r.cards[t * 4];
        for (std::size_t i = 1; i < 4; ++i) {
            const RecordedCard& c = r.cards[t * 4 + i];
            if (c.suit == best->suit ? c.rank > best->rank : c.suit == trumps && trumps != NOTRUMPS) best = &c;
        }
        if (teamOf(best->seat) == teamOf(r.declarer)) ++won;
    }
    EXPECT_EQ(r.result, won);
    // The engine's calls and cards carry their explanations; the user's own carry none.
    for (const RecordedCard& c : r.cards) EXPECT_EQ(c.note.empty(), userPlaysSeat(g, c.seat)) << c.seat;

    const std::string pbn = writePbn(r);
    const PbnGames back = readPbn(pbn);
    ASSERT_EQ(back.error, "") << pbn;
    ASSERT_EQ(back.games.size(), 1u);
    const HandRecord& b = back.games[0];
    EXPECT_EQ(dealText(b, NORTH), dealText(r, NORTH));
    EXPECT_EQ(b.dealer, r.dealer);
    EXPECT_EQ(b.vulnerable, r.vulnerable);
    EXPECT_EQ(b.contract, r.contract);
    EXPECT_EQ(b.declarer, r.declarer);
    EXPECT_EQ(b.result, r.result);
    ASSERT_EQ(b.calls.size(), r.calls.size());
    for (std::size_t i = 0; i < r.calls.size(); ++i) {
        EXPECT_EQ(b.calls[i].seat, r.calls[i].seat);
        EXPECT_EQ(b.calls[i].code, r.calls[i].code);
    }
    ASSERT_EQ(b.cards.size(), r.cards.size());
    for (std::size_t i = 0; i < r.cards.size(); ++i) {
        EXPECT_EQ(b.cards[i].seat, r.cards[i].seat) << i;
        EXPECT_EQ(b.cards[i].rank, r.cards[i].rank) << i;
        EXPECT_EQ(b.cards[i].suit, r.cards[i].suit) << i;
    }
    // Every line stays within the export format's limit, and no explanation breaks a line.
    std::size_t start = 0;
    for (std::size_t end; (end = pbn.find('\n', start)) != std::string::npos; start = end + 1) {
        EXPECT_LE(end - start, 255u);
        EXPECT_EQ(pbn.substr(start, end - start).find('\r'), std::string::npos);
    }
}

TEST_F(PlayedHand, PassedOutHandIsWrittenAsTheStandardPassAuction) {
    // Four flat ten-point hands: nobody opens.
    play("N:A543.K43.Q43.J43 K87.Q765.J65.A65 Q96.J98.A987.K87 JT2.AT2.KT2.QT92", EAST, 0);
    const HandRecord& r = atEnd;
    EXPECT_EQ(r.dealer, EAST);
    const std::string pbn = writePbn(r);
    EXPECT_NE(pbn.find("[Contract \"Pass\"]"), std::string::npos) << pbn;
    EXPECT_NE(pbn.find("[Scoring \"Chicago\"]"), std::string::npos);
    EXPECT_NE(pbn.find("[Board \"2\"]"), std::string::npos) << pbn;
    EXPECT_EQ(pbn.find("[Play"), std::string::npos);
    const PbnGames back = readPbn(pbn);
    ASSERT_EQ(back.error, "");
    ASSERT_EQ(back.games[0].calls.size(), 4u);
    for (const RecordedCall& c : back.games[0].calls) EXPECT_EQ(c.code, PASS);
}

}  // namespace

namespace {

TEST(ExportCommand, WritesARecordThatReadsBackAndRefusesAnUnknownFormat) {
    std::string out;
    ASSERT_EQ(runTool("export --seed 4 --scoring chicago", out), 0) << out;
    const PbnGames read = readPbn(out);
    ASSERT_EQ(read.error, "") << out;
    ASSERT_EQ(read.games.size(), 1u);
    EXPECT_EQ(read.games[0].scoring, "Chicago");
    if (read.games[0].contract != "Pass") {
        EXPECT_EQ(read.games[0].cards.size(), 52u);
    }

    ASSERT_EQ(runTool("export --seed 4 --format lin", out), 0) << out;
    EXPECT_EQ(out.rfind("pn|", 0), 0u) << out;
    EXPECT_NE(out.find("|md|"), std::string::npos);

    EXPECT_EQ(runTool("export --format xml", out), 2);
    EXPECT_NE(out.find("--format"), std::string::npos) << out;
}

}  // namespace

namespace {

TEST(DealsOption, EveryGameOfAFileIsPlayedInTurnAndABadFileNamesTheGame) {
    // A name of this run's own: other runs of the suite may share the temporary folder.
    const std::string path = testing::TempDir() + "deals_option_" + std::to_string(getpid()) + ".pbn";
    {
        std::ofstream out(path);
        out << "[Board \"7\"]\n[Dealer \"S\"]\n[Deal \"N:AKQ2.J5.T83.9742 JT9.AKQ.AKQ.AKQJ 876.T9876.J9.T86 543.432.76542.53\"]\n\n"
               "[Board \"8\"]\n[Dealer \"E\"]\n[Deal \"" << STRONG << "\"]\n";
    }
    std::string out;
    ASSERT_EQ(runTool("hand --deals '" + path + "'", out), 0) << out;
    EXPECT_NE(out.find("{\"game\":1,\"board\":\"7\"}\n{\"round\":1,\"seat\":\"S\""), std::string::npos) << out;
    EXPECT_NE(out.find("{\"game\":2,\"board\":\"8\"}\n{\"round\":1,\"seat\":\"E\""), std::string::npos) << out;
    std::size_t results = 0;
    for (std::size_t at = 0; (at = out.find("{\"result\":", at)) != std::string::npos; ++at) ++results;
    EXPECT_EQ(results, 2u);
    ASSERT_EQ(runTool("bench --deals '" + path + "'", out), 0) << out;
    EXPECT_NE(out.find("\"hands\":2,"), std::string::npos) << out;
    EXPECT_NE(out.find("\"cards\":104,"), std::string::npos) << out;

    {
        std::ofstream out(path);
        out << "[Deal \"" << STRONG << "\"]\n\n[Dealer \"Q\"]\n[Deal \"" << STRONG << "\"]\n";
    }
    EXPECT_EQ(runTool("auction --deals '" + path + "'", out), 2);
    EXPECT_NE(out.find("Game 2"), std::string::npos) << out;
    EXPECT_NE(out.find("Dealer"), std::string::npos) << out;
    EXPECT_EQ(runTool("hand --deals /dev/zero", out), 2);
    std::remove(path.c_str());
}

}  // namespace
