// South's bid entry on the card table: four boards (standard bid buttons, red bid tiles, the
// Pass/Double/ReDouble buttons of the Score Table, the drop-down list) and the keyboard. Every
// device only writes bidPickLevel and bidPickStrain; the auction driver polls them, forms the call
// and refuses a bid that is not above the contract ("bid again").
#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <string>

#include "core/game_state.h"

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace table {

class MaskedPicture;
class ScoreTable;

class BidEntry : public QObject {
    Q_OBJECT
public:
    // Builds the four boards (hidden) as children of the table window and places them; use
    // createBidEntry, which also fills the frontend slots.
    BidEntry(core::GameState& g, QWidget* table);
    ~BidEntry() override;

    // ---- What the auction driver calls (through g.frontend.showBidEntry / hideBidEntry) ----
    // Shows the board of the chosen style ((playOptions And 14) / 2), for the blackboard also the
    // Score Table window; the list shows `text` ("bid ?" or "bid again"); the picks are cleared;
    // double and redouble are offered only when legal.
    void showEntry(bool doubleLegal, bool redoubleLegal, const std::string& text);
    // Hides every board and the Score Table window opened for bidding.
    void hideEntry();
    // True from showEntry until both picks are made (or hideEntry).
    bool live() const { return live_; }

    // ---- What the table window calls ----
    // The table's key-release handler during the auction (its auctionKeys hook calls this with the
    // event's key and modifiers): F1..F12, digits 1..7, C D H S N, P, U, R, with or without Shift,
    // Ctrl or Alt. Returns true when the key belongs to the bid entry (Escape too, which does
    // nothing while entry is live); false for every other key and whenever entry is not live.
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);
    // Places the boards and their controls again from g.scaleX / scaleY / fontScale /
    // wideScreenShift (done once by the constructor; call again after the table reloads).
    void layout();
    // Gives the red tiles the pictures of a screen class (640, 800, 1024, 1280 or 1600 wide) from
    // "40.crd" in g.appFolder. The constructor loads the class of the current screen.
    void loadTiles(int classWidth);
    // Replaces the suit symbols drawn on the strain tiles (index 1 clubs .. 4 spades) by pictures
    // of the card set; `mask` is their mask colour. They are grown to suit the tile and ringed in
    // white, so that red suits stay readable on a red tile.
    void setSuitSymbols(const std::array<QImage, 5>& symbols, QColor mask);

    // The colour of the labels beside the standard buttons (the table's text colour scheme).
    void setLabelColour(QColor colour);

    // The "Show the Score Table" item of the review menu was clicked; `checked` is the item's
    // check mark before the click. Asks whether to leave the blackboard style when it is in use.
    void scoreTableMenuItem(bool checked);
    // Called whenever the Score Table window is shown or hidden, so the menu item's check mark
    // can follow it (the close cross hides it).
    std::function<void(bool shown)> onScoreTableShown;

    // The board of a style (0..3) and the Score Table window, for the table's review and
    // main-menu code that hides and restores them.
    QWidget* board(int style) const { return boards_[style]; }
    ScoreTable* scoreTable() const { return scoreTable_; }
    // The board of the style now chosen.
    int style() const;
    // What a player uses on the board of a style (its buttons and labels, tiles, list; for the
    // blackboard also the Score Table window where it opens), in the table's coordinates.
    QRect controlsRect(int style) const;

    // ---- The devices (public for the table's own event wiring and for tests) ----
    void standardButton(int i);          // a click on bidbutton i (0..14)
    void clearPicks();                   // right button on a bid button: both picks cleared
    void tileClicked(int i);             // a click on red tile i (0..16)
    void passButton(int i);              // PassButton 0 pass, 1 double, 2 redouble
    void listChosen(int index);          // an item of ComboBid chosen
    void scoreTablePick(int level, int strain);  // a black cell of the Score Table released

private:
    void completeIfDone();
    void buildStandard();
    void buildTiles();
    void buildPassButtons();
    void buildList();
    void placeLetters();

    core::GameState& g_;
    QWidget* table_;
    std::array<QWidget*, 4> boards_{};
    std::array<QPushButton*, 15> buttons_{};
    std::array<QLabel*, 15> buttonLabels_{};
    QWidget* outline_ = nullptr;
    std::array<MaskedPicture*, 17> tiles_{};
    std::array<QLabel*, 11> letters_{};
    std::array<MaskedPicture*, 5> suits_{};
    std::array<QPushButton*, 3> passButtons_{};
    QComboBox* list_ = nullptr;
    ScoreTable* scoreTable_ = nullptr;
    bool doubleLegal_ = false;
    bool redoubleLegal_ = false;
    bool live_ = false;
};

// Builds the bid entry of the table window (hidden) and fills g.frontend.showBidEntry and
// g.frontend.hideBidEntry with it. The entry is a child of `table` and dies with it.
BidEntry* createBidEntry(core::GameState& g, QWidget* table);

}  // namespace table
