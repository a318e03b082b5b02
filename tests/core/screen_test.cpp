#include <gtest/gtest.h>

#include "temp_folder.h"

#include <filesystem>
#include <string>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/saved_game.h"
#include "core/screen.h"

using namespace core;

TEST(ScreenSize, ACommandLineResolutionForcesTheSize) {
    const Pixels screen{1920, 1080};
    struct Case {
        const char* commandLine;
        double twipsPerPixel;
        ScreenTwips expected;
    } cases[] = {
        {"/RESOLUTION1024x768", 15, {15360, 11520}},
        {"/resolution 800 X 600", 15, {12000, 9000}},
        {"-w /Resolution1280x1024 -z", 15, {19200, 15360}},
        {"/RESOLUTION1024x768", 12, {12288, 9216}},
        {"", 15, {28800, 16200}},
        {"-fast", 12, {23040, 12960}},
        // A forced size that gives no screen is not taken: the real screen is used.
        {"/RESOLUTION1024", 15, {28800, 16200}},
        {"/RESOLUTIONx768", 15, {28800, 16200}},
        {"/RESOLUTIONAxB", 15, {28800, 16200}},
        {"/RESOLUTION0x0", 15, {28800, 16200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        EXPECT_EQ(readScreenSize(c.commandLine, screen, c.twipsPerPixel, c.twipsPerPixel), c.expected);
    }
}

TEST(ScreenSize, TheRecordTakesTheScreenOrKeepsItsSizeWhenTheScreenCannotBeRead) {
    GameState g;
    readScreenSize(g, {});  // no screen at all: the design size stays
    EXPECT_EQ(g.screenWidth, 9600);
    EXPECT_EQ(g.screenHeight, 7200);

    g.frontend.screenPixels = [] { return std::pair<int, int>{0, 0}; };
    readScreenSize(g, {"/RESOLUTION800X600"});
    EXPECT_EQ(g.screenWidth, 12000);
    EXPECT_EQ(g.screenHeight, 9000);
    readScreenSize(g, {});
    EXPECT_EQ(g.screenWidth, 12000);

    g.frontend.screenPixels = [] { return std::pair<int, int>{1366, 768}; };
    readScreenSize(g, {"dududu"});
    EXPECT_EQ(g.screenWidth, 1366 * 15);
    EXPECT_EQ(g.screenHeight, 768 * 15);
}

TEST(ScreenScale, FactorsFollowTheScreenWithTheirCapsAndTolerances) {
    struct Case {
        int w, h;  // pixels
        double twips;
        double scaleX, scaleY, fontScale;
        i16 portrait;
    } cases[] = {
        {640, 480, 15, 1, 1, 1, 0},
        {655, 495, 15, 1, 1, 1, 0},  // about 640 x 480: the design size
        {1024, 768, 15, 1.6, 1.6, 1.6, 0},
        {1280, 1024, 15, 2, 1024 / 480.0, 2, 0},
        {3840, 2160, 15, 3.4, 4.5, 3.4, 0},
        {768, 1024, 15, 1.2, 1024 / 480.0, 1.2 + (1024 / 480.0 - 1.2) / 8, -1},
        {1000, 950, 15, 1000 / 640.0, 950 / 480.0, 1000 / 640.0 + (950 / 480.0 - 1000 / 640.0) / 8, 0},
        {640, 480, 12, 0.8, 0.8, 0.8, 0},
        {1280, 960, 12, 1.6, 1.6, 1.6, 0},
        {0, 0, 15, 1, 1, 1, 0},  // a screen that could not be read scales nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at " << c.twips);
        const Scale s = computeScale(static_cast<std::int32_t>(c.w * c.twips), static_cast<std::int32_t>(c.h * c.twips),
                                     c.twips, c.twips);
        EXPECT_NEAR(s.scaleX, c.scaleX, 1e-9);
        EXPECT_NEAR(s.scaleY, c.scaleY, 1e-9);
        EXPECT_NEAR(s.fontScale, c.fontScale, 1e-9);
        EXPECT_EQ(s.portrait, c.portrait);
    }
}

TEST(ScreenClass, ExactSizesKeepThemselvesAndOthersFallIntoTheirClass) {
    struct Case {
        int w, h;
        ScreenClass expected;
    } cases[] = {
        {640, 480, {640, 480, 0}},      {1024, 768, {1024, 768, 0}},   {1600, 1200, {1600, 1200, 0}},
        {1026, 770, {1026, 770, 0}},    {1024, 600, {1024, 768, 34}},  {1100, 600, {1024, 768, 34}},
        {1366, 768, {1280, 1024, 32}},  {1440, 900, {1280, 1024, 32}}, {1920, 1080, {1600, 1200, 38}},
        {2560, 1600, {1600, 1200, 38}}, {768, 1024, {800, 600, 0}},    {1280, 960, {1280, 1024, 0}},
        {1152, 864, {1024, 768, 0}},    {900, 700, {800, 600, 0}},     {500, 400, {640, 480, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        EXPECT_EQ(screenClass(c.w, c.h), c.expected);
    }
}

TEST(Orientation, ATurnIsLandscapeToPortraitOrBackAndAnUnreadableScreenIsNone) {
    EXPECT_TRUE(orientationChanged(15360, 11520, 11520, 15360));
    EXPECT_TRUE(orientationChanged(11520, 15360, 15360, 11520));
    EXPECT_FALSE(orientationChanged(15360, 11520, 28800, 16200));  // bigger, same shape
    EXPECT_FALSE(orientationChanged(15360, 11520, 0, 15360));
    EXPECT_FALSE(orientationChanged(15360, 11520, 11520, 0));
    EXPECT_FALSE(orientationChanged(9600, 9600, 7200, 9600));      // a square screen was neither
}

namespace {

class OrientationWatch : public ::testing::Test {
protected:
    void SetUp() override {
        g.screenWidth = 1024 * 15;
        g.screenHeight = 768 * 15;
        g.frontend.messageBox = [this](const std::string& text, const std::string& title, Icon icon, Buttons b) {
            asked.push_back(text);
            EXPECT_EQ(title, "You can also choose 'cancel' and turn your screen around again");
            EXPECT_EQ(icon, Icon::Question);
            EXPECT_EQ(b, Buttons::OkCancel);
            return answer;
        };
    }

    // One turn of the watch for the screen as it now is.
    bool watch(int w, int h, const std::string& commandLine = "") {
        if (!orientationQuestionDue(g, commandLine, w * 15, h * 15)) return false;
        return askOrientationRestart(g);
    }

    GameState g;
    Answer answer = Answer::Cancel;
    std::vector<std::string> asked;
};

}  // namespace

TEST_F(OrientationWatch, CancelIsRememberedUntilTheScreenIsTurnedBack) {
    EXPECT_FALSE(watch(768, 1024));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0],
              "It looks like you have turned your screen to a different orientation.   Do you want this game to "
              "change as well (you will have to start a new game)?");
    EXPECT_FALSE(watch(768, 1024));  // still turned: not asked again
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(watch(1024, 768));  // back as it was
    EXPECT_EQ(g.orientationDeclined, 0);
    EXPECT_FALSE(watch(768, 1024));  // turned again: asked again
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(OrientationWatch, AForcedSizeIsNeverReexamined) {
    EXPECT_FALSE(watch(768, 1024, "/resolution1024x768"));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(g.orientationDeclined, YES);
}

TEST_F(OrientationWatch, OkKeepsTheHandAsTheTemporaryGameForTheRestart) {
    const auto folder = uniqueTestFolder("orientation_");
    g.userFolder = folder.string() + "/";
    ASSERT_EQ(dealFromText(g, "N:AKQJ.AKQ.432.432 T987.JT9.JT9.JT9 6543.8765.AKQ.AK 2.432.8765.Q8765"), std::nullopt);
    g.dealer = NORTH;
    answer = Answer::Ok;
    EXPECT_TRUE(watch(768, 1024));
    EXPECT_EQ(std::filesystem::file_size(temporaryGamePath(g)), 224u);
    std::filesystem::remove_all(folder);
}
