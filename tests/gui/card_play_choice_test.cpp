// The expert card play's row in Card Options: it shows the choice in force, and Continue keeps
// the new choice in the expert's own file beside the set-up file, which the next start reads.
#include <QComboBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/screen.h"
#include "expert/settings.h"
#include "menus/card_options.h"

using namespace core;

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(CardPlayChoice, ShowsTheChoiceInForceAndContinueKeepsTheNewOneInItsOwnFile) {
    QTemporaryDir folder;
    GameState g;
    g.appFolder = std::string(DUDUDU_DATA) + "/";
    g.userFolder = folder.path().toStdString() + "/";
    g.setupFilePath = g.userFolder + "scores.vaz";
    g.screenWidth = 640 * 15;
    g.screenHeight = 480 * 15;
    computeScale(g);
    {
        menus::CardOptions w(g, nullptr);
        auto* list = w.findChild<QComboBox*>("CardPlayCombo");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->currentText(), "by the rules");
        ASSERT_EQ(list->count(), 4);
        EXPECT_EQ(list->itemText(3), "expert, 96 layouts");
        list->setCurrentIndex(3);
        w.continueClicked();
    }
    EXPECT_EQ(g.expertCardPlay, 1);
    EXPECT_EQ(g.expertLayouts, 96);
    EXPECT_EQ(fileText(g.userFolder + expert::CARD_PLAY_FILE), "expert 96\r\n");
    EXPECT_EQ(fileText(g.setupFilePath).find("expert"), std::string::npos);

    GameState next;
    next.userFolder = g.userFolder;
    expert::readCardPlaySettings(next);
    EXPECT_EQ(next.expertCardPlay, 1);
    EXPECT_EQ(next.expertLayouts, 96);
    menus::CardOptions again(g, nullptr);
    EXPECT_EQ(again.findChild<QComboBox*>("CardPlayCombo")->currentText(), "expert, 96 layouts");
}
