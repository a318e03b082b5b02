// The seam between the game and its windows. main() fills these slots with the real windows,
// dududu-auto with instant answers and a clock that jumps, tests with scripted answers.
// Slots are named after what the game wants, not after any toolkit. An empty slot does nothing
// (and answers 0 / an empty text).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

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
    std::function<void(int seat, const std::string& text)> setMessageLabel;  // labels 1..4; 3 is the status line

    // ---- Windows around the game ----
    std::function<void()> splash;
    std::function<void(bool modal)> mainMenu;
    std::function<void()> endOfHandWindow;            // sets gameState to 0, or 3 then 4 for review
    std::function<std::string()> askSaveName;         // name for a saved game; empty = cancelled
    std::function<std::string()> chooseLoadFile;      // path of a saved game to load; empty = cancelled

    // ---- Sound ----
    std::function<void(int from, int to)> playClip;

    // ---- Bidding ----
    // (slots the auction driver needs from the table go here)

    // ---- Play ----
    // (slots the play driver needs from the table go here)
};

}  // namespace core
