// "Review CARDS played" and "Review LAST TRICK played": the tricks laid out again one after
// another on their places, with the replay panel's slider (how long a trick stays), "Stop",
// "Forward" and "Reverse one trick". The table is put back as it was afterwards.
#pragma once

#include <string>

#include "core/game_state.h"

namespace table {

class CardTable;

// The three-line message shown when no card has been played yet.
extern const char* const NO_CARDS_PLAYED;

// True before the first card of the hand (the auction, or the main menu at start-up).
bool noCardPlayedYet(const core::GameState& g);

// ---- The panel's arithmetic ----

// replaySpeed has this added while the replay is stopped.
constexpr double REPLAY_STOPPED = 10000;
// The slider (-20 .. 100) for a speed in seconds, and the speed a slider value gives (12.1 .. 0.1).
int replaySliderValue(double seconds);
double replaySpeedOf(int sliderValue);
bool replayStopped(const core::GameState& g);
// "Stop": holds the trick on the table (unless already stopped).
void stopReplay(core::GameState& g);
// "Forward": goes on, and forgets any step back not yet made.
void forwardReplay(core::GameState& g);
// "Reverse one trick": one trick further back.
void reverseOneTrick(core::GameState& g);
// The trick shown after `shown`, with replayBackSteps `backSteps` (0 or negative): the next one,
// or the one that many tricks before, never before trick 1.
int trickAfter(int shown, int backSteps);

// ---- The replay ----

// Connects the panel's slider and buttons to the record (once, when the table is made).
void wireReplayPanel(CardTable& t);
// Replays every trick (lastTrickOnly false) or the last trick and the current one.
void replayTricks(CardTable& t, bool lastTrickOnly);

}  // namespace table
