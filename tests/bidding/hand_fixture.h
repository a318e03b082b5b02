// Test deals written hand by hand: the hands given (spades.hearts.diamonds.clubs, as "AKQ2.J5.T83.9742")
// go to their seats and the cards left over are shared out among the other seats.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/game_state.h"

namespace bidding_fixture {

inline void dealHands(core::GameState& g, const std::map<int, std::string>& hands) {
    static const char* RANKS = "AKQJT98765432";
    bool used[5][15] = {};
    auto rankOf = [](char c) {
        const std::string r = "23456789TJQKA";
        return static_cast<int>(r.find(c)) + 2;
    };
    for (const auto& [seat, hand] : hands) {
        int suit = core::SPADES;
        int cards = 0;
        for (char c : hand) {
            if (c == '.') --suit;
            else used[suit][rankOf(c)] = true, ++cards;
        }
        ASSERT_EQ(cards, 13) << "the hand " << hand << " must hold 13 cards";
    }
    std::map<int, std::string> text = hands;
    std::string spare[5];  // leftover cards by suit, high to low
    for (int suit = core::SPADES; suit >= core::CLUBS; --suit)
        for (const char* r = RANKS; *r; ++r)
            if (!used[suit][rankOf(*r)]) spare[suit] += *r;
    // Share the leftovers out one card at a time, so no seat gets all the top cards.
    std::map<int, std::string> bySuit[5];
    int seat = 0;
    for (int suit = core::SPADES; suit >= core::CLUBS; --suit)
        for (char c : spare[suit]) {
            do {
                seat = seat % 4 + 1;
            } while (hands.count(seat) != 0 ||
                     [&] {
                         int n = 0;
                         for (int s = 1; s <= 4; ++s) n += static_cast<int>(bySuit[s][seat].size());
                         return n >= 13;
                     }());
            bySuit[suit][seat] += c;
        }
    for (int s = 1; s <= 4; ++s)
        if (hands.count(s) == 0)
            text[s] = bySuit[4][s] + "." + bySuit[3][s] + "." + bySuit[2][s] + "." + bySuit[1][s];
    const std::string deal = "W:" + text[1] + " " + text[2] + " " + text[3] + " " + text[4];
    const auto fault = core::dealFromText(g, deal);
    ASSERT_FALSE(fault.has_value()) << *fault << " in " << deal;
}

inline void dealHand(core::GameState& g, int seat, const std::string& hand) { dealHands(g, {{seat, hand}}); }

}  // namespace bidding_fixture
