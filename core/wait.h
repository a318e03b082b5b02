// The one way the game waits: a polling loop that keeps the windows alive, ends on its own
// condition, on a pending load, abort or main-menu request, and for timed waits on time or midnight.
#pragma once

#include <functional>

#include "core/game_state.h"

namespace core {

// Order of the steps inside one turn of a wait loop.
enum class WaitOrder {
    EventsWatchSleep,   // events, orientation watch, sleep (the usual order; after a computer's card)
    EventsSleepWatch,   // events, sleep, orientation watch (after a trick and after a hand)
    EventsSleep,        // no orientation watch (the main menu at start-up)
    EventsOnly,         // only pump events (the review of a finished hand)
};

bool requestPending(const GameState& g);

// Wait until cond() holds or a request is pending. Returns true when cond() ended the wait.
bool waitUntil(GameState& g, const std::function<bool()>& cond, WaitOrder order = WaitOrder::EventsWatchSleep);

// Wait k x playDelay seconds (measured as seconds since midnight); ends early on a request or at midnight.
void waitDelay(GameState& g, double k, WaitOrder order = WaitOrder::EventsWatchSleep);

// Wait a number of seconds with the same end conditions as waitDelay.
void waitSeconds(GameState& g, double seconds, WaitOrder order = WaitOrder::EventsWatchSleep);

// Shortcuts for the slots, so that an empty slot does nothing.
void pumpEvents(GameState& g);
void sleepMs(GameState& g, int ms);
double secondsSinceMidnight(GameState& g);
Answer messageBox(GameState& g, const std::string& text, const std::string& title, Icon icon,
                  Buttons buttons = Buttons::Ok);
void showMessage(GameState& g, const std::string& text);

}  // namespace core
