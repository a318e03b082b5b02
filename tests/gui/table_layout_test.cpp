// The table as a player reads it on each screen class: the Bidding Logic book lies clear of every
// label and of the bid board of each entry style, stays in front of the cards dealt and the board
// shown after it, and its text and the review menu grow with the larger screens.
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/auction.h"
#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/screen.h"
#include "table/bidding_book.h"
#include "table/card_images.h"
#include "table/card_movement.h"
#include "table/card_table.h"
#include "table/qt_frontend.h"
#include "table/score_table.h"

using namespace core;
using table::CardTable;

namespace {

const char* const DEAL = "N:AKQ2.J5.T83.9742 JT9.AKQ.AKQ2.QJT 8765.T98.J97.AK8 43.76432.654.653";

// The table window with all its windows, as the game makes it, on a screen of w x h pixels.
struct FullTable {
    QTemporaryDir home;
    GameState g;
    table::QtFrontend f;

    FullTable(int w, int h, int style = 0) {
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        g.appFolder = std::string(DUDUDU_DATA) + "/";
        g.screenWidth = w * 15;
        g.screenHeight = h * 15;
        computeScale(g);
        g.playOptions = static_cast<i16>(2 * style);
        table::installQtFrontend(g, f, {});
        g.frontend.messageBox = [](const std::string&, const std::string&, Icon, Buttons) { return Answer::Ok; };
        g.frontend.showTable();
        EXPECT_FALSE(dealFromText(g, DEAL).has_value());
        g.gameState = 2;
    }
    ~FullTable() { delete f.table; }
    CardTable& t() { return *f.table; }
    QWidget* book() { return t().findChild<QWidget*>("vcBid"); }
};

// The widest call a seat's message label can show.
std::string widestCall(const GameState& g, const QFont& font) {
    std::vector<std::string> calls = {"pass", "double", "redouble"};
    for (int level = 1; level <= 7; ++level)
        for (int strain = 1; strain <= 5; ++strain) calls.push_back(bidding::callCaption(g, 10 * level + strain));
    std::string widest;
    const QFontMetrics fm(font);
    for (const std::string& c : calls)
        if (fm.horizontalAdvance(QString::fromStdString(c)) > fm.horizontalAdvance(QString::fromStdString(widest)))
            widest = c;
    return widest;
}

struct Screen {
    int w, h;
};
const Screen SCREENS[] = {{640, 480}, {1024, 768}, {1600, 1200}, {1366, 768}};

}  // namespace

// During South's turn, with the longest texts in every label, the book covers nothing the player
// must read or use: no label, no score box, not the Options button, no control of the board of
// any entry style (and not the Score Table window), not South's cards.
TEST(TableBook, LiesClearOfTheLabelsAndTheBidBoardOnEveryScreenAndStyle) {
    for (const Screen& s : SCREENS)
        for (int style = 0; style < 4; ++style) {
            FullTable x(s.w, s.h, style);
            CardTable& t = x.t();
            const std::string call = widestCall(x.g, t.messagelabel[0]->font());
            for (int seat = 0; seat < 3; ++seat) t.setMessage(seat, call);
            t.setMessage(3, "you bid 7 no trumps");
            x.g.rubberScoring = 1;
            t.setContractLine("NORTH bid 7 no trumps" + bidding::vulnerabilityText(x.g));
            table::refreshTable(t, 5, 0);
            x.g.frontend.showBidEntry(true, true, "bid ?");
            x.g.frontend.showBook(true);

            const std::string where = std::to_string(s.w) + "x" + std::to_string(s.h) + " style " + std::to_string(style);
            QWidget* book = x.book();
            ASSERT_TRUE(book->isVisible()) << where;
            const QRect b = book->geometry();
            EXPECT_TRUE(QRect(0, 0, s.w, s.h).contains(b)) << where;
            std::vector<QWidget*> readable = {t.Bidlabel, static_cast<QWidget*>(t.reviewbutton)};
            for (QLabel* l : t.namelabel) readable.push_back(l);
            for (QLabel* l : t.messagelabel) readable.push_back(l);
            for (QLabel* l : t.scorelabel) readable.push_back(l);
            for (QLabel* l : t.Fcardlabel) readable.push_back(l);
            for (QWidget* w : readable) {
                EXPECT_FALSE(b.intersects(w->geometry())) << where << " on " << w->objectName().toStdString();
            }
            for (int slot = 1; slot <= 13; ++slot) {
                EXPECT_FALSE(b.intersects(QRect(table::southFacePlace(x.g, slot), t.faceSize))) << where << " slot " << slot;
            }
            QWidget* board = t.findChild<QWidget*>(QString("bidpicture%1").arg(style));
            ASSERT_TRUE(board->isVisible()) << where;
            for (QWidget* c : board->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!c->isVisibleTo(board) || c->objectName() == "buttonpushedshape") continue;
                EXPECT_FALSE(b.intersects(QRect(c->mapTo(&t, QPoint(0, 0)), c->size())))
                    << where << " on " << c->objectName().toStdString();
            }
            auto* scoreTable = t.findChild<table::ScoreTable*>("formbrgi");
            if (style == 2) {
                ASSERT_TRUE(scoreTable->isVisible()) << where;
                EXPECT_FALSE(b.intersects(QRect(t.mapFromGlobal(scoreTable->pos()), scoreTable->size()))) << where;
            }
            // The book is not a postage stamp: it keeps room for several lines a page.
            auto* bookObject = t.findChild<table::BiddingBook*>("BiddingBook");
            EXPECT_GE(bookObject->flow().linesPerPage, 10) << where;
            if (scoreTable) scoreTable->hide();
        }
}

// The deal animation raises every back it deals and each of South's turns raises the bid board;
// the book shown before stays in front of them all, so its text is never covered.
TEST(TableBook, StaysInFrontOfTheCardsDealtAndTheBoardShownAfterIt) {
    FullTable x(1024, 768);
    CardTable& t = x.t();
    x.g.frontend.showBook(true);
    table::dealAnimation(t);
    table::refreshTable(t, 5, 0);
    x.g.frontend.showBidEntry(true, true, "bid ?");
    const QList<QObject*> order = t.children();
    const qsizetype bookAt = order.indexOf(x.book());
    for (QObject* o : order) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == x.book() || !w->isVisibleTo(&t)) continue;
        if (qobject_cast<table::MaskedPicture*>(w) || w->objectName().startsWith("bidpicture")) {
            EXPECT_LT(order.indexOf(w), bookAt) << w->objectName().toStdString();
        }
    }
}

// On the larger screens the book's text and the review menu are not left at their 1024 x 768
// size; on the smallest the text stays legible.
TEST(TableBook, TextAndReviewMenuGrowWithTheScreen) {
    auto sizes = [](int w, int h) {
        FullTable x(w, h);
        auto* book = x.t().findChild<table::BiddingBook*>("BiddingBook");
        return std::pair{book->textPixels(), QFontInfo(x.t().mnuReview->font()).pixelSize()};
    };
    const auto [book640, menu640] = sizes(640, 480);
    const auto [book1024, menu1024] = sizes(1024, 768);
    const auto [book1600, menu1600] = sizes(1600, 1200);
    EXPECT_GE(book640, 9);
    EXPECT_GE(book1600, book1024 * 1.5);
    EXPECT_GE(menu1600, menu1024 * 1.4);
    EXPECT_EQ(menu640, menu1024);
}

// After a hand the score card lies on the table beside the end-of-hand window: every label it
// reaches over stays in front of it.
TEST(TableBook, TheScoreCardAfterAHandCoversNoLabel) {
    for (const Screen& s : SCREENS) {
        FullTable x(s.w, s.h);
        CardTable& t = x.t();
        t.firstActivation();
        x.g.gameState = 0;
        x.g.frontend.showScoreCard(false);
        QWidget* panel = t.findChild<QWidget*>("ScoreCardPanel");
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisibleTo(&t));
        while (panel->parentWidget() != &t) panel = panel->parentWidget();
        std::vector<QWidget*> readable = {t.Bidlabel, static_cast<QWidget*>(t.reviewbutton)};
        for (QLabel* l : t.namelabel) readable.push_back(l);
        for (QLabel* l : t.scorelabel) readable.push_back(l);
        const QList<QObject*> order = t.children();
        for (QWidget* w : readable) {
            if (!w->geometry().intersects(panel->geometry())) continue;
            EXPECT_GT(order.indexOf(w), order.indexOf(panel)) << s.w << "x" << s.h << " " << w->objectName().toStdString();
        }
    }
}
