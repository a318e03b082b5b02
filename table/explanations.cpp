#include "table/explanations.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include "table/bidding_book.h"
#include "table/end_of_hand.h"
#include "table/hints.h"
#include "table/message_scroll.h"
#include "table/score_card.h"

namespace table {

namespace {

// What installExplanations made, kept on the table window under the name "explanations".
class Explanations : public QObject {
public:
    explicit Explanations(QWidget* table) : QObject(table) { setObjectName(QStringLiteral("explanations")); }
    QPointer<MessageScroll> scroll;
    QPointer<EndOfHandWindow> endWindow;
    QPointer<BiddingBook> book;
    QPointer<ScoreCard> card;
    QPointer<QAction> scoreItem, bookItem, bidHintItem, playHintItem;
};

Explanations* explanationsOf(QWidget* table) {
    return table ? static_cast<Explanations*>(table->findChild<QObject*>(QStringLiteral("explanations"), Qt::FindDirectChildrenOnly))
                 : nullptr;
}

QAction* itemNamed(QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
        if (QString(a->text()).remove(QLatin1Char('&')) == caption) return a;
    return nullptr;
}

// The item after `a` in the menu, or null at the end.
QAction* itemAfter(QMenu* menu, QAction* a) {
    const QList<QAction*> all = menu->actions();
    const qsizetype i = all.indexOf(a);
    return i >= 0 && i + 1 < all.size() ? all[i + 1] : nullptr;
}

QAction* makeItem(QMenu* menu, const char* caption, const char* name, bool checkable, QAction* before) {
    auto* a = new QAction(QString::fromLatin1(caption), menu);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(checkable);
    menu->insertAction(before, a);
    return a;
}

void addItems(core::GameState& g, Explanations* e, QMenu* menu) {
    QAction* summary = itemNamed(menu, QStringLiteral("Review CARD SUMMARY"));
    e->scoreItem = makeItem(menu, "Review SCORE CARD", "mnuScoreCard", false, summary ? itemAfter(menu, summary) : nullptr);
    QAction* scoreTable = itemNamed(menu, QStringLiteral("Show the Score Table"));
    e->bookItem = makeItem(menu, "Show the Bid Explanation", "mnuBidExplanation", true, scoreTable);
    QAction* afterTable = scoreTable ? itemAfter(menu, scoreTable) : nullptr;
    e->bidHintItem = makeItem(menu, "Give me a Bidding Hint", "mnuBidHint", true, afterTable);
    e->playHintItem = makeItem(menu, "Give me a Carding Playing Hint", "mnuPlayHint", true, afterTable);

    QObject::connect(e->scoreItem, &QAction::triggered, e, [e] {
        if (e->card) e->card->show(true);
    });
    QObject::connect(e->bookItem, &QAction::triggered, e, [&g, e](bool checked) {
        g.showBidExplanation = checked ? core::YES : core::NO;
        if (e->book) e->book->setShowing(checked);
    });
    QObject::connect(e->bidHintItem, &QAction::triggered, e, [&g, e] {
        const bool checked = askBiddingHint(g);
        if (e->bidHintItem) e->bidHintItem->setChecked(checked);
    });
    QObject::connect(e->playHintItem, &QAction::triggered, e, [&g, e] {
        const bool checked = askPlayingHint(g);
        if (e->playHintItem) e->playHintItem->setChecked(checked);
    });
    // The check marks follow the record, which the drivers change while the menu is closed.
    QObject::connect(menu, &QMenu::aboutToShow, e, [&g, e] {
        if (e->bookItem) e->bookItem->setChecked(g.showBidExplanation != 0);
        if (e->bidHintItem) {
            e->bidHintItem->setEnabled(g.allowBidHint != 0);
            e->bidHintItem->setChecked(g.bidHintChecked != 0);
        }
        if (e->playHintItem) {
            e->playHintItem->setEnabled(g.allowPlayHint != 0);
            e->playHintItem->setChecked(g.playHintChecked != 0);
        }
    });
}

}  // namespace

void installExplanations(core::GameState& g, QWidget* table, QMenu* reviewMenu) {
    auto* e = new Explanations(table);
    e->scroll = new MessageScroll(g, table);
    e->endWindow = new EndOfHandWindow(g, table, reviewMenu);
    e->book = new BiddingBook(g, table);
    e->card = new ScoreCard(g, table);
    if (reviewMenu) addItems(g, e, reviewMenu);

    QPointer<Explanations> p(e);
    core::Frontend& f = g.frontend;
    f.showMessage = [p](const std::string& text) {
        if (p && p->scroll) p->scroll->showText(text);
    };
    f.endOfHandWindow = [p] {
        if (p && p->endWindow) p->endWindow->run();
    };
    f.writeBook = [p](const std::string& text) {
        if (p && p->book) p->book->writeText(text);
    };
    f.showBook = [p](bool visible) {
        if (p && p->book) p->book->setShowing(visible);
    };
    f.showScoreCard = [p](bool waitForClick) {
        if (p && p->card) p->card->show(waitForClick);
    };
    f.hideScoreCard = [p] {
        if (p && p->card) p->card->hide();
    };
    f.setHintCheck = [p](bool checked) {
        if (p && p->bidHintItem) p->bidHintItem->setChecked(checked);
    };
    f.uncheckPlayHint = [p] {
        if (p && p->playHintItem) p->playHintItem->setChecked(false);
    };
    // The book is put away when the auction ends, and its check mark with it: the mark tells
    // whether the book is showing, so choosing the item during the play brings the book back.
    f.auctionDone = [&g, p, before = f.auctionDone] {
        if (before) before();
        g.showBidExplanation = core::NO;
        if (!p) return;
        if (p->book) p->book->setShowing(false);
        if (p->bookItem) p->bookItem->setChecked(false);
    };
    resetHintItems(g, table);
}

bool bookShowing(QWidget* table) {
    Explanations* e = explanationsOf(table);
    return e && e->book && e->book->showing();
}

void setBookShowing(QWidget* table, bool visible) {
    if (Explanations* e = explanationsOf(table); e && e->book) e->book->setShowing(visible);
}

void setBidExplanationCheck(core::GameState& g, QWidget* table, bool checked) {
    g.showBidExplanation = checked ? core::YES : core::NO;
    Explanations* e = explanationsOf(table);
    if (!e) return;
    if (e->bookItem) e->bookItem->setChecked(checked);
    if (e->book) e->book->setShowing(checked);
}

void resetHintItems(core::GameState& g, QWidget* table) {
    g.bidHintChecked = 0;
    g.playHintChecked = 0;
    Explanations* e = explanationsOf(table);
    if (!e) return;
    if (e->bidHintItem) {
        e->bidHintItem->setEnabled(g.allowBidHint != 0);
        e->bidHintItem->setChecked(false);
    }
    if (e->playHintItem) {
        e->playHintItem->setEnabled(g.allowPlayHint != 0);
        e->playHintItem->setChecked(false);
    }
}

}  // namespace table
