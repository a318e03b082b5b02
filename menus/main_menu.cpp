#include "menus/main_menu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <cmath>

#include "core/screen.h"
#include "core/wait.h"
#include "game/program_error.h"
#include "menus/splash.h"
#include "table/bid_entry.h"
#include "table/card_images.h"
#include "table/card_table.h"
#include "table/explanations.h"
#include "table/qt_frontend.h"
#include "table/score_table.h"

namespace menus {

namespace {

constexpr double TPP = core::TWIPS_PER_PIXEL;

// The buttons' design: left, size, and the top of each (twips at 640 x 480).
constexpr double BUTTON_LEFT = 3840, BUTTON_W = 1695, BUTTON_H = 650;
constexpr double BUTTON_TOP[6] = {480, 1400, 2320, 3240, 4200, 6090};
const char* const START_CAPTION = "&Start Game";
const char* const CONTINUE_CAPTION = "Continue &Game";

int px(double twips) { return static_cast<int>(std::lround(twips / TPP)); }

}  // namespace

// ---------------------------------------------------------------- placement

ButtonPlace menuButtonPlace(const core::GameState& g, int index) {
    const double sx = g.scaleX, sy = g.scaleY;
    double left, width, height, font;
    if (sx >= sy) {
        width = BUTTON_W * sx;
        height = BUTTON_H * sy;
        left = BUTTON_LEFT * sx;
        font = sx;
    } else {
        // Wider buttons stay centred on the column of the narrower ones.
        width = BUTTON_W * sy;
        height = BUTTON_H * sy;
        left = sx * BUTTON_LEFT - (sy - sx) * BUTTON_W / 2;
        font = sy;
    }
    const double top = BUTTON_TOP[index] * sy;
    return {QRect(px(left), px(top), px(width), px(height)), table::fontPixels(9.75, font)};
}

PicturePlace menuPicturePlace(const core::GameState& g, QSize picture) {
    PicturePlace place;
    place.picture = picture;
    if (picture == QSize(746, 700) && g.scaleX != 1.6) {
        place.picture = QSize(static_cast<int>(std::lround(picture.width() * g.scaleX / 1.6)),
                              static_cast<int>(std::lround(picture.height() * g.scaleY / 1.6)));
    }
    // The frame is 300 x scaleX twips wider and taller than the picture, centred on the screen
    // less the window's border and caption.
    const double pw = place.picture.width() * TPP, ph = place.picture.height() * TPP;
    const double fw = pw + 300 * g.scaleX, fh = ph + 300 * g.scaleX;
    const double left = ((g.screenWidth - 60) - fw) / 2, top = ((g.screenHeight - 400) - fh) / 2;
    place.frame = QRect(px(left), px(top), px(fw), px(fh));
    place.inFrame = QPoint(px((fw - pw) / 2 - 5), px((fh - ph) / 2 + 5));
    return place;
}

void setBusyPointer(bool busy) {
    if (busy) {
        if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
}

// ---------------------------------------------------------------- the window

MainMenu::MainMenu(core::GameState& g, table::QtFrontend& f, bool continuing) : QDialog(nullptr), g_(g), f_(f) {
    setObjectName("formbrgd");
    setWindowTitle("Main Menu");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0x40, 0x40));
    setPalette(pal);
    QFont font("Liberation Sans");
    font.setPixelSize(table::fontPixels(8.25, 1));
    font.setBold(true);
    setFont(font);

    Panel3D1 = new QFrame(this);
    Panel3D1->setObjectName("Panel3D1");
    Panel3D1->setFrameShape(QFrame::Panel);
    Panel3D1->setFrameShadow(QFrame::Raised);
    Panel3D1->setAutoFillBackground(true);
    QPalette white = Panel3D1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel3D1->setPalette(white);
    BackgroundPicture = new QLabel(Panel3D1);
    BackgroundPicture->setObjectName("BackgroundPicture");
    BackgroundPicture->setScaledContents(true);

    static const char* const NAMES[6] = {"gamebutton", "rulesbutton", "preferencesbutton",
                                         "tutorialButton", "helpbutton", "quitbutton"};
    static const char* const CAPTIONS[6] = {START_CAPTION, "&Card Options", "&Preferences",
                                            "&Tutorial Menu", "&Help", "&Quit the game"};
    QPushButton** made[6] = {&gamebutton, &rulesbutton, &preferencesbutton, &tutorialButton, &helpbutton, &quitbutton};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(CAPTIONS[i]), this);
        b->setObjectName(QString::fromLatin1(NAMES[i]));
        QPalette bp = b->palette();
        bp.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
        bp.setColor(QPalette::ButtonText, Qt::black);
        b->setPalette(bp);
        *made[i] = b;
    }
    if (continuing) gamebutton->setText(CONTINUE_CAPTION);
    gamebutton->setDefault(true);

    connect(gamebutton, &QPushButton::clicked, this, [this] { startGame(); });
    // Each option window opens modally over the menu; until it exists its button does nothing.
    auto opens = [this](QPushButton* b, std::function<void(QWidget*)> table::QtFrontend::*window) {
        connect(b, &QPushButton::clicked, this, [this, window] {
            if (f_.*window) (f_.*window)(this);
        });
    };
    opens(rulesbutton, &table::QtFrontend::openCardOptions);
    opens(preferencesbutton, &table::QtFrontend::openPreferences);
    opens(tutorialButton, &table::QtFrontend::openTutorial);
    opens(helpbutton, &table::QtFrontend::openHelp);
    connect(quitbutton, &QPushButton::clicked, this, [this] { quitGame(); });

    load();
}

std::vector<QPushButton*> MainMenu::buttons() const {
    return {gamebutton, rulesbutton, preferencesbutton, tutorialButton, helpbutton, quitbutton};
}

// Load: the picture in its frame behind the buttons, the window over the screen, the buttons
// scaled. A picture that cannot be read leaves the frame empty.
void MainMenu::load() {
    const QImage picture(QString::fromStdString(g_.appFolder + "BACKGRND.BMP"));
    const PicturePlace place = menuPicturePlace(g_, picture.isNull() ? QSize(0, 0) : picture.size());
    Panel3D1->setGeometry(place.frame);
    Panel3D1->lower();
    if (!picture.isNull()) BackgroundPicture->setPixmap(QPixmap::fromImage(picture));
    BackgroundPicture->setGeometry(QRect(place.inFrame, place.picture));

    const int w = table::screenPixelsWide(g_), h = table::screenPixelsHigh(g_);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->availableGeometry().size() == QSize(w, h)) {
        // Maximised over the work area, as the table is.
        setGeometry(screen->availableGeometry());
        setWindowState(Qt::WindowMaximized);
    } else {
        setGeometry(0, 0, w, h);
    }

    const std::vector<QPushButton*> all = buttons();
    for (int i = 0; i < 6; ++i) {
        const ButtonPlace b = menuButtonPlace(g_, i);
        all[i]->setGeometry(b.rect);
        QFont font("Liberation Serif");
        font.setPixelSize(b.fontPixels);
        font.setBold(true);
        all[i]->setFont(font);
    }
}

void MainMenu::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    activateWindow();
    // Activate runs even where the desktop never reports the window active.
    QMetaObject::invokeMethod(this, [this] { activate(); }, Qt::QueuedConnection);
}

void MainMenu::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) activate();
}

// Activate: the greeting when the program is starting, then the focus and the pointer on the
// first button.
void MainMenu::activate() {
    if (!isVisible()) return;
    update();
    if (gamebutton->text() == START_CAPTION && g_.gameState == 5) {
        setBusyPointer(true);
        if (g_.soundChoice != 0 && core::rnd(g_) < 0.5 && g_.frontend.playClip) g_.frontend.playClip(13440, 14300);
        g_.gameState = 1;
        setBusyPointer(false);
    }
    gamebutton->setFocus();
    QCursor::setPos(gamebutton->mapToGlobal(gamebutton->rect().center()));
    if (g_.gameState == 5) g_.gameState = 1;
}

void MainMenu::startGame() {
    if (g_.gameState == 5) return;
    if (gamebutton->text() == CONTINUE_CAPTION && f_.table) f_.table->hide();
    setBusyPointer(true);
    if (g_.gameState == 3) g_.gameState = 4;
    if (g_.gameState == 1) g_.gameState = 0;  // the start-up wait is over
    g_.playDelay = std::lround(g_.playDelay * 4) / 4.0;  // the TIME slider's value / 4
    // Names, score header, cloth and tile, hint items: the table takes them as it is shown.
    if (f_.table) table::prepareTableForGame(*f_.table);
    closingByProgram_ = true;
    close();
}

void MainMenu::quitGame() {
    const core::Answer answer =
        core::messageBox(g_, "Really Quit?", "Dududu From Pomelo", core::Icon::Question, core::Buttons::YesNo);
    if (answer != core::Answer::Yes) {
        gamebutton->setFocus();
        return;
    }
    if (g_.soundChoice > 1 && g_.frontend.playClip) {
        const double r = core::rnd(g_);
        if (r < 0.25) g_.frontend.playClip(12620, 13440);
        else if (r <= 0.5) g_.frontend.playClip(22180, 22910);
        else if (r <= 0.75) g_.frontend.playClip(19, 0);
        else g_.frontend.playClip(29, 0);
    }
    if (f_.closeHelp) f_.closeHelp();
    if (f_.waitForClip) f_.waitForClip();
    endProgram();
    closingByProgram_ = true;
    close();
}

// What every way out shares: the players closed, the buttons scattered, the task bar back, and
// the flag that the loop's next pump turns into the end of the program.
void MainMenu::endProgram() {
    if (f_.closeSound) f_.closeSound();
    scatterButtons();
    table::setTaskbar(true);
    f_.quitRequested = true;
}

void MainMenu::scatterButtons() {
    core::seedFromClock(g_);
    const std::vector<QPushButton*> all = buttons();
    struct Flight {
        QPointF at;
        double dx, dy;
    };
    std::vector<Flight> flights;
    for (QPushButton* b : all) {
        // A step of screen x r / 20 in a random direction, never less than screen / least.
        auto step = [this](double extent, double least) {
            const double d = std::max(extent * core::rnd(g_) / 20, extent / least);
            return (core::rnd(g_) < 0.5 ? -d : d) / TPP;
        };
        const double dx = step(g_.screenWidth, 120);
        const double dy = step(g_.screenHeight, 60);
        flights.push_back({QPointF(b->pos()), dx, dy});
    }
    QElapsedTimer clock;
    clock.start();
    scatterTimes.clear();
    for (int n = 0; n < 61; ++n) {
        while (!scatterTimes.empty() && clock.elapsed() - scatterTimes.back() < 20) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            Flight& fl = flights[i];
            double dy = fl.dy;
            if (i == 0) dy = std::abs(dy);                   // the game button falls
            if (i == 3 || i == 5) dy = -std::abs(dy);        // Tutorial and Quit rise
            fl.at += QPointF(fl.dx, dy);
            all[i]->move(fl.at.toPoint());
        }
        scatterTimes.push_back(clock.elapsed());
        QCoreApplication::processEvents();
    }
}

void MainMenu::reject() { quitbutton->click(); }

void MainMenu::closeEvent(QCloseEvent* e) {
    if (!closingByProgram_) {
        // The close box ends the program.
        closingByProgram_ = true;
        if (f_.closeHelp) f_.closeHelp();
        endProgram();
    }
    e->accept();
    QWidget::closeEvent(e);
}

// ---------------------------------------------------------------- the slots

namespace {

// At start-up: shown without blocking; a restarted run goes straight on with its saved hand.
void showAtStartUp(core::GameState& g, table::QtFrontend& f) {
    auto* menu = new MainMenu(g, f, false);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (g.restarted) {
        g.loadRequested = core::YES;
        g.gameState = 1;
        menu->startGame();
        return;
    }
    menu->show();
}

// Back from the table: what shows on it is put away, the menu shown modally, and on return the
// table comes back as it was, in the mode of the game's phase.
void returnFromTable(core::GameState& g, table::QtFrontend& f) {
    table::CardTable* t = f.table;
    table::BidEntry* entry = t ? t->findChild<table::BidEntry*>() : nullptr;
    table::ScoreTable* scoreTable = entry ? entry->scoreTable() : nullptr;
    const bool scoreTableShown = scoreTable && scoreTable->isVisible();
    const bool bookChecked = g.showBidExplanation != 0;
    if (scoreTable) scoreTable->hide();
    if (t) table::setBookShowing(t, false);
    QString southMessage;
    bool southShown = false;
    if (t) {
        southMessage = t->messagelabel[3]->text();
        southShown = t->messagelabel[3]->isVisible();
    }
    if (g.soundChoice > 1 && g.frontend.playClip) g.frontend.playClip(0, 2200);
    const int cardSize = g.cardSize;
    {
        MainMenu menu(g, f, true);
        menu.exec();
    }
    // Quitting from the menu: the program ends here, as the next pump would end it.
    if (f.quitRequested) throw game::EndProgram{};
    if (!t) return;

    if (g.texture <= 0) {
        t->tile = QImage();
        t->cloth = QImage();
    }
    t->tableFirstActivation = true;
    table::setBidExplanationCheck(g, t, false);
    // An open trick is not yet the defenders' in the counters.
    const int adjustment = table::openTrickAdjustment(g);
    table::refreshTable(*t, 2, adjustment);
    for (table::TrickOutline* o : t->displayshape) o->hide();
    if (entry)
        for (int style = 0; style < 4; ++style) entry->board(style)->hide();
    // During the auction the loop starts the bidding again and brings back South's entry itself.
    if (g.gameState != 2)
        for (table::TrickOutline* o : t->displayshape) o->show();
    if (g.cardSize != cardSize) {
        table::loadCardSet(*t, t->screenClassWidth, t->screenClassHeight);
        table::createCardControls(*t);
        t->sizeOutlines();
    }
    // During the auction the trick outlines stay hidden, as under the bid boards.
    table::refreshTable(*t, g.gameState == 4 || g.gameState == 6 || g.gameState == 2 ? 5 : 0, adjustment);
    if (g.gameState == 2 && (bookChecked || g.alwaysShowBiddingLogic != 0)) table::setBidExplanationCheck(g, t, true);
    if (g.frontend.showTable) g.frontend.showTable();
    if (scoreTableShown) scoreTable->show();
    t->setMessage(3, southMessage.toStdString());
    t->messagelabel[3]->setVisible(southShown);
    setBusyPointer(false);
}

}  // namespace

void installMainMenu(core::GameState& g, table::QtFrontend& f) {
    core::Frontend& fe = g.frontend;
    fe.splash = [&g] { showSplash(g); };
    table::QtFrontend* fp = &f;
    fe.mainMenu = [&g, fp](bool modal) {
        if (modal) returnFromTable(g, *fp);
        else showAtStartUp(g, *fp);
    };
}

}  // namespace menus
