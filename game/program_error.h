// An unexpected error of the program: its number, description, and where it happened (the routine
// and the step label inside it). Shown as "error N (description) at line L of routine".
#pragma once

#include <stdexcept>
#include <string>

namespace game {

struct ProgramError : std::runtime_error {
    int number;
    std::string description;
    std::string routine;
    int label;

    ProgramError(int number, std::string description, std::string routine = "", int label = 0)
        : std::runtime_error(description), number(number), description(std::move(description)),
          routine(std::move(routine)), label(label) {}

    std::string text() const {
        return "error " + std::to_string(number) + " (" + description + ") at line " + std::to_string(label) +
               " of " + routine;
    }
};

// Numbers the program gives to failures it did not raise itself.
constexpr int ERROR_INTERNAL = 51;       // "Internal error"
constexpr int ERROR_OUT_OF_MEMORY = 7;   // "Out of memory"
constexpr int ERROR_SUBSCRIPT = 9;       // "Subscript out of range"
constexpr int ERROR_PICTURE = 50003;     // a picture that could not be shown: ignored by the loop

// Thrown by the windows (from inside a wait) when the user closes the program: the loop unwinds
// back to main() and ends cleanly.
struct EndProgram {};

}  // namespace game
