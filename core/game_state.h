// The one game record. Every subsystem reads and writes these fields directly; the program holds
// exactly one, tests and benchmarks make as many as they like. Shapes and index bases follow the
// record's own definition: index 0 is wasted where the first used index is 1.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "core/card_sight.h"
#include "core/frontend.h"

namespace core {

using i16 = std::int16_t;

template <std::size_t A, std::size_t B>
using Table2 = std::array<std::array<i16, B>, A>;
template <std::size_t A, std::size_t B, std::size_t C>
using Table3 = std::array<std::array<std::array<i16, C>, B>, A>;

// Yes/no flags hold -1 for yes and 0 for no unless a field is marked 0/1.
constexpr i16 YES = -1;
constexpr i16 NO = 0;

struct GameState {
    // ---- Hands and play ----
    Table2<14, 6> handRank{};    // [slot 1..13][seat 1..4]; 0 once played
    Table2<14, 6> handSuit{};    // suit, or the played-card code rank*10+suit once played
    Table2<14, 5> trickSuit{};   // [trick 1..13][seat 1..4]
    Table2<14, 5> trickRank{};   // 0 = not played yet
    std::array<i16, 14> trickLeader{};  // [trick 1..13]
    i16 trickNumber = 1;
    i16 leader = 0;
    i16 ledSuit = 0;
    i16 declarerTricks = 0;
    i16 pickedCard = 0;   // CardNumber picked on the table, 0 = none
    i16 pickLocked = 0;   // 0/1
    i16 dummyHidden = YES;

    // ---- Auction and contract ----
    Table2<7, 5> auction{};  // [round 1..6][seat 1..4] BidCode
    i16 auctionRound = 0;
    i16 dealer = 0;
    i16 contractBid = 10;
    i16 trumps = 0;
    i16 declarer = 0;
    i16 dummy = 0;
    i16 declaringTeam = 0;
    i16 doubleState = 0;
    i16 opener = 0;
    i16 responder = 0;
    i16 declarerVulnerable = 0;  // 0/1

    // ---- Scoring ----
    std::array<i16, 41> scoreCard{};  // cells 1..40; 999 marks a ruled line
    std::string scoreCardSnapshot;    // 80 characters, two per cell
    std::array<i16, 3> belowLineTotals{};
    std::array<i16, 3> teamWins{};
    std::array<i16, 3> spareTotals{};
    i16 chicagoDeal = 0;
    i16 vulnerableTeams = 0;

    // ---- Names ----
    std::array<std::string, 7> strainNames{"", "clubs", "diamonds", "hearts", "spades", "no trumps", "pass"};
    std::array<std::string, 5> playerNames{"", "WEST", "NORTH", "EAST", "You"};

    // ---- Settings (the set-up file) ----
    i16 handLayout = 1;
    i16 cardSpeed = 13;
    i16 soundChoice = 2;
    std::int32_t tableColour = 8585087;
    double playDelay = 1.25;
    i16 aceConvention = 0;
    i16 biddingSystem = 0;
    i16 partnerStyle = 1;
    i16 honourOptions = 7;
    i16 playOptions = 0;
    i16 rubberScoring = 1;
    i16 showScoreCard = YES;
    i16 stayman = 0;
    i16 showToolTips = YES;
    i16 chicagoDealerVulnerable = 1;
    i16 texture = 4;
    i16 oppositionStyle = 2;
    i16 cardSize = 1;
    i16 dealSkew = 8;
    i16 allowBidHint = 1;
    i16 allowPlayHint = 1;
    i16 showAllHands = 0;
    i16 alwaysShowBiddingLogic = 0;
    i16 skewBias = 0;
    std::array<i16, 5> spareSettings{};  // items 31, 33, 34, 35 of the set-up file, written as 0

    // ---- Program phase and requests ----
    i16 gameState = 5;
    i16 menuRequested = 0;
    i16 loadRequested = 0;
    i16 abortRequested = 0;
    std::string savedGameImage;  // a saved-game record in memory; loaded instead of a file when not empty
    i16 restarted = 0;
    i16 orientationDeclined = 0;
    i16 portrait = 0;
    double replaySpeed = 2.1;  // seconds a replayed trick stays; 10000 more while the replay is stopped
    i16 replayBackSteps = 0;   // 0, or a negative count of tricks the replay is to step back
    i16 userSeatToPlay = 0;   // the seat whose card the loop is waiting for from the user, 0 = none
    i16 playHintSlot = 0;     // slot suggested by the last card-playing hint

    // ---- Paths and screen ----
    std::string appFolder;      // with a trailing '/'
    std::string userFolder;     // with a trailing '/'
    std::string setupFilePath;  // userFolder + "scores.vaz"; empty when no user folder can be used
    std::shared_ptr<const int> userFolderLock;  // the lock file held while this copy of the game runs
    std::int32_t screenWidth = 9600;   // twips
    std::int32_t screenHeight = 7200;  // twips
    double scaleX = 1, scaleY = 1, fontScale = 1;
    std::int32_t wideScreenShift = 0;

    // ---- Dealing work data ----
    std::array<i16, 143> deck{};
    std::array<i16, 5> suitSkew{};
    std::array<i16, 5> highCardSkew{};
    std::array<i16, 5> suitCount{};
    i16 leadingSuit = 0;

    // ---- Play knowledge (kept after every card by the trick bookkeeping) ----
    Table3<6, 5, 5> knownVoid{};     // [strain 1..5][seat 1..4][viewer 0..4]
    Table3<6, 5, 5> believedVoid{};
    std::array<i16, 6> suitLed{};
    std::array<i16, 5> firstLeadSuit{};
    i16 trumpStage = 0;
    i16 finesseForPartner = 0;
    i16 finesseMark = 0;
    bool keepChoice = false;
    i16 winningRank = 0;   // card winning the current trick so far
    i16 winningSuit = 0;

    // Per-suit counts of the deciding seat, refreshed before every decision [suit 1..4].
    std::array<i16, 6> myLength{}, partnerLength{};
    std::array<i16, 6> myLosers{}, myLosers2{}, partnerLosers{}, partnerLosers2{};
    std::array<i16, 6> myLosersOwn{}, myLosers2Own{}, partnerLosersOwn{}, partnerLosers2Own{};

    // The cards as they lie while the card-play driver decides a card (empty otherwise): the
    // outstanding-card queries read it instead of the trick tables. Never kept past the decision.
    DecisionSight decisionSight;

    // ---- Card-play engine's hand-long memory ----
    i16 longSuit1 = 0, longSuit2 = 0;
    std::string explanation;  // lines joined by "\r\n"; shown only for a hint
    // ---- Play driver ----
    i16 playHintChecked = 0;           // the table's menu item "Give me a Carding Playing Hint" (0/1)
    bool dummyNextOpenerChose = false; // set by second hand's dummy-next opener when it chose the card
    long illegalChoiceFallbacks = 0;   // a rule chose a card that does not follow suit; replaced
    long emptyChoiceFallbacks = 0;     // a rule family chose nothing (or an empty slot); replaced
    std::string illegalChoiceRule;     // explanation of the last choice that had to be replaced
    // ---- Expert card play (kept in a settings file of its own beside the set-up file) ----
    i16 expertCardPlay = 0;            // computer card play: 0 by the rules, 1 expert
    i16 expertLayouts = 48;            // layouts the expert weighs for each card
    // ---- end of expert card play ----

    // ---- Bidding engine's own memory ----
    // (fields the bidding engine keeps across calls of one auction go here)
    std::string bidSentence;  // the sentence of the rule that chose the last call
    std::string bidLines;     // its line form when the rule gave one itself; empty = made from bidSentence
    i16 callPosition = 0;     // 1..4: place of the current turn within its round, the dealer's turn being 1
    i16 previousHigh = 10;    // contractBid before the latest bid
    i16 earlierHigh = 10;     // contractBid before that
    i16 staymanAsker = 0;     // seat whose Stayman ask waits for its continuation; 0 = none
    i16 staymanSeat = 0;      // seat that made the last Stayman ask in this auction; 0 = none
    i16 blackwoodStrain = 0;  // agreed strain of a pending Blackwood ask; kept across deals
    i16 culbertsonStrain = 0; // agreed strain of a pending Culbertson ask; kept across deals
    std::string bookLog;      // all text written to the Bidding Logic book since it was last cleared
    bool hintRun = false;     // the cascade is choosing South's call for a bidding hint
    i16 hintCall = 0;         // the call suggested by the last bidding hint
    // South's bid entry: written by the bid controls, polled by the auction driver.
    i16 bidPickLevel = 0;     // 0 none yet; 1..7; 900 pass; 200 double; 300 redouble
    i16 bidPickStrain = 0;    // 0 none yet; 1..5; 900, 200, 300 as above
    i16 bidHintChecked = 0;   // the "Give me a Bidding Hint" item's check mark (-1 checked)
    i16 showBidExplanation = 0;  // the "Show the Bid Explanation" item's check mark (-1 checked)

    // ---- Table and review ----
    // (fields the windows keep in the record go here)
    i16 endWindowStyle = 0;    // 0..1000, drawn at the end of each hand: the look of the end-of-hand window
    i16 endWindowOpening = 0;  // 0..1000: how it opens
    std::int32_t scrollLeft = 0;  // the message scroll's last dragged-to position in twips (0, 0 = none)
    std::int32_t scrollTop = 0;
    // Where each phrase lies in its voice's recording: [voice 1..3][phrase 1..40][0 start, 1 end],
    // milliseconds from the start of the recording; 0, 0 = no such phrase. Filled at start-up.
    std::array<std::array<std::array<std::int32_t, 2>, 41>, 4> clipBounds{};

    // ---- Outside world ----
    Frontend frontend;          // the windows, or instant answers when headless
    std::mt19937_64 rng{12345}; // the uniform generator; seeded from the clock at start-up
};

// A uniform number in [0, 1), the same sequence for the same seed on any machine.
inline double rnd(GameState& g) { return static_cast<double>(g.rng() >> 11) * 0x1.0p-53; }
void seedFromClock(GameState& g);

}  // namespace core
