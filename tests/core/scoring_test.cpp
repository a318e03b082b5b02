#include <gtest/gtest.h>

#include "temp_folder.h"

#include <filesystem>
#include <string>
#include <vector>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/scoring.h"

using namespace core;

namespace {

// A record with the contract of a hand in place, as the auction and the play leave it.
void setHand(GameState& g, int declarer, const std::string& contract, int doubled, int tricks) {
    g.contractBid = static_cast<i16>(parseCall(contract));
    g.trumps = static_cast<i16>(strainOf(g.contractBid));
    g.doubleState = static_cast<i16>(doubled);
    g.declarer = static_cast<i16>(declarer);
    g.dummy = static_cast<i16>(partnerOf(declarer));
    g.declaringTeam = static_cast<i16>(teamOf(declarer));
    g.declarerTricks = static_cast<i16>(tricks);
}

struct Recorder {
    std::vector<std::string> messages;
    std::vector<std::pair<int, int>> clips;
    std::vector<std::string> statusLines;
    std::vector<std::array<i16, 41>> cardsShown;  // the card each time it is drawn for a click

    void attach(GameState& g) {
        g.frontend.showMessage = [this](const std::string& t) { messages.push_back(t); };
        g.frontend.playClip = [this](int a, int b) { clips.emplace_back(a, b); };
        g.frontend.setMessageLabel = [this](int label, const std::string& t) {
            if (label == SOUTH) statusLines.push_back(t);
        };
        g.frontend.showScoreCard = [this, &g](bool waitForClick) {
            if (waitForClick) cardsShown.push_back(g.scoreCard);
        };
    }
};

// A game under way: the card empty, the set-up file in a folder of its own.
class ScoringGame : public ::testing::Test {
protected:
    void SetUp() override {
        folder = uniqueTestFolder("scoring_");
        g.setupFilePath = (folder / "scores.vaz").string();
        g.soundChoice = 0;
        rec.attach(g);
        clearScoreCard(g);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // One hand from the end of its auction to the bookkeeping after the end-of-hand window.
    void play(int declarer, const std::string& contract, int doubled, int tricks) {
        setHand(g, declarer, contract, doubled, tricks);
        setDeclarerVulnerable(g);
        scoreHand(g);
        rubberAndChicagoBookkeeping(g);
    }

    int at(int row, int team) { return cell(g, row, team); }

    GameState g;
    Recorder rec;
    std::filesystem::path folder;
};

}  // namespace

// ---- What a team scores ----

struct ScoreCase {
    const char* what;
    int rubber;  // 1 rubber, 0 Chicago
    const char* contract;
    int doubled;
    int vulnerable;
    int tricks;
    TeamScore declaring;
    TeamScore defending;
};

TEST(ScoreForTeam, MadeAndDefeatedContractsScoreAsTheTableSays) {
    const ScoreCase cases[] = {
        {"4S made, rubber", 1, "4S", 0, 0, 10, {120, 0}, {0, 0}},
        {"1NT+2, rubber", 1, "1NT", 0, 0, 9, {40, 60}, {0, 0}},
        {"3C+2 in a minor", 1, "3C", 0, 0, 11, {60, 40}, {0, 0}},
        {"2HX made, the insult", 1, "2H", 1, 0, 8, {120, 50}, {0, 0}},
        {"4SX+1 vulnerable", 1, "4S", 1, 1, 11, {240, 250}, {0, 0}},
        {"2HXX+1 not vulnerable, rubber insult 50", 1, "2H", 2, 0, 9, {240, 250}, {0, 0}},
        {"6C made vulnerable, rubber", 1, "6C", 0, 1, 12, {120, 750}, {0, 0}},
        {"6C made not vulnerable", 1, "6C", 0, 0, 12, {120, 500}, {0, 0}},
        {"7NT made vulnerable", 1, "7NT", 0, 1, 13, {220, 1500}, {0, 0}},
        {"7NT made not vulnerable", 1, "7NT", 0, 0, 13, {220, 1000}, {0, 0}},
        {"Chicago 2HX made, not vulnerable: game bonus", 0, "2H", 1, 0, 8, {470, 0}, {0, 0}},
        {"Chicago 3NT made vulnerable", 0, "3NT", 0, 1, 9, {600, 0}, {0, 0}},
        {"Chicago part score", 0, "2C", 0, 0, 8, {90, 0}, {0, 0}},
        {"Chicago 1NTXX made: insult 100", 0, "1NT", 2, 0, 7, {560, 0}, {0, 0}},
        {"Chicago 6S made vulnerable", 0, "6S", 0, 1, 12, {1430, 0}, {0, 0}},
        {"down 3 undoubled not vulnerable", 1, "4S", 0, 0, 7, {0, 0}, {0, 150}},
        {"down 2 undoubled vulnerable", 1, "4S", 0, 1, 8, {0, 0}, {0, 200}},
        {"down 1 doubled not vulnerable", 1, "4S", 1, 0, 9, {0, 0}, {0, 100}},
        {"down 3 doubled not vulnerable", 1, "4S", 1, 0, 7, {0, 0}, {0, 500}},
        {"down 4 doubled not vulnerable", 1, "4S", 1, 0, 6, {0, 0}, {0, 800}},
        {"down 5 doubled not vulnerable", 1, "4S", 1, 0, 5, {0, 0}, {0, 1100}},
        {"down 3 doubled vulnerable", 1, "4S", 1, 1, 7, {0, 0}, {0, 800}},
        {"down 4 redoubled not vulnerable", 1, "4S", 2, 0, 6, {0, 0}, {0, 1600}},
        {"down 4 redoubled vulnerable", 1, "4S", 2, 1, 6, {0, 0}, {0, 2200}},
        {"down 1 redoubled not vulnerable", 1, "4S", 2, 0, 9, {0, 0}, {0, 200}},
        {"Chicago: the defenders' points go below", 0, "4S", 0, 0, 9, {0, 0}, {50, 0}},
        {"no tricks at all in 7NT doubled vulnerable", 1, "7NT", 1, 1, 0, {0, 0}, {0, 3800}},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameState g;
        g.rubberScoring = static_cast<i16>(c.rubber);
        setHand(g, NORTH, c.contract, c.doubled, c.tricks);
        g.declarerVulnerable = static_cast<i16>(c.vulnerable);
        EXPECT_EQ(scoreForTeamQuietly(g, 2), c.declaring);
        EXPECT_EQ(scoreForTeamQuietly(g, 1), c.defending);
    }
}

// ---- Vulnerability ----

TEST(Vulnerability, RubberFollowsTheMaskAndChicagoTheDealAndTheDealer) {
    struct Case {
        int rubber, mask, chicagoDeal, dealer, dealerVulnerable, declarer, expected;
    } cases[] = {
        {1, 0, 0, 1, 1, NORTH, 0}, {1, 2, 0, 1, 1, NORTH, 1}, {1, 1, 0, 1, 1, NORTH, 0},
        {1, 1, 0, 1, 1, EAST, 1},  {1, 3, 0, 1, 1, WEST, 1},
        // Chicago: deal 1 nobody, deal 4 everybody, whatever the dealer.
        {0, 3, 1, 2, 1, NORTH, 0}, {0, 0, 4, 1, 0, NORTH, 1},
        // Deals 2 and 3: the dealer's side is vulnerable exactly when the option says so.
        {0, 0, 2, SOUTH, 1, NORTH, 1}, {0, 0, 2, SOUTH, 1, EAST, 0},
        {0, 0, 3, WEST, 0, EAST, 0},   {0, 0, 3, WEST, 0, SOUTH, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rubber " << c.rubber << " mask " << c.mask << " deal " << c.chicagoDeal
                                        << " dealer " << c.dealer << " declarer " << c.declarer);
        GameState g;
        g.rubberScoring = static_cast<i16>(c.rubber);
        g.vulnerableTeams = static_cast<i16>(c.mask);
        g.chicagoDeal = static_cast<i16>(c.chicagoDeal);
        g.dealer = static_cast<i16>(c.dealer);
        g.chicagoDealerVulnerable = static_cast<i16>(c.dealerVulnerable);
        setHand(g, c.declarer, "1C", 0, 7);
        setDeclarerVulnerable(g);
        EXPECT_EQ(g.declarerVulnerable, c.expected);
    }
}

// ---- Honours ----

TEST(Honours, CountedPerHandForTheTeamThatHoldsThem) {
    struct Case {
        const char* what;
        const char* deal;
        const char* contract;
        int declarer, options;
        int team1Above, team2Above;
    } cases[] = {
        {"four trump honours in one hand", "N:AKQJ.AKQ.432.432 T987.JT9.JT9.JT9 6543.8765.AKQ.AK 2.432.8765.Q8765",
         "4S", NORTH, 7, 0, 100},
        {"five trump honours in one hand", "N:AKQJT.AK.432.432 9876.JT9.JT9.JT9 543.8765.AKQ.AKQ 2.Q432.8765.8765",
         "4S", NORTH, 7, 0, 150},
        {"the defenders' honours count too", "N:2.432.8765.Q8765 AKQJ.AKQ.432.432 T987.JT9.JT9.JT9 6543.8765.AKQ.AK",
         "4S", NORTH, 7, 100, 0},
        {"four honours split between partners score nothing",
         "N:AKQ2.AKQ.432.432 T987.JT9.JT9.JT9 J543.8765.AKQ.AK 6.432.8765.Q8765", "4S", NORTH, 7, 0, 0},
        {"four aces in no trumps, held by a defender",
         "N:KQJ2.KQJ.K32.K32 A987.AT9.AT9.AT9 T543.8765.QJ4.QJ 6.432.8765.87654", "3NT", NORTH, 7, 150, 0},
        {"four aces in a suit contract score nothing",
         "N:KQJ2.KQJ.K32.K32 A987.AT9.AT9.AT9 T543.8765.QJ4.QJ 6.432.8765.87654", "3C", NORTH, 7, 0, 0},
        {"honours off", "N:AKQJ.AKQ.432.432 T987.JT9.JT9.JT9 6543.8765.AKQ.AK 2.432.8765.Q8765", "4S", NORTH, 0, 0,
         0},
        {"only the four-aces option", "N:KQJ2.KQJ.K32.K32 A987.AT9.AT9.AT9 T543.8765.QJ4.QJ 6.432.8765.87654",
         "3NT", NORTH, 4, 150, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState g;
        ASSERT_EQ(dealFromText(g, c.deal), std::nullopt);
        g.honourOptions = static_cast<i16>(c.options);
        setHand(g, c.declarer, c.contract, 0, 6);  // defeated: only honours score for the declarers
        const int level = levelOf(g.contractBid);
        const int penalty = 50 * level;            // undoubled, not vulnerable, no tricks above six
        EXPECT_EQ(scoreForTeamQuietly(g, 2).above, c.team2Above);
        EXPECT_EQ(scoreForTeamQuietly(g, 1).above, c.team1Above + penalty);
    }
}

TEST(Honours, ReadFromThePlayedCardsAfterTheLastTrick) {
    GameState g;
    ASSERT_EQ(dealFromText(g, "N:AKQJT.AK.432.432 9876.JT9.JT9.JT9 543.8765.AKQ.AKQ 2.Q432.8765.8765"), std::nullopt);
    for (int seat = 1; seat <= 4; ++seat)
        for (int slot = 1; slot <= 13; ++slot) {
            g.handSuit[slot][seat] = static_cast<i16>(playedCardCode(g.handRank[slot][seat], g.handSuit[slot][seat]));
            g.handRank[slot][seat] = 0;
        }
    setHand(g, NORTH, "4S", 0, 10);
    EXPECT_EQ(scoreForTeamQuietly(g, 2), (TeamScore{120, 150}));
}

TEST(Honours, EachAwardIsShownOnTheMessageScroll) {
    GameState g;
    Recorder rec;
    rec.attach(g);
    // South holds four spade honours, West the four aces: a spade contract awards South only.
    ASSERT_EQ(dealFromText(g, "S:KQJT.KQJ.KQJ.KQJ A987.A32.A32.A32 6543.T987.T98.T9 2.654.7654.87654"), std::nullopt);
    setHand(g, SOUTH, "4S", 0, 10);
    scoreForTeam(g, 2);
    scoreForTeam(g, 1);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0], "You are awarded\r\n  100 honour\r\n   points for 4 Honour\r\n      Trump cards.");

    g.trumps = NOTRUMPS;
    g.contractBid = 35;
    rec.messages.clear();
    scoreForTeam(g, 1);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0], "WEST is awarded\r\n  150 honour\r\n   points for 4 Aces\r\n     in No Trumps.");
}

// ---- The announcement ----

TEST(Announcement, NamesTheDeclaringPairAndPlaysAClipWhenSoundIsOn) {
    struct Case {
        int declarer, tricks, sound;
        const char* text;
        bool clip;
    } cases[] = {
        {NORTH, 10, 2, "NORTH && You made the bid ", true},
        {WEST, 9, 2, "WEST && EAST didn't make the bid ", true},
        {SOUTH, 10, 1, "NORTH && You made the bid ", false},
        {EAST, 3, 1, "WEST && EAST didn't make the bid ", false},
        {EAST, 3, 0, "WEST && EAST didn't make the bid ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameState g;
        Recorder rec;
        rec.attach(g);
        g.soundChoice = static_cast<i16>(c.sound);
        setHand(g, c.declarer, "4S", 0, c.tricks);
        announceResult(g);
        ASSERT_EQ(rec.statusLines.size(), 1u);
        EXPECT_EQ(rec.statusLines[0], c.text);
        ASSERT_EQ(rec.clips.size(), c.clip ? 1u : 0u);
        if (c.clip) {
            const auto clip = rec.clips[0];
            const bool made = c.tricks >= 10;
            if (made) {
                EXPECT_TRUE(clip == std::make_pair(20930, 22180) || clip == std::make_pair(8300, 11340));
            } else {
                EXPECT_TRUE(clip == std::make_pair(7970, 8300) || clip == std::make_pair(23710, 24110));
            }
        }
    }
}

// ---- The rubber card ----

TEST_F(ScoringGame, GameMadeOnAnEmptyCardIsRuledOffAndMakesTheTeamVulnerable) {
    setHand(g, NORTH, "4S", 0, 10);
    setDeclarerVulnerable(g);
    scoreHand(g);
    EXPECT_EQ(at(1, 2), 120);
    EXPECT_EQ(at(2, 2), 120);
    EXPECT_EQ(at(2, 1), 0);
    EXPECT_EQ(at(3, 1), RULED_LINE);
    EXPECT_EQ(at(3, 2), RULED_LINE);
    EXPECT_EQ(g.belowLineTotals[2], 120);

    rubberAndChicagoBookkeeping(g);
    EXPECT_EQ(at(2, 1), RULED_LINE);
    EXPECT_EQ(at(2, 2), RULED_LINE);
    EXPECT_EQ(at(3, 2), 120);
    EXPECT_EQ(at(4, 1), RULED_LINE);
    EXPECT_EQ(g.belowLineTotals[1], 0);
    EXPECT_EQ(g.belowLineTotals[2], 0);
    EXPECT_EQ(g.vulnerableTeams, 2);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(ScoringGame, OvertricksAndPenaltiesAreWrittenAboveTheLine) {
    play(EAST, "1NT", 0, 9);  // 40 below, 60 above for West-East
    EXPECT_EQ(at(2, 1), 40);
    EXPECT_EQ(at(3, 1), RULED_LINE);
    EXPECT_EQ(at(4, 1), 60);
    EXPECT_EQ(at(1, 1), 100);

    play(EAST, "4H", 0, 8);  // two down: 100 above for North-South, nothing pushed
    EXPECT_EQ(at(2, 1), 40);
    EXPECT_EQ(at(4, 2), 100);
    EXPECT_EQ(at(1, 2), 100);

    play(WEST, "1NT", 0, 8);  // 40 more below: the card moves up, the new part score in row 2
    EXPECT_EQ(at(2, 1), 40);
    EXPECT_EQ(at(3, 1), 40);
    EXPECT_EQ(at(4, 1), RULED_LINE);
    EXPECT_EQ(at(5, 1), 60);
    EXPECT_EQ(at(6, 1), 30);  // each entry above the line takes the next row up
    EXPECT_EQ(at(5, 2), 100);
    EXPECT_EQ(g.belowLineTotals[1], 80);
    EXPECT_EQ(g.vulnerableTeams, 0);
}

TEST_F(ScoringGame, PartScoresAddUpToAGameAndAnOpposingGameWipesThem) {
    play(NORTH, "2S", 0, 8);
    EXPECT_EQ(g.vulnerableTeams, 0);
    play(SOUTH, "2S", 0, 8);  // 60 + 60: a game
    EXPECT_EQ(g.vulnerableTeams, 2);
    EXPECT_EQ(at(2, 2), RULED_LINE);

    play(WEST, "2D", 0, 8);   // 40 for West-East below the new game line
    play(SOUTH, "4H", 0, 10); // North-South's second game: the rubber
    ASSERT_EQ(g.teamWins[2], 1);
    EXPECT_EQ(g.teamWins[1], 0);

    play(WEST, "2D", 0, 8);   // a fresh rubber: 40 part score for West-East
    play(NORTH, "4S", 0, 10); // North-South's game closes it off
    play(WEST, "2D", 0, 8);   // another 40: no game, the first one was wiped
    EXPECT_EQ(g.vulnerableTeams, 2);
    EXPECT_EQ(g.belowLineTotals[1], 40);
}

TEST_F(ScoringGame, RubberWonTwoGamesToNoneEarns700AndTwoToOne500) {
    struct Case {
        const char* what;
        std::vector<int> gameDeclarers;  // a 4S made by each in turn
        int winner, winnerTotal, loserTotal;
    } cases[] = {
        {"two games to none", {NORTH, SOUTH}, 2, 120 + 120 + 700, 0},
        {"two games to one", {NORTH, EAST, SOUTH}, 2, 120 + 120 + 500, 120},
        {"two to one for West-East", {WEST, NORTH, EAST}, 1, 120 + 120 + 500, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.teamWins = {};
        rec.messages.clear();
        rec.cardsShown.clear();
        clearScoreCard(g);
        for (int declarer : c.gameDeclarers) play(declarer, "4S", 0, 10);

        EXPECT_EQ(g.teamWins[c.winner], 1);
        EXPECT_EQ(g.teamWins[3 - c.winner], 0);
        ASSERT_EQ(rec.cardsShown.size(), 1u);
        // The card drawn for the click holds the final totals in row 2, bonus included.
        EXPECT_EQ(rec.cardsShown[0][2 * 2 - 2 + c.winner], c.winnerTotal);
        EXPECT_EQ(rec.cardsShown[0][2 * 2 - 2 + 3 - c.winner], c.loserTotal);
        ASSERT_EQ(rec.messages.size(), 2u);
        EXPECT_EQ(rec.messages[0], c.winner == 2 ? "NORTH and You\r\n  WON !" : "WEST and EAST\r\n  WON !");
        const std::string wins = c.winner == 2 ? "0" : "1", ours = c.winner == 2 ? "1" : "0";
        EXPECT_EQ(rec.messages[1], "Team WEST and EAST\r\n\r\nTotal wins = " + wins +
                                       "\r\n\r\n\r\n       Team NORTH and yourself \r\n\r\n                Total wins = " +
                                       ours);
        // A fresh card, nobody vulnerable, and the win kept in the set-up file.
        for (int i = 1; i <= 40; ++i) EXPECT_EQ(g.scoreCard[i], i == 3 || i == 4 ? RULED_LINE : 0) << "cell " << i;
        EXPECT_EQ(g.vulnerableTeams, 0);
        EXPECT_EQ(g.belowLineTotals[1] + g.belowLineTotals[2], 0);
        ASSERT_TRUE(std::filesystem::exists(g.setupFilePath));
    }
}

TEST_F(ScoringGame, DefeatedAndPassedOutHandsFindNoGame) {
    play(NORTH, "4S", 1, 9);  // doubled, one down
    EXPECT_EQ(at(2, 2), RULED_LINE);
    EXPECT_EQ(at(3, 1), 100);
    EXPECT_EQ(g.vulnerableTeams, 0);

    const auto before = g.scoreCard;
    g.contractBid = 0;  // passed out: the loop still runs the bookkeeping under rubber scoring
    scoreHand(g);
    rubberAndChicagoBookkeeping(g);
    EXPECT_EQ(g.scoreCard, before);
}

TEST_F(ScoringGame, AGameFoundForATeamAlreadyVulnerableKeepsItVulnerable) {
    // Both sides vulnerable, and North-South's earlier game lies beyond the rows the walk reads.
    g.vulnerableTeams = 3;
    g.scoreCard.fill(0);
    cell(g, 2, 2) = 120;
    cell(g, 3, 1) = cell(g, 3, 2) = RULED_LINE;
    setHand(g, NORTH, "4S", 0, 10);
    rubberAndChicagoBookkeeping(g);
    EXPECT_EQ(at(2, 2), RULED_LINE);
    EXPECT_EQ(g.vulnerableTeams, 3);
}

// ---- The Chicago card ----

TEST_F(ScoringGame, ChicagoAddsARowOfTotalsPerHandAndClosesTheSetAfterDealFour) {
    g.rubberScoring = 0;
    clearScoreCard(g);
    g.dealer = WEST;
    const struct {
        int declarer;
        const char* contract;
        int tricks;
    } hands[] = {{NORTH, "4S", 10}, {EAST, "2C", 8}, {SOUTH, "3NT", 8}, {WEST, "1NT", 7}};
    for (int deal = 1; deal <= 4; ++deal) {
        g.chicagoDeal = static_cast<i16>(deal);
        g.dealer = static_cast<i16>(nextSeat(g.dealer));
        play(hands[deal - 1].declarer, hands[deal - 1].contract, 0, hands[deal - 1].tricks);
        if (deal < 4) {
            EXPECT_EQ(g.teamWins[1] + g.teamWins[2], 0);
        }
    }
    // 420 for 4S; 90 for 2C; 3NT one down vulnerable on deal 3 (dealer South, option on): 100;
    // 1NT on deal 4, vulnerable: 40 + 50.
    EXPECT_EQ(g.teamWins[2], 1);
    EXPECT_EQ(g.teamWins[1], 0);
    ASSERT_EQ(rec.cardsShown.size(), 1u);
    const auto& shown = rec.cardsShown[0];
    EXPECT_EQ(shown[3], RULED_LINE);  // the line under the set's last row of totals
    EXPECT_EQ(shown[5], 0 + 100 + 90 + 90);
    EXPECT_EQ(shown[6], 420);
    EXPECT_EQ(shown[7], 0 + 100 + 90);
    EXPECT_EQ(shown[11], 0);  // row 6 holds the totals after the first hand
    EXPECT_EQ(shown[12], 420);
    // The card is kept, only the running totals start again.
    EXPECT_EQ(at(1, 1), 0);
    EXPECT_EQ(at(1, 2), 0);
    EXPECT_EQ(at(2, 1), RULED_LINE);
    EXPECT_EQ(at(3, 2), 420);
}

TEST_F(ScoringGame, EqualTotalsAtTheEndOfASetAreADraw) {
    g.rubberScoring = 0;
    clearScoreCard(g);
    for (int deal = 1; deal <= 4; ++deal) {
        g.chicagoDeal = static_cast<i16>(deal);
        play(deal % 2 ? NORTH : EAST, "2C", 0, 8);
    }
    EXPECT_EQ(g.teamWins[1] + g.teamWins[2], 0);
    ASSERT_FALSE(rec.messages.empty());
    EXPECT_EQ(rec.messages[0], "It is a draw!\r\n\r\n    Time to start\r\n    a new game.");
}

// ---- The headless tool's score ----

namespace {

struct ScoreRun {
    int status;
    std::string out;
};

ScoreRun runScore(const std::string& arguments) {
    const std::string command = std::string("'") + DUDUDU_AUTO + "' score " + arguments + " 2>&1";
    ScoreRun r{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) r.out += buffer;
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace

TEST(ScoreCommand, PrintsBothTeamsScoresUnderTheOptionsAndRefusesBadInput) {
    if (!std::filesystem::exists(DUDUDU_AUTO)) GTEST_SKIP() << "dududu-auto is not built";
    struct Case {
        const char* arguments;
        const char* output;
    } cases[] = {
        {"--contract 4S --declarer S --tricks 10", R"({"declaring":{"below":120,"above":0},"defending":{"below":0,"above":0}})"},
        {"--contract 6hxx --declarer E --tricks 13 --vulnerable ew",
         R"({"declaring":{"below":720,"above":1200},"defending":{"below":0,"above":0}})"},
        {"--contract 3NTX --declarer W --tricks 5 --scoring chicago --chicago-deal 2 --dealer N",
         R"({"declaring":{"below":0,"above":0},"defending":{"below":800,"above":0}})"},
        {"--contract 4S --declarer N --tricks 9 --deal 'N:AKQJ.AKQ.432.432 T987.JT9.JT9.JT9 6543.8765.AKQ.AK "
         "2.432.8765.Q8765'",
         R"({"declaring":{"below":0,"above":100},"defending":{"below":0,"above":50}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ScoreRun r = runScore(c.arguments);
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(r.out, std::string(c.output) + "\n");
    }
    for (const char* bad : {"--contract 8S --declarer N --tricks 10", "--contract 4S --declarer X --tricks 10",
                            "--contract 4S --declarer N", "--contract 4S --declarer N --tricks 14",
                            "--contract 4S --declarer N --tricks 10 --deal N:AKQ",
                            "--contract 4S --declarer N --tricks 10 --colour red",
                            "--contract 4S --declarer N --tricks 10 --scoring chicago --chicago-deal 3"}) {
        SCOPED_TRACE(bad);
        const ScoreRun r = runScore(bad);
        EXPECT_EQ(r.status, 2) << r.out;
        EXPECT_EQ(r.out.rfind("dududu-auto: ", 0), 0u) << r.out;
    }
}
