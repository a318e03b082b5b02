// Cards moving on the table: a face glides to its trick place as a short series of frames along
// a straight line, 20 ms each by the tick count; at the start of each hand the three hidden hands
// are dealt out from three small piles. Every frame lets the windows run, and a pending load,
// abort or main-menu request cuts the waits short (the card still ends on its place).
#pragma once

#include <QPoint>
#include <cstdint>
#include <vector>

namespace table {

class CardTable;

// Moves face n (1..52) from where it lies to the target (pixels) in `steps` steps: every second
// step gets a frame, so steps / 2 frames are shown; the face is hidden while they are.
void moveFace(CardTable& t, int cardNumber, QPoint target, int steps);

// The steps of a move: the user's card, and a card a computer plays from a hand lying face up.
int userMoveSteps(int cardSpeed);
int faceUpMoveSteps(int cardSpeed);

// The deal of the three hidden hands from their piles into their rows.
void dealAnimation(CardTable& t);

// The tick counts at which the frames of the last move were shown (for the timing figures).
const std::vector<std::uint32_t>& lastMoveFrameTicks(const CardTable& t);

}  // namespace table
