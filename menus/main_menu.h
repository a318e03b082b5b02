// The main menu `formbrgd`: the menu picture in its white frame and six buttons (start or continue
// the game, Card Options, Preferences, the Tutorial menu, help, quit). It is shown without
// blocking at start-up while the game loop waits for the start, and modally whenever the player
// returns to it from the table; leaving it by its first button hands the game back to the loop.
// Quitting (its Quit button or its close box) only sets the front end's quit flag: the loop's
// next pump of events ends the program.
#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>
#include <vector>

#include "core/game_state.h"

class QFrame;
class QLabel;
class QPushButton;

namespace table {
struct QtFrontend;
}

namespace menus {

// ---- Placement arithmetic (pixels) ----

// Button i (0 the game button .. 5 Quit) at its design place scaled to the screen, and the pixel
// size of its font; portrait screens grow the buttons by scaleY and keep them on their column.
struct ButtonPlace {
    QRect rect;
    int fontPixels;
};
ButtonPlace menuButtonPlace(const core::GameState& g, int index);

// The picture's shown size (the menu picture of 746 x 700 is stretched to the screen, any other
// size is shown as it is), its white frame centred on the screen, and its place in the frame.
struct PicturePlace {
    QSize picture;
    QRect frame;
    QPoint inFrame;
};
PicturePlace menuPicturePlace(const core::GameState& g, QSize picture);

// ---- The window ----

class MainMenu : public QDialog {
    Q_OBJECT
public:
    // `continuing`: the player comes back from the table, and the first button says so.
    MainMenu(core::GameState& g, table::QtFrontend& f, bool continuing);

    QFrame* Panel3D1 = nullptr;
    QLabel* BackgroundPicture = nullptr;
    QPushButton* gamebutton = nullptr;
    QPushButton* rulesbutton = nullptr;
    QPushButton* preferencesbutton = nullptr;
    QPushButton* tutorialButton = nullptr;
    QPushButton* helpbutton = nullptr;
    QPushButton* quitbutton = nullptr;

    // The six buttons from top to bottom.
    std::vector<QPushButton*> buttons() const;

    // "&Start Game" / "Continue &Game" (ignored while the game is still starting up).
    void startGame();
    // "&Quit the game": asks, then says goodbye and ends the program.
    void quitGame();
    // The buttons fly apart: 61 steps at least 20 ms apart. The times of the steps are kept.
    void scatterButtons();
    std::vector<qint64> scatterTimes;

    // Escape presses the Quit button.
    void reject() override;

protected:
    void showEvent(QShowEvent*) override;
    void changeEvent(QEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    void load();
    void activate();
    void endProgram();
    core::GameState& g_;
    table::QtFrontend& f_;
    bool closingByProgram_ = false;
};

// The busy (hourglass) pointer over the whole program, or the normal arrow again.
void setBusyPointer(bool busy);

// Fills g.frontend.splash (not on a restarted run: the loop does not call it then) and
// g.frontend.mainMenu: without blocking at start-up, modally on a return from the table, where the
// table's state (Score Table window, book, South's message, the card size) comes back afterwards.
void installMainMenu(core::GameState& g, table::QtFrontend& f);

}  // namespace menus
