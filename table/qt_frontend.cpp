#include "table/qt_frontend.h"

#include <QAction>
#include <QKeyEvent>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTextEdit>
#include <QThread>
#include <QTime>

#include "core/encodings.h"
#include "core/screen.h"
#include "core/trick_rules.h"
#include "core/wait.h"
#include "game/program_error.h"
#include "menus/main_menu.h"
#include "sound/clip_player.h"
#include "table/bid_entry.h"
#include "table/bidding_book.h"
#include "table/card_images.h"
#include "table/card_movement.h"
#include "table/card_table.h"
#include "table/explanations.h"
#include "table/hand_records.h"
#include "table/help_viewer.h"
#include "table/review_menu.h"
#include "table/score_table.h"

namespace table {

namespace {

QMessageBox::Icon iconOf(core::Icon icon) {
    switch (icon) {
        case core::Icon::Information: return QMessageBox::Information;
        case core::Icon::Warning: return QMessageBox::Warning;
        case core::Icon::Error: return QMessageBox::Critical;
        case core::Icon::Question: return QMessageBox::Question;
        default: return QMessageBox::NoIcon;
    }
}

core::Answer askBox(QtFrontend& f, const std::string& text, const std::string& title, core::Icon icon,
                    core::Buttons buttons) {
    // A question asked from a modal window (the main menu, Preferences) stands over that window,
    // so the window does not go behind the table while it waits for the answer.
    QWidget* over = QApplication::activeModalWidget();
    if (!over && f.table && f.table->isVisible()) over = f.table;
    QMessageBox box(iconOf(icon), QString::fromStdString(title), QString::fromStdString(text), QMessageBox::NoButton,
                    over);
    switch (buttons) {
        case core::Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case core::Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case core::Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    const int r = box.exec();
    switch (r) {
        case QMessageBox::Cancel: return core::Answer::Cancel;
        case QMessageBox::Yes: return core::Answer::Yes;
        case QMessageBox::No: return core::Answer::No;
        default: return buttons == core::Buttons::YesNo ? core::Answer::No : core::Answer::Ok;
    }
}

// The screen turned: offer a restart in the new shape (the hand is kept as the temporary game).
void watchOrientation(QtFrontend& f) {
    core::GameState& g = *f.g;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize now = screen ? screen->availableGeometry().size() : QSize();
    const auto w = static_cast<std::int32_t>(now.width() * core::TWIPS_PER_PIXEL);
    const auto h = static_cast<std::int32_t>(now.height() * core::TWIPS_PER_PIXEL);
    if (!core::orientationQuestionDue(g, f.commandLine, w, h)) return;
    if (!core::askOrientationRestart(g)) return;
    QStringList args;
    // Our own program by its absolute path, no shell: the same arguments and the restart switch once.
    for (const std::string& a : f.arguments)
        if (QString::fromStdString(a).compare("/RESTARTED", Qt::CaseInsensitive) != 0) args << QString::fromStdString(a);
    args << "/RESTARTED";
    if (f.waitForClip) f.waitForClip();
    if (f.table) {
        f.table->closingByProgram = true;
        f.table->close();
    }
    QProcess::startDetached(QCoreApplication::applicationFilePath(), args);
    throw game::EndProgram{};
}

void moveCard(QtFrontend& f, int seat, int cardNumber, int x, int y, int speed) {
    CardTable* t = f.table;
    if (!t || cardNumber < 1 || cardNumber > 52) return;
    core::GameState& g = *f.g;
    const QPoint target(x, y);
    if (core::userPlaysSeat(g, seat)) {
        moveFace(*t, cardNumber, target, speed);
    } else if (seat == core::SOUTH || handFaceUp(g, seat)) {
        moveFace(*t, cardNumber, target, faceUpMoveSteps(g.cardSpeed));
    } else {
        // A card from a hidden hand appears in the trick at once; its row loses a back.
        MaskedPicture* face = t->vcCard[cardNumber];
        face->move(target);
        face->raise();
        face->show();
        for (int s = 1; s <= 4; ++s)
            if (trickPlace(g, s) == target) t->displayshape[s - 1]->hide();
        trimBackRow(*t, seat);
    }
}

// The bid entry, the review rows and the explanation windows live on the table.
void attachTableWindows(CardTable& t) {
    core::GameState& g = t.g;
    BidEntry* entry = createBidEntry(g, &t);
    t.auctionKeys = [entry](QKeyEvent* e) { return entry->handleKey(e->key(), e->modifiers()); };
    std::array<QImage, 5> symbols;
    const int cls = classOfScreen(t.screenClassWidth, t.screenClassHeight);
    for (int suit = 1; suit <= 4; ++suit) symbols[suit] = clipPicture(t.classSheet, suitSymbolRect(cls, suit));
    if (!symbols[1].isNull()) entry->setSuitSymbols(symbols, QColor(0xC0, 0xC0, 0xC0));
    entry->setLabelColour(textColours(g.texture).text);  // the labels beside the bid buttons read like the table's
    // The review rows first: the explanation windows put their own rows among them.
    installReviewMenu(t, entry);
    installExplanations(g, &t, t.mnuReview);
    // The double-dummy review stands with the other reviews, after the score card's.
    QAction* doubleDummy = t.mnuReview->findChild<QAction*>(QStringLiteral("mnuDoubleDummy"));
    QAction* scoreCard = t.mnuReview->findChild<QAction*>(QStringLiteral("mnuScoreCard"));
    const QList<QAction*> rows = t.mnuReview->actions();
    const qsizetype afterScoreCard = rows.indexOf(scoreCard) + 1;
    if (doubleDummy && scoreCard && afterScoreCard < rows.size()) {
        t.mnuReview->removeAction(doubleDummy);
        t.mnuReview->insertAction(rows[afterScoreCard], doubleDummy);
    }
    // The book lies clear of the labels and of the board the player bids on.
    if (auto* book = t.findChild<BiddingBook*>(QStringLiteral("BiddingBook")))
        book->homeArea = [&t, entry] { return t.bookRoom(entry->controlsRect(entry->style())); };
    installHandRecords(g, &t, t.mnuReview, t.arrangementStart);
    // The close box takes the Score Table window and the help windows with it.
    t.onUserClose = [entry] {
        if (entry->scoreTable()) entry->scoreTable()->hide();
        closeHelpWindows();
    };
}

// The table at the start of an auction: the deal, South's fan, the other hands and the counters.
void showAuctionTable(CardTable& t) {
    refreshTable(t, 2, 0);  // nothing of an earlier hand stays face up
    dealAnimation(t);
    refreshTable(t, 5, 0);  // the trick outlines stay hidden under the bid boards
}

void showTable(QtFrontend& f) {
    core::GameState& g = *f.g;
    if (!f.table) {
        f.table = new CardTable(g);
        attachTableWindows(*f.table);
        prepareTableForGame(*f.table);
        if (f.onTableMade) f.onTableMade(*f.table);
    }
    CardTable& t = *f.table;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize wanted(screenPixelsWide(g), screenPixelsHigh(g));
    if (screen && screen->availableGeometry().size() == wanted) {
        t.setGeometry(screen->availableGeometry());
        t.showMaximized();
    } else {
        t.resize(wanted);
        t.show();
    }
    setTaskbar(false);
    // A run restarted after the screen was turned resumes the hand it saved; the main menu does
    // this when there is one.
    if (g.restarted && !g.frontend.mainMenu) g.loadRequested = core::YES;
    QCoreApplication::processEvents();
    if (f.firstPaintMs < 0) f.firstPaintMs = f.ticks.elapsed();
    menus::setBusyPointer(false);
}

}  // namespace

void prepareTableForGame(CardTable& t) {
    core::GameState& g = t.g;
    for (int i = 0; i < 3; ++i) t.namelabel[i]->setText(QString::fromStdString(g.playerNames[i + 1]));
    const int left = t.scorelabel[0]->x();
    t.scorelabel[0]->setText(QString::fromStdString(scoreHeader(g)));
    t.scorelabel[0]->adjustSize();
    t.scorelabel[0]->move(left, t.scorelabel[0]->y());
    t.tableFirstActivation = true;
    // The hint items by the tutorial settings, unchecked; the bid explanation when always wanted.
    resetHintItems(g, &t);
    if (g.alwaysShowBiddingLogic != 0) g.showBidExplanation = core::YES;
}

void installQtFrontend(core::GameState& g, QtFrontend& f, const std::vector<std::string>& arguments) {
    f.g = &g;
    f.arguments = arguments;
    f.commandLine = core::commandLineText(arguments);
    f.ticks.start();
    core::Frontend& fe = g.frontend;
    QtFrontend* fp = &f;

    fe.pumpEvents = [fp] {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (fp->table && fp->table->closedByUser) {
            if (fp->closeSound) fp->closeSound();  // the table's close box
            throw game::EndProgram{};
        }
        if (fp->quitRequested) throw game::EndProgram{};
        if (fp->afterPump) fp->afterPump();
    };
    fe.sleepMs = [](int ms) {
        if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
    };
    fe.secondsSinceMidnight = [] { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; };
    fe.tickCount = [fp] { return static_cast<std::uint32_t>(fp->ticks.elapsed()); };
    fe.orientationWatch = [fp] { watchOrientation(*fp); };
    // The desktop's panels cannot be hidden here, so the table is laid out for the work area
    // they leave (the whole screen when there are none).
    fe.screenPixels = []() -> std::pair<int, int> {
        const QScreen* s = QGuiApplication::primaryScreen();
        if (!s) return {0, 0};
        const QSize area = s->availableGeometry().size();
        return {area.width(), area.height()};
    };

    fe.messageBox = [fp](const std::string& text, const std::string& title, core::Icon icon, core::Buttons buttons) {
        return askBox(*fp, text, title, icon, buttons);
    };
    // A plain box until the message scroll takes this over.
    fe.showMessage = [fp](const std::string& text) {
        askBox(*fp, text, "", core::Icon::None, core::Buttons::Ok);
    };

    fe.showTable = [fp] { showTable(*fp); };
    // The help viewer, for the main menu's Help button; every help window goes when the game ends.
    f.openHelp = [&g](QWidget* parent) { showHelp(g, parent); };
    f.closeHelp = [] { closeHelpWindows(); };
    fe.refreshTable = [fp](int mode, int adjustment) {
        if (fp->table) refreshTable(*fp->table, mode, adjustment);
    };
    fe.moveCard = [fp](int seat, int cardNumber, int x, int y, int speed) { moveCard(*fp, seat, cardNumber, x, y, speed); };
    fe.exposeDummy = [fp](int seat, int target) {
        if (fp->table) showHandFaceUp(*fp->table, seat, target);
    };
    fe.setMessageLabel = [fp](int seat, const std::string& text) {
        if (!fp->table) return;
        fp->table->setMessage(seat - 1, text);  // messagelabel(seat - 1); South's is the status line
    };
    fe.gatherTrick = [fp](int) {
        if (!fp->table) return;
        CardTable& t = *fp->table;
        const core::GameState& g = *fp->g;
        const int k = g.trickNumber - 1;
        if (k >= 1 && k <= 13)
            for (int s = 1; s <= 4; ++s)
                if (g.trickRank[k][s] != 0) {
                    const int n = core::cardNumberOf(g.trickRank[k][s], g.trickSuit[k][s]);
                    if (n >= 1 && n <= 52 && t.vcCard[n]) t.vcCard[n]->hide();
                }
        for (TrickOutline* o : t.displayshape) o->show();
        refreshTable(t, 3, openTrickAdjustment(g));  // the new trick is open and empty
    };
    fe.clearBidBoxes = [fp] {
        if (!fp->table) return;
        for (QTextEdit* b : fp->table->bidbox) b->clear();
        fp->table->setContractLine("");
    };
    fe.setContractLine = [fp](const std::string& text) {
        if (fp->table) fp->table->setContractLine(text);
    };
    fe.showAuctionTable = [fp] {
        if (fp->table) showAuctionTable(*fp->table);
    };
    // The sound players; DUDUDU_AUDIO_CAPTURE=FILE.wav writes what they would play into that file.
    auto player = std::make_shared<sound::ClipPlayer>(g, qEnvironmentVariable("DUDUDU_AUDIO_CAPTURE"));
    fe.playClip = [player](int a, int b) { player->play(a, b); };
    f.waitForClip = [player] { player->waitForClip(); };
    f.closeSound = [player] { player->close(); };
    f.clearClipPlaying = [player] { player->clearClipPlaying(); };

    fe.uncheckPlayHint = [fp] {
        if (!fp->table || !fp->table->mnuReview) return;
        for (QAction* a : fp->table->mnuReview->actions())
            if (a->text() == "Give me a Carding Playing Hint") a->setChecked(false);
    };
}

}  // namespace table
