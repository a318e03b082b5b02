// Screen arithmetic: the screen size (or the size forced with "RESOLUTION" on the command line),
// the scale factors every window applies to a design of 640 x 480 pixels at 15 twips per pixel,
// the screen class of the card set, and the test for a turn of the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace core {

constexpr double TWIPS_PER_PIXEL = 15.0;

// ---- The game loop's entry points ----

// Start-up step 4: screenWidth and screenHeight in twips, from a forced size on the command line or
// else from the screen (frontend.screenPixels; the record's values stay when it cannot be read).
void readScreenSize(GameState& g, const std::vector<std::string>& commandLine);

// Start-up step 6: scaleX, scaleY, fontScale and portrait from screenWidth and screenHeight.
void computeScale(GameState& g);

// ---- Pure arithmetic ----

struct ScreenTwips {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const ScreenTwips&) const = default;
};

// The command line as one upper-cased text, arguments joined by blanks.
std::string commandLineText(const std::vector<std::string>& commandLine);

// True when the command line forces the size ("RESOLUTION" in any letter case).
bool resolutionForced(const std::string& commandLine);

// The forced width and height in pixels ("/RESOLUTION1024x768", blanks allowed before each number);
// nullopt when there is none or when it does not give two positive sizes.
struct Pixels {
    int width = 0;
    int height = 0;
    bool operator==(const Pixels&) const = default;
};
std::optional<Pixels> forcedResolution(const std::string& commandLine);

// The screen size in twips: forced, or the screen's own size in pixels.
ScreenTwips readScreenSize(const std::string& commandLine, Pixels screen, double twipsPerPixelX = TWIPS_PER_PIXEL,
                           double twipsPerPixelY = TWIPS_PER_PIXEL);

struct Scale {
    double scaleX = 1, scaleY = 1, fontScale = 1;
    i16 portrait = 0;
};
Scale computeScale(std::int32_t screenWidth, std::int32_t screenHeight, double twipsPerPixelX = TWIPS_PER_PIXEL,
                   double twipsPerPixelY = TWIPS_PER_PIXEL);

// The reference size of the card set for a screen of w x h pixels, and the upward shift (pixels)
// of the table's lower controls on wide screens.
struct ScreenClass {
    int width = 640;
    int height = 480;
    int shift = 0;
    bool operator==(const ScreenClass&) const = default;
};
ScreenClass screenClass(int widthPixels, int heightPixels);

// True when a screen that was savedWidth x savedHeight is now current width x height turned the
// other way (landscape to portrait or back). A current size of 0 never counts as turned.
bool orientationChanged(std::int32_t savedWidth, std::int32_t savedHeight, std::int32_t currentWidth,
                        std::int32_t currentHeight);

// The watch's decision for the current screen size (twips): true when the user must be asked
// whether to restart; keeps orientationDeclined as the watch requires.
bool orientationQuestionDue(GameState& g, const std::string& commandLine, std::int32_t currentWidth,
                            std::int32_t currentHeight);

// Asks the question; on Cancel remembers the answer, on OK saves the hand as the temporary game.
// Returns true when the program is to restart in the new shape.
bool askOrientationRestart(GameState& g);

}  // namespace core
