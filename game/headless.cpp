#include "game/headless.h"

#include <array>
#include <bit>

#include "core/deal_text.h"
#include "core/encodings.h"

namespace game {

using namespace core;

namespace {

constexpr std::uint64_t FNV_PRIME = 1099511628211ull;

// FNV_PRIME to the powers 0..8 (modulo 2^64).
constexpr std::array<std::uint64_t, 9> FNV_PRIME_POWERS = [] {
    std::array<std::uint64_t, 9> p{1};
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * FNV_PRIME;
    return p;
}();

// FNV-1a over the value's eight bytes, lowest first. A zero byte leaves the hash as it is before
// the multiplication, so the high zero bytes of a small value (every value mixed in play) come to
// one multiplication by a power of the prime: the same hash, with fewer steps in a row.
void mix(Headless& h, std::uint64_t value) {
    const int bytes = (std::bit_width(value) + 7) / 8;
    for (int i = 0; i < bytes; ++i) {
        h.fingerprint ^= (value >> (8 * i)) & 0xff;
        h.fingerprint *= FNV_PRIME;
    }
    h.fingerprint *= FNV_PRIME_POWERS[8 - bytes];
}

void mixText(Headless& h, const std::string& s) {
    for (unsigned char c : s) {
        h.fingerprint ^= c;
        h.fingerprint *= FNV_PRIME;
    }
}

// Checks and counts the calls of the auction that just ended, in the order they were made.
void auctionEnded(GameState& g, Headless& h) {
    std::vector<std::pair<int, int>> made;  // (seat, call)
    int seat = g.dealer;
    for (int round = 1; round <= 6; ++round)
        for (int n = 0; n < 4; ++n, seat = nextSeat(seat)) {
            const int call = g.auction[round][seat];
            if (call == 0) continue;
            ++h.calls;
            if (!callIsLegal(made, seat, call)) ++h.illegalCalls;
            made.emplace_back(seat, call);
            mix(h, static_cast<std::uint64_t>(round * 10000 + seat * 2000 + call));
            if (h.onCall) h.onCall(round, seat, call);
        }
    if (g.contractBid == 0) ++h.passedOut;
    if (h.onAuctionDone) h.onAuctionDone();
}

// Counts the card and checks that it is held and follows suit.
void cardChosen(GameState& g, Headless& h, int seat, int slot) {
    ++h.cards;
    const bool held = slot >= 1 && slot <= 13 && g.handRank[slot][seat] != 0;
    if (!held) {
        ++h.illegalCards;
        return;
    }
    const int rank = g.handRank[slot][seat], suit = g.handSuit[slot][seat];
    bool leading = true;
    for (int s = 1; s <= 4; ++s)
        if (g.trickRank[g.trickNumber][s] != 0) leading = false;
    if (!leading && suit != g.ledSuit) {
        int ofLedSuit = 0;
        for (int sl = 1; sl <= 13; ++sl) ofLedSuit += (g.handRank[sl][seat] != 0) & (g.handSuit[sl][seat] == g.ledSuit);
        if (ofLedSuit != 0) ++h.illegalCards;
    }
    mix(h, static_cast<std::uint64_t>(g.trickNumber * 1000 + seat * 100 + rank * 5 + suit));
    if (h.onCard) h.onCard(g.trickNumber, seat, rank, suit);
}

// Sets South's picks for a call, as the bid controls do.
void pickCall(GameState& g, int call) {
    if (call == PASS) g.bidPickLevel = g.bidPickStrain = 900;
    else if (call == DOUBLE) g.bidPickLevel = g.bidPickStrain = 200;
    else if (call == REDOUBLE) g.bidPickLevel = g.bidPickStrain = 300;
    else {
        g.bidPickLevel = static_cast<i16>(levelOf(call));
        g.bidPickStrain = static_cast<i16>(strainOf(call));
    }
}

void pump(GameState& g, Headless& h) {
    // South's call: the next scripted call, else ask for the bidding hint once and take its call.
    if (h.bidEntryShown && g.bidPickLevel == 0) {
        if (h.bidAgainInRow > 1) {
            ++h.refusedSouthCalls;  // the suggestion was refused twice: pass rather than loop
            pickCall(g, PASS);
        } else if (h.southCallsUsed < h.southCalls.size()) {
            pickCall(g, h.southCalls[h.southCallsUsed++]);
        } else if (!h.bidHintAsked) {
            h.bidHintAsked = true;
            g.bidHintChecked = YES;
        } else if (g.bidHintChecked == 0) {
            pickCall(g, g.hintCall == 10 || g.hintCall == 0 ? PASS : g.hintCall);
        }
        return;
    }
    // The user's card: ask for the hint once, then pick the card it suggested.
    if (g.userSeatToPlay != 0 && g.pickedCard == 0) {
        if (g.playHintSlot == 0) {
            g.playHintChecked = 1;
        } else {
            const int slot = g.playHintSlot, seat = g.userSeatToPlay;
            g.pickedCard = static_cast<i16>(cardNumberOf(g.handRank[slot][seat], g.handSuit[slot][seat]));
        }
    }
}

}  // namespace

bool callIsLegal(const std::vector<std::pair<int, int>>& earlier, int seat, int call) {
    if (call == PASS) return true;
    int lastBid = 0, lastBidSeat = 0, lastNonPass = 0, lastNonPassSeat = 0;
    for (const auto& [s, c] : earlier) {
        if (isBid(c)) {
            lastBid = c;
            lastBidSeat = s;
        }
        if (c != PASS) {
            lastNonPass = c;
            lastNonPassSeat = s;
        }
    }
    const bool opponent = lastNonPassSeat != 0 && teamOf(lastNonPassSeat) != teamOf(seat);
    if (call == DOUBLE) return isBid(lastNonPass) && opponent;
    if (call == REDOUBLE) return lastNonPass == DOUBLE && opponent;
    (void)lastBidSeat;
    return isBid(call) && levelOf(call) >= 1 && levelOf(call) <= 7 && strainOf(call) >= 1 && strainOf(call) <= 5 &&
           call > lastBid;
}

void attachHeadless(GameState& g, Headless& h) {
    Frontend& f = g.frontend;
    f = Frontend{};
    f.pumpEvents = [&g, &h] { pump(g, h); };
    f.sleepMs = [&h](int ms) {
        h.clock += h.secondsPerSleep * ms / 10.0;
        h.ticks += static_cast<std::uint32_t>(ms);
        if (h.clock >= 86400) h.clock -= 86400;
    };
    f.secondsSinceMidnight = [&h] { return h.clock; };
    f.tickCount = [&h] { return h.ticks; };
    f.messageBox = [&h](const std::string& text, const std::string& title, Icon, Buttons buttons) {
        if (h.keepMessages) h.messages.push_back(title + ": " + text);
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    };
    if (h.keepMessages) f.showMessage = [&h](const std::string& text) { h.messages.push_back(text); };
    f.showBidEntry = [&h](bool, bool, const std::string& text) {
        h.bidAgainInRow = text == "bid again" ? h.bidAgainInRow + 1 : 0;
        h.bidEntryShown = true;
        h.bidHintAsked = false;
    };
    f.hideBidEntry = [&h] { h.bidEntryShown = false; };
    f.endOfHandWindow = [&g] { g.gameState = 0; };
    f.mainMenu = [&g](bool modal) {
        if (!modal) g.gameState = 0;  // leave the start-up menu with its start button at once
    };
    f.dealDone = [&g, &h] {
        ++h.deals;
        mixText(h, dealToText(g));
        mix(h, static_cast<std::uint64_t>(g.dealer));
    };
    f.auctionDone = [&g, &h] { auctionEnded(g, h); };
    f.cardChosen = [&g, &h](int seat, int slot) { cardChosen(g, h, seat, slot); };
    f.handScored = [&g, &h] {
        if (g.declarerTricks >= levelOf(g.contractBid) + 6) ++h.made;
        if (h.onHandScored) h.onHandScored();
    };
}

}  // namespace game
