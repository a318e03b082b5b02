// The double-dummy review: greyed until the hand has been played out, then a window that says
// "analysing…" until the worker's verdict is in, and shows each card's cost beside the sentence
// the engine gave for that very card.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "analysis/double_dummy.h"
#include "core/encodings.h"
#include "core/trick_rules.h"
#include "game/game_loop.h"
#include "game/headless.h"
#include "table/double_dummy_review.h"

using namespace core;

namespace {

std::string oneLine(const std::string& lines) {
    std::string out;
    for (char c : lines) {
        if (c == '\r' || c == '\n' || c == ' ') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Runs `inspect` on the modal review once its verdict is in (or after 30 s), then closes it.
void whenReviewReady(std::function<void(table::DoubleDummyReview*)> inspect) {
    auto* timer = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(timer, &QTimer::timeout, [timer, inspect, started] {
        auto* review = qobject_cast<table::DoubleDummyReview*>(QApplication::activeModalWidget());
        if (!review || (!review->ready() && started->elapsed() < 30000)) return;
        timer->stop();
        timer->deleteLater();
        inspect(review);
        review->accept();
    });
    timer->start(20);
}

}  // namespace

TEST(DoubleDummyReview, GreyedDuringThePlayThenTheVerdictBesideTheEnginesSentences) {
    GameState g;
    game::Headless h;
    game::attachHeadless(g, h);
    g.rng.seed(3);
    QWidget window;
    window.resize(800, 600);
    auto* menu = new QMenu(&window);
    QAction* item = table::addDoubleDummyReview(g, &window, menu);
    ASSERT_EQ(item->text(), "Review DOUBLE DUMMY");

    std::map<int, std::string> said;  // CardNumber -> the computer's explanation
    std::map<int, bool> byUser;
    int greyed = 0;
    bool reviewed = false;
    h.onCard = [&](int trick, int seat, int rank, int suit) {
        emit menu->aboutToShow();
        if (!item->isEnabled()) ++greyed;
        const int card = cardNumberOf(rank, suit);
        byUser[card] = userPlaysSeat(g, seat);
        said[card] = oneLine(g.explanation);
        (void)trick;
    };
    h.onHandScored = [&] {
        emit menu->aboutToShow();
        ASSERT_TRUE(item->isEnabled());
        analysis::PlayVerdict expected;
        ASSERT_FALSE(analysis::analysePlay(analysis::copyOfHand(g), expected));
        whenReviewReady([&](table::DoubleDummyReview* review) {
            ASSERT_TRUE(review->ready());
            auto* status = review->findChild<QLabel*>("ddStatus");
            auto* play = review->findChild<QTableWidget*>("ddPlay");
            auto* dd = review->findChild<QTableWidget*>("ddTable");
            auto* summary = review->findChild<QLabel*>("ddSummary");
            auto* par = review->findChild<QLabel*>("ddPar");
            ASSERT_TRUE(status && play && dd && summary && par);
            EXPECT_EQ(status->text().toStdString().find("The analysis failed"), std::string::npos) << status->text().toStdString();
            EXPECT_TRUE(par->text().startsWith("Par for North-South at duplicate scoring: ")) << par->text().toStdString();
            ASSERT_EQ(dd->item(0, 0) != nullptr, true);
            ASSERT_EQ(play->rowCount(), 52);
            for (int row = 0; row < 52; ++row) {
                const analysis::CardVerdict& v = expected.cards[static_cast<std::size_t>(row)];
                const int card = cardNumberOf(v.card.rank, v.card.suit);
                EXPECT_EQ(play->item(row, 3)->text().toInt(), v.tricks) << row;
                EXPECT_EQ(play->item(row, 4)->text(), v.cost ? QString("\u2212%1").arg(v.cost) : QString("0")) << row;
                const std::string why = play->item(row, 5)->text().toStdString();
                if (byUser[card])
                    EXPECT_EQ(why.rfind("The rules", 0), 0u) << row << ": " << why;
                else
                    EXPECT_EQ(why, said[card]) << row;
                EXPECT_EQ(play->item(row, 1)->text().contains("(you)"), byUser[card]) << row;
                EXPECT_EQ(play->item(row, 0)->font().bold(), v.cost > 0) << row;
            }
            const auto tricks = [](int n) { return std::to_string(n) + (n == 1 ? " trick" : " tricks"); };
            EXPECT_EQ(summary->text().toStdString(), "declarer's side lost " + tricks(expected.declarerSideLost) +
                                                         ", the defence " + std::to_string(expected.defenceLost));
        });
        item->trigger();
        reviewed = true;
    };
    game::LoopLimits limits;
    limits.deals = 1;
    game::runHands(g, limits);
    ASSERT_TRUE(reviewed) << "the hand was passed out; pick another seed";
    EXPECT_EQ(greyed, 52);
    emit menu->aboutToShow();
    EXPECT_FALSE(item->isEnabled()) << "the next deal has begun";
}

TEST(DoubleDummyReview, SaysAnalysingUntilTheWorkersVerdictArrives) {
    GameState g;
    game::Headless h;
    game::attachHeadless(g, h);
    g.rng.seed(3);
    bool checked = false;
    h.onHandScored = [&] {
        table::DoubleDummyReview review(g, nullptr, {});
        review.start();
        // The verdict is handed over through the window's own event queue, so not before it runs.
        EXPECT_EQ(review.findChild<QLabel*>("ddStatus")->text(), QString("analysing\u2026"));
        EXPECT_FALSE(review.ready());
        QElapsedTimer waited;
        waited.start();
        while (!review.ready() && waited.elapsed() < 30000) {
            QApplication::processEvents();
            QThread::msleep(5);
        }
        EXPECT_TRUE(review.ready());
        EXPECT_NE(review.findChild<QLabel*>("ddStatus")->text(), QString("analysing\u2026"));
        checked = true;
    };
    game::LoopLimits limits;
    limits.deals = 1;
    game::runHands(g, limits);
    EXPECT_TRUE(checked);
}
