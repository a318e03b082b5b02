// The card table on the offscreen platform: placements on the screen classes, and whole hands
// played through the real game loop by clicking the cards and pressing the keys.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/game_loop.h"
#include "core/hand_sort.h"
#include "core/program_error.h"
#include "core/saved_game.h"
#include "core/screen.h"
#include "core/trick_rules.h"
#include "table/card_images.h"
#include "table/card_movement.h"
#include "table/card_pick.h"
#include "table/card_table.h"
#include "table/qt_frontend.h"

using namespace core;
using table::CardTable;

namespace {

// A record with the screen of w x h pixels and its scale, reading the built data folder.
void useScreen(GameState& g, int w, int h) {
    g.appFolder = std::string(DUDUDU_DATA) + "/";
    g.screenWidth = w * 15;
    g.screenHeight = h * 15;
    computeScale(g);
}

template <typename W>
W* child(QWidget* top, const char* name) {
    return top->findChild<W*>(QString::fromLatin1(name));
}

}  // namespace

// ---------------------------------------------------------------- placements by screen class

struct ScreenCase {
    int w, h;
    int classWidth, shiftPixels;
    int faceW, faceH;
};

class TableScaling : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(TableScaling, ControlsLieOnTheScreenAtTheirScaledPlaces) {
    const ScreenCase c = GetParam();
    GameState g;
    useScreen(g, c.w, c.h);
    CardTable t(g);

    EXPECT_EQ(t.screenClassWidth, c.classWidth);
    EXPECT_EQ(g.wideScreenShift, c.shiftPixels * 15);
    EXPECT_EQ(t.faceSize, QSize(c.faceW, c.faceH));
    ASSERT_TRUE(t.vcCard[1]->hasPicture()) << "the card sheet of the class is missing";
    EXPECT_EQ(t.vcCard[1]->size(), QSize(c.faceW, c.faceH));

    // South's message label is lifted by one and a half shifts, the card-key labels by one.
    const int unshiftedMessageTop = static_cast<int>(std::floor(5160 * g.scaleY / 15));
    EXPECT_NEAR(t.messagelabel[3]->y(), unshiftedMessageTop - 1.5 * c.shiftPixels, 1.0);
    const int unshiftedKeyTop = static_cast<int>(std::floor((5550 * g.scaleY + 5 * 36 * g.scaleY) / 15)) + c.faceH;
    EXPECT_NEAR(t.Fcardlabel[0]->y(), unshiftedKeyTop - c.shiftPixels, 1.0);

    // The Options button and the score boxes scale with the screen.
    EXPECT_EQ(t.reviewbutton->geometry(), table::scaledRect(g, 8520, 840, 975, 375));
    EXPECT_EQ(t.reviewbutton->x(), static_cast<int>(std::floor(8520 * g.scaleX / 15)));

    // Everything a player needs stays on the screen: South's fan with its key labels, the
    // trick places, the hidden hands' backs, the names and the Options button.
    const QRect screen(0, 0, c.w, c.h);
    for (int slot = 1; slot <= 13; ++slot)
        EXPECT_TRUE(screen.contains(QRect(table::southFacePlace(g, slot), t.faceSize))) << "slot " << slot;
    for (QLabel* l : t.Fcardlabel) EXPECT_TRUE(screen.contains(l->geometry())) << l->objectName().toStdString();
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_TRUE(screen.contains(QRect(table::trickPlace(g, seat), t.faceSize))) << "trick place " << seat;
    for (auto* backs : {&t.vcBack, &t.vcLeftBack, &t.vcRightBack})
        for (table::MaskedPicture* b : *backs) EXPECT_TRUE(screen.contains(b->geometry())) << b->objectName().toStdString();
    for (QLabel* l : t.namelabel) EXPECT_TRUE(screen.contains(l->geometry())) << l->objectName().toStdString();
    EXPECT_TRUE(screen.contains(t.reviewbutton->geometry()));
    EXPECT_TRUE(screen.contains(t.scorelabel[1]->geometry()));
    // The key labels sit below their cards.
    EXPECT_GT(t.Fcardlabel[6]->y(), table::southFacePlace(g, 7).y() + c.faceH / 2);
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, TableScaling,
                         ::testing::Values(ScreenCase{640, 480, 640, 0, 53, 73},
                                           ScreenCase{1024, 600, 1024, 34, 85, 116},
                                           ScreenCase{1366, 768, 1280, 32, 106, 146},
                                           ScreenCase{1920, 1080, 1600, 38, 134, 182}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });
