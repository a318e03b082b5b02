// Picking a card on the table: a click, a drop, F1 ... F12 and "=" for South's slots, Escape for
// the obvious card. The table only sets pickedCard; the game loop checks and plays it.
#pragma once

#include "core/game_state.h"

class QKeyEvent;

namespace table {

class CardTable;

// Gives the 52 faces their click, button-release and drop handlers.
void wireCardPicks(CardTable& t);

// A click on face n (1..52): the pick, unless the loop is busy with one or the button release
// belonged to the review menu.
void cardClicked(CardTable& t, int cardNumber);
// Something dropped on face n.
void cardDropped(CardTable& t, int cardNumber);

// The card of South's slot 1..13 (0 when the slot is empty).
int southSlotCard(const core::GameState& g, int slot);
// The card Escape plays: South's only card of the suit led, or the highest (leading) or lowest
// (following) card of a hand of one suit; 0 when there is none.
int obviousCard(const core::GameState& g);

// The table window's key release; true when the key was used.
bool keyReleased(CardTable& t, QKeyEvent* e);

}  // namespace table
