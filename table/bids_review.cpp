#include "table/bids_review.h"

#include <QFrame>
#include <QPointer>
#include <QTextEdit>

#include <vector>

#include "core/encodings.h"
#include "core/wait.h"
#include "table/bid_entry.h"
#include "table/card_table.h"
#include "table/explanations.h"
#include "table/score_table.h"

namespace table {

namespace {

std::string callLine(const core::GameState& g, int code) {
    if (code == core::PASS || code == 10) return "pass";
    if (code == core::DOUBLE) return "double";
    if (code == core::REDOUBLE) return "redouble";
    const int level = core::levelOf(code), strain = core::strainOf(code);
    if (strain < 1 || strain > 5) return "";
    std::string name = g.strainNames[strain];
    if (level == 1 && !name.empty()) name.pop_back();  // "club", "no trump"
    return " " + std::to_string(level) + " " + name;
}

}  // namespace

std::string bidReviewText(const core::GameState& g, int seat) {
    std::string text;
    for (int row = 1; row <= 6; ++row) {
        const int call = g.auction[row][seat];
        if (call == 0) continue;
        if (call != g.auction[row - 1][seat] || call == 10) text += callLine(g, call) + "\r\n";
    }
    return text;
}

void reviewBids(CardTable& t, BidEntry* entry) {
    core::GameState& g = t.g;
    // What stands in front of the table steps aside for the panels.
    const bool book = bookShowing(&t);
    QPointer<QWidget> scoreTable = entry ? entry->scoreTable() : nullptr;
    const bool tableShown = scoreTable && scoreTable->isVisible();
    if (book) setBookShowing(&t, false);
    if (tableShown) scoreTable->hide();

    for (int seat = 1; seat <= 4; ++seat) {
        QString text = QString::fromStdString(bidReviewText(g, seat));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
        QTextEdit* box = t.bidbox[seat - 1];
        box->setPlainText(text);
        box->selectAll();
        box->setAlignment(Qt::AlignCenter);
        box->moveCursor(QTextCursor::Start);
        t.bidPanel[seat - 1]->raise();
        t.bidPanel[seat - 1]->show();
    }
    core::messageBox(g, "click to continue", "bid review", core::Icon::None, core::Buttons::Ok);
    for (QFrame* panel : t.bidPanel) panel->hide();
    if (g.gameState == 3) g.gameState = 4;
    if (tableShown && scoreTable) scoreTable->show();
    if (book) setBookShowing(&t, true);
}

}  // namespace table
