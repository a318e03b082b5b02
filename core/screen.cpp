#include "core/screen.h"

#include <cctype>
#include <cmath>

#include "core/saved_game.h"
#include "core/wait.h"

namespace core {

namespace {

constexpr double LARGEST_FORCED_PIXELS = 100000;

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The numeric value of a text: leading blanks skipped, then digits (with a decimal fraction) up to
// the first character that cannot continue the number; 0 when there is none.
double numericValue(const std::string& t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    double v = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) v = v * 10 + (t[i++] - '0');
    if (i < t.size() && t[i] == '.') {
        double scale = 0.1;
        for (++i; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i, scale /= 10)
            v += (t[i] - '0') * scale;
    }
    return v;
}

std::int32_t toTwips(double pixels, double twipsPerPixel) {
    return static_cast<std::int32_t>(std::lround(pixels * twipsPerPixel));
}

bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

std::string commandLineText(const std::vector<std::string>& commandLine) {
    std::string text;
    for (const std::string& arg : commandLine) text += (text.empty() ? "" : " ") + arg;
    return upper(text);
}

bool resolutionForced(const std::string& commandLine) {
    return upper(commandLine).find("RESOLUTION") != std::string::npos;
}

std::optional<Pixels> forcedResolution(const std::string& commandLine) {
    const std::string cmd = upper(commandLine);
    const std::size_t p = cmd.find("RESOLUTION");
    if (p == std::string::npos) return std::nullopt;
    // The width runs up to the first X after the first character of the size.
    const std::size_t x = cmd.find('X', p + 11);
    if (x == std::string::npos) return std::nullopt;
    const double w = numericValue(cmd.substr(p + 10, x - (p + 10)));
    const double h = numericValue(cmd.substr(x + 1));
    // A size that gives no screen at all, or one too large to hold, is not taken.
    if (w < 1 || h < 1 || w > LARGEST_FORCED_PIXELS || h > LARGEST_FORCED_PIXELS) return std::nullopt;
    return Pixels{static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
}

ScreenTwips readScreenSize(const std::string& commandLine, Pixels screen, double twipsPerPixelX,
                           double twipsPerPixelY) {
    const std::optional<Pixels> forced = forcedResolution(commandLine);
    const Pixels size = forced ? *forced : screen;
    return {toTwips(size.width, twipsPerPixelX), toTwips(size.height, twipsPerPixelY)};
}

void readScreenSize(GameState& g, const std::vector<std::string>& commandLine) {
    Pixels screen;
    if (g.frontend.screenPixels) {
        const auto [w, h] = g.frontend.screenPixels();
        screen = {w, h};
    }
    const std::string cmd = commandLineText(commandLine);
    if (!forcedResolution(cmd) && (screen.width <= 0 || screen.height <= 0)) return;  // keep what is known
    const ScreenTwips t = readScreenSize(cmd, screen);
    g.screenWidth = t.width;
    g.screenHeight = t.height;
}

Scale computeScale(std::int32_t screenWidth, std::int32_t screenHeight, double twipsPerPixelX,
                   double twipsPerPixelY) {
    Scale s;
    const long px = std::lround(screenWidth / twipsPerPixelX);
    const long py = std::lround(screenHeight / twipsPerPixelY);
    if (px <= 0 || py <= 0) return s;  // no screen to scale to: the design size
    if (px < 621 || px > 659 || py < 461 || py > 499) {
        s.scaleX = px / 640.0 * twipsPerPixelX / 15.0;
        s.scaleY = py / 480.0 * twipsPerPixelY / 15.0;
    } else {
        s.scaleX = twipsPerPixelX / 15.0;
        s.scaleY = twipsPerPixelY / 15.0;
    }
    if (s.scaleX > 3.4) s.scaleX = 3.4;
    s.fontScale = std::min(s.scaleX, s.scaleY);
    if (screenHeight * 1.1 > screenWidth) s.fontScale = s.scaleX + (s.scaleY - s.scaleX) / 8;
    s.portrait = px < py ? YES : NO;
    return s;
}

void computeScale(GameState& g) {
    const Scale s = computeScale(g.screenWidth, g.screenHeight);
    g.scaleX = s.scaleX;
    g.scaleY = s.scaleY;
    g.fontScale = s.fontScale;
    g.portrait = s.portrait;
}

ScreenClass screenClass(int W, int H) {
    const double wide = H > 0 ? static_cast<double>(W) / H : 0;
    const double tall = W > 0 ? static_cast<double>(H) / W : 0;
    if ((between(W, 636, 644) && between(H, 476, 484)) || (between(W, 796, 804) && between(H, 596, 604)) ||
        (between(W, 1020, 1028) && between(H, 764, 772)) || (between(W, 1276, 1284) && between(H, 1020, 1028)) ||
        (between(W, 1591, 1609) && between(H, 1191, 1209)))
        return {W, H, 0};
    if (between(W, 1000, 1049) && between(H, 600, 770) && wide > 1.4) return {1024, 768, 34};
    if (W >= 1000 && H == 600) return {1024, 768, 34};
    if (between(H, 700, 1034) && W >= 1034 && wide > 1.4) return {1280, 1024, 32};
    if (W > 1500 && H > 1013 && wide > 1.4) return {1600, 1200, 38};
    if (between(W, 700, 800) && tall >= 1.2 && tall <= 2) return {800, 600, 0};
    if (W > 1590 && H > 1190) return {1600, 1200, 0};
    if (W > 1274 && H > 954) return {1280, 1024, 0};
    if (W > 1014 && H > 758) return {1024, 768, 0};
    if (W > 790 && H > 590) return {800, 600, 0};
    return {640, 480, 0};
}

bool orientationChanged(std::int32_t savedWidth, std::int32_t savedHeight, std::int32_t currentWidth,
                        std::int32_t currentHeight) {
    if (currentWidth == 0 || currentHeight == 0) return false;
    return (currentWidth < currentHeight && savedHeight < savedWidth) ||
           (currentHeight < currentWidth && savedWidth < savedHeight);
}

bool orientationQuestionDue(GameState& g, const std::string& commandLine, std::int32_t currentWidth,
                            std::int32_t currentHeight) {
    if (resolutionForced(commandLine)) {
        g.orientationDeclined = YES;  // a forced size is never re-examined
        return false;
    }
    if (!orientationChanged(g.screenWidth, g.screenHeight, currentWidth, currentHeight)) {
        g.orientationDeclined = NO;
        return false;
    }
    return g.orientationDeclined != YES;
}

bool askOrientationRestart(GameState& g) {
    const Answer a = messageBox(g,
                                "It looks like you have turned your screen to a different orientation.   Do you "
                                "want this game to change as well (you will have to start a new game)?",
                                "You can also choose 'cancel' and turn your screen around again", Icon::Question,
                                Buttons::OkCancel);
    if (a != Answer::Ok) {
        g.orientationDeclined = YES;
        return false;
    }
    saveHand(g, SaveMode::Temporary);
    return true;
}

}  // namespace core
