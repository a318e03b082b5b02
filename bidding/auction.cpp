#include "bidding/auction.h"

#include <charconv>
#include <vector>

#include "bidding/cascade.h"
#include "bidding/explanations.h"
#include "bidding/rules.h"
#include "core/encodings.h"
#include "core/wait.h"

namespace bidding {

using core::GameState;

// ---------------------------------------------------------------- the auction model

CallAt previousCallWalk(const GameState& g, int target, int from, int round) {
    int seat = from;
    int n = round;
    for (int step = 0; step < 4 * 8; ++step) {
        if (seat == g.dealer) --n;
        if (n <= 0) return {};
        seat = core::previousSeat(seat);
        if (seat == target) return {g.auction[n][target], n};
    }
    return {};
}

int trickScoreOf(const GameState& g, int code) {
    if (!core::isBid(code)) return 0;
    const int level = core::levelOf(code);
    const int strain = core::strainOf(code);
    int score = strain <= core::DIAMONDS ? 20 * level : 30 * level;
    if (strain == core::NOTRUMPS) score += 10;
    if (g.doubleState == 1) score *= 2;
    if (g.doubleState == 2) score *= 4;
    return score;
}

bool adjustToGame(GameState& g, int seat, int partner, int round) {
    if (g.rubberScoring == 0) return false;
    const int original = g.auction[round][seat];
    if (!core::isBid(original) || seat == core::SOUTH || seat == g.staymanSeat) return false;
    if (g.staymanAsker != 0 && g.staymanAsker == partner) return false;
    const int partnersCall = previousCallAt(g, partner, seat, round).code;
    if (!core::isBid(partnersCall) || core::strainOf(original) != core::strainOf(partnersCall)) return false;
    if (core::levelOf(original) >= 6) return false;

    const int onCard = g.belowLineTotals[core::teamOf(seat)];
    auto value = [&](int code) { return trickScoreOf(g, code) + onCard; };
    if (value(original) <= 100) return false;

    int adjusted = original;
    if (g.contractBid == partnersCall && value(g.contractBid) >= 100) {
        adjusted = core::PASS;
    } else {
        for (int code = partnersCall + 10; code < original; code += 10) {
            if (code > g.contractBid && value(code) >= 100) {
                adjusted = code;
                break;
            }
        }
    }
    g.auction[round][seat] = static_cast<core::i16>(adjusted);
    return adjusted != original;
}

static int southsPreviousOwnCall(const GameState& g) {
    return g.auctionRound >= 2 ? g.auction[g.auctionRound - 1][core::SOUTH] : 0;
}

bool doubleLegal(const GameState& g) {
    if (g.doubleState != 0 || g.contractBid <= 10) return false;
    if (g.contractBid == previousCall(g, core::NORTH, core::SOUTH)) return false;
    return g.contractBid != southsPreviousOwnCall(g);
}

bool redoubleLegal(const GameState& g) {
    if (g.doubleState != 1 || g.contractBid <= 10) return false;
    return g.contractBid == previousCall(g, core::NORTH, core::SOUTH) || g.contractBid == southsPreviousOwnCall(g);
}

// ---------------------------------------------------------------- display texts

std::string levelText(int code) { return " " + std::to_string(core::levelOf(code)); }

std::string strainWord(const GameState& g, int code) {
    std::string word = g.strainNames[core::strainOf(code)];
    if (core::levelOf(code) == 1 && !word.empty()) word.pop_back();
    return word;
}

// Appends levelText, a space and strainWord ("2 hearts" after the space), in place.
static void appendBidWords(std::string& out, const GameState& g, int code) {
    char digits[12];
    out += ' ';
    out.append(digits, std::to_chars(digits, digits + sizeof digits, core::levelOf(code)).ptr);
    out += ' ';
    const std::string& word = g.strainNames[core::strainOf(code)];
    out.append(word, 0, core::levelOf(code) == 1 && !word.empty() ? word.size() - 1 : word.size());
}

std::string callCaption(const GameState& g, int code) {
    if (code == core::PASS) return "pass";
    if (code == core::DOUBLE) return "double";
    if (code == core::REDOUBLE) return "redouble";
    std::string caption;
    appendBidWords(caption, g, code);
    return caption;
}

std::string southCaption(const GameState& g, int code) {
    if (code == core::PASS) return "you pass";
    if (code == core::DOUBLE) return "you double";
    if (code == core::REDOUBLE) return "you redouble";
    std::string caption;
    caption.reserve(32);
    caption = "you bid";
    appendBidWords(caption, g, code);
    return caption;
}

std::string contractLine(const GameState& g, int seat, int code) {
    std::string line = g.playerNames[seat] + " bid";
    appendBidWords(line, g, code);
    return line + vulnerabilityText(g);
}

static std::string firstThree(const std::string& name) { return name.substr(0, 3); }

std::string vulnerabilityText(const GameState& g) {
    int mask = -1;  // bit 1 West-East, bit 2 North-South
    if (g.rubberScoring != 0) {
        mask = g.vulnerableTeams & 3;
    } else if (g.chicagoDeal == 1) {
        mask = 0;
    } else if (g.chicagoDeal == 4) {
        mask = 3;
    } else if (g.chicagoDeal == 2 || g.chicagoDeal == 3) {
        const int dealersTeam = core::teamOf(g.dealer);
        mask = g.chicagoDealerVulnerable != 0 ? dealersTeam : core::otherTeam(dealersTeam);
    }
    if (mask < 0) return "";
    if (mask == 0) return "\r\nneither team is vulnerable";
    if (mask == 3) return "\r\nboth teams are vulnerable";
    auto phrase = [&](int team) { return (mask & team) ? std::string(" are vulnerable") : std::string(" are not vulnerable"); };
    return "\r\n" + firstThree(g.playerNames[core::NORTH]) + " && " + firstThree(g.playerNames[core::SOUTH]) + phrase(2) +
           "\r\n" + firstThree(g.playerNames[core::WEST]) + " && " + firstThree(g.playerNames[core::EAST]) + phrase(1);
}

void announceCall(GameState& g, int seat, int code) {
    if (g.soundChoice == 0) return;
    if (g.soundChoice == 5 && seat == core::SOUTH) return;  // "All 3 Players" leaves South's calls silent
    if (!g.frontend.playClip) return;
    if (code == core::PASS) return g.frontend.playClip(18, seat);
    if (code == core::DOUBLE) return g.frontend.playClip(24, seat);
    if (code == core::REDOUBLE) return g.frontend.playClip(25, seat);
    const int level = core::levelOf(code);
    const int strain = core::strainOf(code);
    g.frontend.playClip(level, seat);
    g.frontend.playClip(level == 1 ? strain + 30 : strain + 10, seat);
}

// ---------------------------------------------------------------- recording and the end test

void recordCall(GameState& g, CallHistory& calls, int seat, int code) {
    if (core::isBid(code)) {
        g.earlierHigh = g.previousHigh;
        g.previousHigh = g.contractBid;
        g.contractBid = static_cast<core::i16>(code);
        g.declarer = static_cast<core::i16>(seat);
        g.doubleState = 0;
        if (g.opener == 0) {
            g.opener = static_cast<core::i16>(seat);
            g.responder = static_cast<core::i16>(core::partnerOf(seat));
            writeBiddingLogic(g, " - Opening Bid");
        }
    } else if (code == core::DOUBLE) {
        g.doubleState = 1;
    } else if (code == core::REDOUBLE) {
        g.doubleState = 2;
    }
    calls.push_back({seat, code});
}

static int passesAtEnd(const CallHistory& calls) {
    int passes = 0;
    for (auto it = calls.rbegin(); it != calls.rend() && it->code == core::PASS; ++it) ++passes;
    return passes;
}

// Declarer: the first seat of the side that made the last bid to name the contract's strain.
static int findDeclarer(const GameState& g, const CallHistory& calls) {
    int team = 0;
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (core::isBid(it->code)) {
            team = core::teamOf(it->seat);
            break;
        }
    const int strain = core::strainOf(g.contractBid);
    for (const CallRecord& c : calls)
        if (core::isBid(c.code) && core::teamOf(c.seat) == team && core::strainOf(c.code) == strain) return c.seat;
    return g.declarer;
}

AuctionEnd endTest(GameState& g, const CallHistory& calls) {
    const int passes = passesAtEnd(calls);
    if (passes >= 4 && g.contractBid <= 10) {
        g.contractBid = 0;
        return AuctionEnd::PassedOut;
    }
    if (passes >= 3 && g.contractBid > 10) {
        g.declarer = static_cast<core::i16>(findDeclarer(g, calls));
        g.declaringTeam = static_cast<core::i16>(core::teamOf(g.declarer));
        g.trumps = static_cast<core::i16>(core::strainOf(g.contractBid));
        return AuctionEnd::Contract;
    }
    return AuctionEnd::GoesOn;
}

void nextRound(GameState& g) {
    if (g.auctionRound < 6) {
        ++g.auctionRound;
        return;
    }
    for (int s = 1; s <= 4; ++s)
        if (g.auction[6][s] == g.contractBid) g.auction[5][s] = g.auction[6][s];
}

// ---------------------------------------------------------------- the driver

namespace {

// Waits until `k` x playDelay seconds have passed since the reference time (or the clock passed
// midnight); a pending request ends the wait.
void waitSinceReference(GameState& g, double reference, double k) {
    // The condition captures two references, so the std::function holds it without allocating.
    const struct { double reference, k; } span{reference, k};
    const auto passed = [&g, &span] {
        const double now = core::secondsSinceMidnight(g);
        return now < span.reference || now - span.reference >= span.k * g.playDelay;
    };
    // The wait asks the condition first: when the time has passed already it returns at once.
    if (passed()) return;
    core::waitUntil(g, passed);
}

void setCaption(GameState& g, int seat, const std::string& text) {
    if (g.frontend.setMessageLabel) g.frontend.setMessageLabel(seat, text);
}

void setContractLine(GameState& g, const std::string& text) {
    if (g.frontend.setContractLine) g.frontend.setContractLine(text);
}

// The captions cleared when a menu request ends the auction (out of line: the test below is asked
// twice a turn and is then a few reads).
[[gnu::noinline]] void clearCaptions(GameState& g) {
    for (int s = 1; s <= 4; ++s) setCaption(g, s, "");
}

// A pending request ends the auction undecided, before a turn and after each call. The loop
// restarts the auction after the main menu, so a menu request ends it at once too, with the
// captions cleared.
bool endsOnRequest(GameState& g) {
    if (g.loadRequested != 0 || g.abortRequested != 0) return true;
    if (g.menuRequested == 0) return false;
    clearCaptions(g);
    return true;
}

int pickedCall(const GameState& g) {
    if (g.bidPickLevel == 200 && g.bidPickStrain == 200) return core::DOUBLE;
    if (g.bidPickLevel == 300 && g.bidPickStrain == 300) return core::REDOUBLE;
    if (g.bidPickLevel == 900 && g.bidPickStrain == 900) return core::PASS;
    if (g.bidPickLevel >= 1 && g.bidPickLevel <= 7 && g.bidPickStrain >= 1 && g.bidPickStrain <= 5)
        return core::bidCode(g.bidPickLevel, g.bidPickStrain);
    return 0;  // a mixed pick (a level with "pass") is no call: entry starts again
}

// South's turn: shows the entry and polls the picks (running a hint when its item is checked)
// until a call above the contract arrives. Returns the call, or 0 when a request ended the wait.
int southsCall(GameState& g) {
    std::string text = "bid ?";
    for (;;) {
        g.bidPickLevel = 0;
        g.bidPickStrain = 0;
        if (g.frontend.showBidEntry) g.frontend.showBidEntry(doubleLegal(g), redoubleLegal(g), text);
        for (;;) {
            const bool arrived = core::waitUntil(g, [&] {
                return (g.bidPickLevel != 0 && g.bidPickStrain != 0) || g.bidHintChecked != 0;
            });
            if (!arrived) return 0;
            if (g.bidHintChecked != 0 && !(g.bidPickLevel != 0 && g.bidPickStrain != 0)) {
                g.bidHintChecked = 0;
                if (g.frontend.setHintCheck) g.frontend.setHintCheck(false);
                biddingHint(g);
                continue;
            }
            break;
        }
        if (g.frontend.hideBidEntry) g.frontend.hideBidEntry();
        const int code = pickedCall(g);
        const bool refused = code == 0 || (core::isBid(code) && (code <= g.contractBid || code <= 10)) ||
                             (code == core::DOUBLE && !doubleLegal(g)) ||
                             (code == core::REDOUBLE && !redoubleLegal(g));
        if (!refused) return code;
        text = "bid again";
    }
}

}  // namespace

int computerTurn(GameState& g, int seat, int round) {
    chooseComputerCall(g, seat);
    // The driver's corrections of a computer call.
    if (adjustToGame(g, seat, core::partnerOf(seat), round))
        writeBiddingLogic(g, " - however the game will be won with a lower bid than this, so the bid is adjusted.");
    const int corrected = staymanRules(g, seat, 3);
    if (corrected != 0) {
        g.auction[round][seat] = static_cast<core::i16>(corrected);
        writeBiddingLogic(g, g.bidSentence);
    }
    return g.auction[round][seat];
}

void clearAuctionState(GameState& g) {
    g.auctionRound = 0;
    g.doubleState = 0;
    g.opener = 0;
    g.responder = 0;
    g.declarer = 0;
    g.previousHigh = 10;
    g.earlierHigh = 10;
    g.callPosition = 0;
}

void runAuction(GameState& g, int& bidder) {
    // Start of the auction.
    clearAuctionState(g);
    g.bidPickLevel = 0;
    g.bidPickStrain = 0;
    writeBiddingLogic(g, "clear");
    if (g.alwaysShowBiddingLogic != 0) g.showBidExplanation = core::YES;
    if (g.showBidExplanation != 0 && g.frontend.showBook) g.frontend.showBook(true);
    g.bidHintChecked = 0;
    if (g.frontend.setHintCheck) g.frontend.setHintCheck(false);
    g.dealer = core::nextSeat(g.dealer);
    if (g.frontend.setContractLine) setContractLine(g, vulnerabilityText(g));
    if (g.frontend.showAuctionTable) g.frontend.showAuctionTable();
    g.contractBid = 10;
    int seat = core::previousSeat(g.dealer);
    double reference = core::secondsSinceMidnight(g);
    CallHistory calls;
    calls.reserve(32);
    std::string heading;  // the seat's name before its call in the book, in one buffer for the auction

    for (;;) {
        seat = core::nextSeat(seat);
        bidder = seat;
        g.callPosition = static_cast<core::i16>(g.callPosition % 4 + 1);
        heading.assign(calls.empty() ? "" : "\r\n\r\n");
        heading += g.playerNames[seat];
        heading += " -  ";
        writeBiddingLogic(g, heading);
        waitSinceReference(g, reference, 0.7);
        if (endsOnRequest(g)) return;
        if (seat == g.dealer) nextRound(g);
        reference = core::secondsSinceMidnight(g);
        if (seat == g.dealer && g.auctionRound == 1) reference -= g.playDelay;

        const int round = g.auctionRound;
        if (seat != core::SOUTH) {
            computerTurn(g, seat, round);
        } else {
            const int code = southsCall(g);
            if (code != 0) {
                g.auction[round][core::SOUTH] = static_cast<core::i16>(code);
                const std::string caption = southCaption(g, code);
                setCaption(g, core::SOUTH, caption);
                writeBiddingLogic(g, caption);
                reference = core::secondsSinceMidnight(g) - g.playDelay;
            }
        }
        if (endsOnRequest(g)) return;

        // Record.
        const int code = g.auction[round][seat];
        recordCall(g, calls, seat, code);
        if (g.frontend.callMade) g.frontend.callMade(seat, round, code);

        // Display and announce (the texts are made only for a table that shows them).
        if (seat != core::SOUTH && g.frontend.setMessageLabel) setCaption(g, seat, callCaption(g, code));
        if (core::isBid(code) && g.frontend.setContractLine) setContractLine(g, contractLine(g, seat, code));
        announceCall(g, seat, code);

        // End test.
        const AuctionEnd end = endTest(g, calls);
        if (end == AuctionEnd::PassedOut) {
            core::showMessage(g, "Everybody Passed\r\n\r\n ....................\r\n\r\n         Let's deal again");
            writeBiddingLogic(g, "clear");
            return;
        }
        if (end == AuctionEnd::Contract) return;
        if (passesAtEnd(calls) < 3) {
            setCaption(g, core::nextSeat(seat), "");
            core::waitSeconds(g, 0.2);
        }
        waitSinceReference(g, reference, 1.7);
    }
}

}  // namespace bidding
