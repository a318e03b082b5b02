// The Tutorial window: the hint menu items, the Bidding Logic book during every auction, all four
// hands face up, the opposition's own bidding style, and skewed deals (towards long suits or high
// cards, for whom, and the bias percentage). The skew controls are usable only while skewed deals
// are ticked; "&Continue" stores every setting, saves the set-up file and closes.
#pragma once

#include <QDialog>
#include <array>

#include "core/game_state.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QScrollBar;

namespace menus {

class Tutorial : public QDialog {
public:
    Tutorial(core::GameState& g, QWidget* parent, bool sizeForced = false);

    // The controls (objectName = the member's name with its index).
    QLabel* Heading = nullptr;
    QCheckBox* BidHintCheck = nullptr;
    QCheckBox* PlayHintCheck = nullptr;
    QCheckBox* LogicCheck = nullptr;           // always display the Bidding Logic book
    QCheckBox* AllHandsCheck = nullptr;
    QCheckBox* OppositionCheck = nullptr;      // bit value 1 of oppositionStyle
    std::array<QRadioButton*, 3> OppositionOption{};  // conservative, standard, cowboy
    QCheckBox* SkewCheck = nullptr;            // bit value 1 of dealSkew
    QCheckBox* LongSuitsCheck = nullptr;       // bit value 2
    QCheckBox* HighCardsCheck = nullptr;       // bit value 4
    std::array<QRadioButton*, 3> WhoOption{};  // for all players, just for you, just for you and your partner
    QLabel* BiasCaption = nullptr;
    QScrollBar* BiasScroll = nullptr;          // -100..100
    QLabel* BiasValue = nullptr;               // the slider's value
    QLabel* BiasLabel = nullptr;               // "to you" (green) or "against you" (yellow)

    // Shows every setting in its control (done by the constructor); false after an error.
    void load();
    bool loaded() const { return loaded_; }
    // "&Continue": stores the controls, saves the set-up file and closes the window.
    void continueClicked();

protected:
    void reject() override;  // Escape and the close box store the choices too

private:
    void enableSkewControls();
    void showBias(int value);

    core::GameState& g_;
    bool loaded_ = false;
    bool stored_ = false;
};

void showTutorial(core::GameState& g, QWidget* parent, bool sizeForced = false);

}  // namespace menus
