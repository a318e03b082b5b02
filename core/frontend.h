// The seam between the game and its windows. main() fills these slots with the real windows,
// dududu-auto with instant answers and a clock that jumps, tests with scripted answers.
// Slots are named after what the game wants, not after any toolkit. An empty slot does nothing
// (and answers 0 / an empty text).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace core {

// Icons and buttons of a message box.
enum class Icon { None, Information, Warning, Error, Question };
enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

struct Frontend {
    // ---- Waiting ----
    std::function<void()> pumpEvents;                 // let pending window events run
    std::function<void(int ms)> sleepMs;              // sleep
    std::function<double()> secondsSinceMidnight;     // the clock
    std::function<std::uint32_t()> tickCount;         // milliseconds, for animation frames
    std::function<void()> orientationWatch;           // returns at once unless the screen was turned

    // ---- Messages ----
    // A message box with a title, an icon and buttons; returns the button pressed.
    std::function<Answer(const std::string& text, const std::string& title, Icon, Buttons)> messageBox;
    // The message scroll: a text shown modally until the user clicks OK.
    std::function<void(const std::string& text)> showMessage;

    // ---- Table ----
    std::function<void(int mode, int adjustment)> refreshTable;
    // Move a card of a seat (given by its hand slot, or 0 with a CardNumber) to a point in pixels.
    std::function<void(int seat, int cardNumber, int x, int y, int speed)> moveCard;
    std::function<void(int seat, int trickPlus20)> exposeDummy;
    std::function<void(int seat, const std::string& text)> setMessageLabel;  // a seat's message; South's is the status line
    std::function<void(int winner)> gatherTrick;      // move the four played cards off the table
    std::function<void()> showTable;                  // show the card table and prepare the card pictures
    std::function<void(bool waitForClick)> showScoreCard;
    std::function<void()> hideScoreCard;              // hide and clear the score-card panel
    std::function<void()> clearBidBoxes;              // empty the four seats' bid boxes and the bidding label

    // ---- Windows around the game ----
    std::function<void()> splash;
    std::function<void(bool modal)> mainMenu;
    std::function<void()> endOfHandWindow;            // sets gameState to 0, or 3 then 4 for review
    std::function<std::string()> askSaveName;         // name for a saved game; empty = cancelled
    std::function<std::string()> chooseLoadFile;      // path of a saved game to load; empty = cancelled

    // ---- Sound ----
    std::function<void(int from, int to)> playClip;

    // ---- Screen ----
    // The screen's size in pixels as it is now; {0, 0} when it cannot be read.
    std::function<std::pair<int, int>()> screenPixels;

    // ---- What the game loop tells the table (the headless tool also counts and checks them) ----
    std::function<void()> dealDone;                   // a new deal is in the hands
    std::function<void()> auctionDone;                // the auction has ended (contract or passed out)
    std::function<void(int seat, int round, int call)> callMade;  // a call has been recorded
    std::function<void(int seat, int slot)> cardChosen;  // a card is about to be played from the slot
    std::function<void()> handScored;                 // the hand has been scored on the card

    // ---- Bidding ----
    // (slots the auction driver needs from the table go here)
    std::function<void(const std::string& text)> writeBook;    // append to the Bidding Logic book; "clear" empties it
    std::function<void(bool visible)> showBook;                 // show or hide the book in front of the table
    std::function<void(const std::string& text)> setContractLine;  // the caption above the bids
    std::function<void()> showAuctionTable;                     // draw South's hand and the bid panels
    // Show South's bid entry in the chosen style; `text` is the list's text ("bid ?" or "bid again").
    std::function<void(bool doubleLegal, bool redoubleLegal, const std::string& text)> showBidEntry;
    std::function<void()> hideBidEntry;                         // the entry is over (the picks are complete)
    std::function<void(bool checked)> setHintCheck;             // the "Give me a Bidding Hint" item's check mark

    // ---- Play ----
    // (slots the play driver needs from the table go here)
    std::function<void()> uncheckPlayHint;  // clear the check mark of the card-playing hint menu item
};

}  // namespace core
