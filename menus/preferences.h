// The Preferences window `formbrgc`: sound and volume, tool tips, the score card after each hand,
// the time cards stay on the table and the speed they move at, the table colour or texture (the
// window's own background is a live preview), the three computer players' names, the win totals'
// reset, the bid entry style and the card size. There is no cancel: "&Continue", Escape and the
// close box all store the choices, save the set-up file and close.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>

#include "core/game_state.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace menus {

// The names of the table textures, index 0 meaning none.
extern const std::array<const char*, 63> TEXTURE_NAMES;

// A name box's text as it is stored: commas removed, blanks trimmed, at most 10 characters; an
// empty name becomes the player's number (1 West, 2 North, 3 East).
std::string storedName(const QString& typed, int player);

class Preferences : public QDialog {
public:
    Preferences(core::GameState& g, QWidget* parent);

    // The controls (objectName = the member's name with its index).
    QComboBox* ComboSound = nullptr;
    QScrollBar* volumescrollbar = nullptr;       // 0..256
    QCheckBox* ToolTipCheck = nullptr;
    QCheckBox* ScoreCardCheck = nullptr;
    QScrollBar* Timescrollbar = nullptr;         // 0..20, playDelay x 4
    QLabel* TimeValue = nullptr;
    QScrollBar* speedscrollbar = nullptr;        // 0..20
    QLabel* SpeedValue = nullptr;
    std::array<QScrollBar*, 3> hsb{};            // red, green, blue
    QComboBox* TextureCombo = nullptr;
    std::array<QLineEdit*, 3> namebox{};         // West, North, East
    QPushButton* ResetButton = nullptr;
    std::array<QRadioButton*, 4> BidOption{};    // the bid entry styles
    std::array<QRadioButton*, 3> SizeOption{};   // EXTRA LARGE, standard size, extra small

    // Fills every control from the settings (done by the constructor).
    void load();
    // "&Continue": stores every choice, saves the set-up file and closes.
    void continueClicked();

    // Called as the window opens (the sound forgets a clip still playing).
    std::function<void()> onActivate;

    // What the window shows behind its frames: the texture tile, or the colour.
    QColor background() const { return colour_; }
    const QImage& tile() const { return tile_; }

protected:
    void reject() override;
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void colourMoved(int index, int value);
    void textureChosen(int index);
    void soundChosen(int index);
    void resetWins();

    core::GameState& g_;
    QColor colour_;       // the colour last set by the sliders
    QImage tile_;         // the chosen texture's tile, null for none
    QImage sheet_;        // the texture sheet, read once
    int previousSound_ = 0;  // the sound list's choice before the latest one
    bool loading_ = false;
    bool stored_ = false;
};

// Opens the window modally over `parent`; `onActivate` runs as it opens.
void showPreferences(core::GameState& g, QWidget* parent, std::function<void()> onActivate = {});

}  // namespace menus
