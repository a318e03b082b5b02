// The Card Options window: the bidding system and partner's style, the honours scored, "You play
// for your partner", Stayman, the card order and trump position, the 4 no trumps convention and
// the scoring (Rubber, or Chicago with either vulnerability rule). Opening shows each setting;
// "&Continue" stores them all, asks before a change to Rubber scoring throws away a Chicago score
// card, saves the set-up file and closes. The settings take effect at once.
#pragma once

#include <QDialog>
#include <array>

#include "core/game_state.h"

class QCheckBox;
class QRadioButton;

namespace menus {

class CardOptions : public QDialog {
public:
    CardOptions(core::GameState& g, QWidget* parent, bool sizeForced = false);

    // The controls (objectName = the member's name with its index).
    std::array<QRadioButton*, 2> SystemOption{};   // Standard, ACOL
    std::array<QRadioButton*, 3> StyleOption{};    // conservative, standard, a cowboy
    std::array<QCheckBox*, 3> HonourCheck{};       // bit values 1, 2, 4 of honourOptions
    QCheckBox* PartnerCheck = nullptr;             // "You play for your partner"
    QCheckBox* StaymanCheck = nullptr;
    QCheckBox* OrderCheck = nullptr;               // "order cards from left to right"
    std::array<QRadioButton*, 3> TrumpOption{};    // standard position, on left, on right
    std::array<QRadioButton*, 3> AceOption{};      // neither, Blackwood, Culbertson
    std::array<QRadioButton*, 3> ScoringOption{};  // Rubber, Chicago vulnerable, Chicago not vulnerable

    // Shows every setting in its control (done by the constructor).
    void load();
    // "&Continue": stores the controls, saves the set-up file and closes the window.
    void continueClicked();

protected:
    void reject() override;  // Escape and the close box store the choices too

private:
    core::GameState& g_;
    bool stored_ = false;
};

// Opens the window modally over `parent`.
void showCardOptions(core::GameState& g, QWidget* parent, bool sizeForced = false);

}  // namespace menus
