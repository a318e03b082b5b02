// The card pictures of the table: the sheet of each screen class and what lies where in it, the
// face, back and frame controls, and the table refresh that puts hands, the current trick, the
// counters and the contract line on the table.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <string>

#include "core/game_state.h"

namespace table {

class CardTable;

// Where the pictures lie in the sheet of one class (pixels).
struct SheetLayout {
    int classWidth;
    const char* file;
    QSize face;
    QRect northBack;
    QRect westBack, eastBack;
    QSize icon;
    QPoint forward, reverse, stop;
    QSize symbol;
    QPoint symbols;  // spades, clubs, diamonds, hearts in a row from here
};

// The layout of the class 640, 800, 1024, 1280 or 1600 wide; any other width is the 1600 class.
const SheetLayout& sheetLayout(int classWidth);
// The class width (640 ... 1600) of a screen class as chosen for the screen; a size that matches
// none of the five is the largest.
int classOfScreen(int screenClassWidth, int screenClassHeight);
// The class the faces come from: the card size setting moves one class up (0) or down (2).
int faceSheetClass(int screenClassWidth, int cardSize);
// The cell of a face in the grid of 12 columns, and its rectangle in the sheet.
int faceCell(int rank, int suit);
QRect faceRect(const SheetLayout& layout, int rank, int suit);
// "Queen of Hearts", "10 of Clubs".
QString cardToolTip(int rank, int suit);
// The red bid tile of a class, normal or highlighted, from "40.crd".
QRect bidTileRect(int classWidth, bool highlighted);
// The suit symbol (1 clubs .. 4 spades) of a class's sheet.
QRect suitSymbolRect(int classWidth, int suit);

// ---- The card controls ----

// Loads the sheets for the screen class and gives the faces, backs and replay buttons their
// pictures (creating the faces when they do not exist yet).
void loadCardSet(CardTable& t, int screenClassWidth, int screenClassHeight);
// Creates the backs and the moving-card frames and places the backs.
void createCardControls(CardTable& t);

// ---- The table refresh ----

// Modes: 0 full refresh during play, 1 remove the current trick's cards, 2 hide all faces,
// 3 counters only, 4 show the current trick, 5 refresh without the trick area, 9 clear the table.
// The adjustment is taken off the defenders' trick count while a trick is still open.
void refreshTable(CardTable& t, int mode, int adjustment);
// 1 while the current trick has some but not all of its cards, else 0.
int openTrickAdjustment(const core::GameState& g);

// Lays out West's, North's or East's hand face up; with target 20 + t every slot keeps its place
// and the cards played in tricks 1 .. t + 1 are left out.
void showHandFaceUp(CardTable& t, int seat, int target);
// South's fan of held cards.
void showSouthHand(CardTable& t);
// The card-key labels under South's fan: shown when wanted and South holds a card.
void showKeyLabels(CardTable& t, bool wanted);
// The back rows of the hidden hands, centred on the cards each still holds.
void showHiddenHands(CardTable& t);
// Hides the backs of a hidden hand that are no longer held after trick t's card.
void trimBackRow(CardTable& t, int seat);
// The seat's hand is on the table face up (dummy, or every hand open).
bool handFaceUp(const core::GameState& g, int seat);

// ---- Texts ----
std::string scoresText(const core::GameState& g);
std::string tricksText(const core::GameState& g, int adjustment);
// "You play 4 spades" and "vulnerable" / "not vulnerable" on the next line; empty with no contract.
std::string contractText(const core::GameState& g);
// The trick a played card left the seat's hand in, 0 when it was not played.
int trickOfPlayedSlot(const core::GameState& g, int seat, int slot);

}  // namespace table
