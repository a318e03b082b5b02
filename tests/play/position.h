// A deal at the table partway through the play, brought there by the same trick bookkeeping the
// game loop uses, so that the void knowledge and the counts are those a seat really has when a card
// family is asked for a card.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/game_state.h"
#include "core/knowledge.h"
#include "core/trick_rules.h"
#include "play/declarer_notrump_leads.h"
#include "play/rules.h"

namespace playtest {

struct Position {
    core::GameState g;
    bool finished = false;  // the thirteenth trick is complete

    // The hands after the first may carry their seat letter for the reader ("N:... E:... S:... W:...",
    // clockwise); the deal text itself names only the first seat.
    static std::string dealText(const std::string& deal) {
        std::istringstream in(deal);
        std::string text;
        for (std::string hand; in >> hand;) {
            if (!text.empty() && hand.size() > 1 && hand[1] == ':') hand = hand.substr(2);
            text += (text.empty() ? "" : " ") + hand;
        }
        return text;
    }

    // Contract as "4S" or "3NT", declarer as a seat letter.
    Position(const std::string& deal, const std::string& contract, char declarer) {
        if (auto fault = core::dealFromText(g, dealText(deal))) ADD_FAILURE() << *fault;
        g.contractBid = static_cast<core::i16>(core::parseCall(contract));
        g.trumps = static_cast<core::i16>(core::strainOf(g.contractBid));
        g.declarer = static_cast<core::i16>(core::seatFromLetter(declarer));
        g.dummy = static_cast<core::i16>(core::partnerOf(g.declarer));
        g.declaringTeam = static_cast<core::i16>(core::teamOf(g.declarer));
        g.leader = static_cast<core::i16>(core::nextSeat(g.declarer));
        g.trickNumber = 1;
        g.trickLeader[1] = g.leader;
        g.gameState = 0;
        core::clearKnowledge(g);
        core::startOfPlay(g);
    }

    int cardsInTrick() const {
        int n = 0;
        for (int s = 1; s <= 4; ++s)
            if (g.trickRank[g.trickNumber][s] != 0) ++n;
        return n;
    }

    // The seat whose turn it is.
    int toPlay() const {
        int seat = g.leader;
        for (int i = 0; i < cardsInTrick(); ++i) seat = core::nextSeat(seat);
        return seat;
    }

    int slotOf(int seat, const std::string& card) const {
        int rank = 0, suit = 0;
        if (!core::parseCard(card, rank, suit)) return 0;
        for (int slot = 1; slot <= 13; ++slot)
            if (g.handRank[slot][seat] == rank && g.handSuit[slot][seat] == suit) return slot;
        return 0;
    }

    // The seats to play put down these cards ("SA S2 S5 S3 HK ..."), trick after trick.
    Position& play(const std::string& cards) {
        std::istringstream in(cards);
        for (std::string card; in >> card;) {
            const int seat = toPlay(), position = cardsInTrick() + 1;
            const int slot = slotOf(seat, card);
            if (slot == 0) {
                ADD_FAILURE() << core::seatLetter(seat) << " does not hold " << card;
                return *this;
            }
            // In no trumps the game loop records the side's long suits just before dummy's first card.
            if (g.trickNumber == 1 && seat == g.dummy && g.trumps == core::NOTRUMPS) {
                core::suitCounts(g, seat);
                play::recordLongSuits(g, seat);
            }
            core::recordCard(g, seat, slot, position);
            core::afterCard(g, seat, position);
            if (position == 4) {
                core::endOfTrick(g);
                if (g.trickNumber == 13) {
                    finished = true;
                    return *this;
                }
                ++g.trickNumber;
                g.trickLeader[g.trickNumber] = g.leader;
                g.finesseForPartner = 0;
            }
        }
        return *this;
    }

    // Both opponents of the declaring side shown out of trumps, as the bookkeeping records it.
    void opponentsOutOfTrumps(bool known) {
        for (int opp : {core::nextSeat(g.declarer), core::previousSeat(g.declarer)})
            for (int viewer : {static_cast<int>(g.declarer), static_cast<int>(g.dummy)}) {
                g.believedVoid[g.trumps][opp][viewer] = 1;
                if (known) g.knownVoid[g.trumps][opp][viewer] = 1;
            }
    }

    // The turn of the seat to play, with the counts refreshed as the driver does before a decision.
    play::Turn turn() {
        play::Turn t = play::turnOf(g, toPlay(), cardsInTrick() + 1);
        core::beforeCard(g, t.seat);
        g.keepChoice = false;
        g.dummyNextOpenerChose = false;
        g.explanation.clear();
        core::suitCounts(g, t.seat);
        return t;
    }

    // The card the family picks for the seat to play, as text ("SK"); "none" for no choice.
    std::string decide(int (*family)(core::GameState&, const play::Turn&)) {
        const play::Turn t = turn();
        const int slot = family(g, t);
        if (slot < 1 || slot > 13 || g.handRank[slot][t.seat] == 0) return "none";
        return core::cardText(g.handRank[slot][t.seat], g.handSuit[slot][t.seat]);
    }
};

}  // namespace playtest
