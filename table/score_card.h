// The score card panel: the score-card picture stretched to the panel, its white surroundings
// replaced by the table beneath, and the card's text (names, ruled lines, the points of both
// teams) composed in a monospace font and combined into the picture so that black text shows on
// the card. Shown after every hand when wanted, and from the review menu until a click.
#pragma once

#include <QImage>
#include <QObject>

#include <string>
#include <vector>

#include "core/game_state.h"

class QLabel;
class QWidget;

namespace table {

// One line of the card's text, with the column each piece starts at.
struct ScoreCardPiece {
    int column;
    std::string text;
};
using ScoreCardLine = std::vector<ScoreCardPiece>;

// The card's text line by line: "Score Card", the two pairs of names, then the rows of the score
// card from the top down (rules for the 999 markers, blank lines for empty rows below a printed
// one, 0 cells left blank).
std::vector<ScoreCardLine> scoreCardText(const core::GameState& g);
// The same lines written out with blanks up to each piece's column (for reading and tests).
std::vector<std::string> scoreCardLines(const core::GameState& g);

// Replaces the white surroundings of a stretched card picture by the pixels of `under` (the
// table beneath, of the same size): from the top, rows starting with two white pixels lose all
// their white pixels; from the bottom, rows ending in white lose their white pixels from the right
// up to the first other pixel; then from the bottom, rows not starting black lose their pixels from
// the left up to the first black one.
void showTableAround(QImage& card, const QImage& under);

class ScoreCard : public QObject {
    Q_OBJECT
public:
    ScoreCard(core::GameState& g, QWidget* table);

    // Draws the card and shows the panel; with waitForClick a message box waits, then the panel
    // is hidden and cleared.
    void show(bool waitForClick);
    void hide();
    bool showing() const;
    // The panel's picture as drawn last (null when cleared).
    QImage picture() const { return picture_; }

private:
    QImage drawCard();
    QImage composeText() const;

    core::GameState& g_;
    QWidget* table_;
    QLabel* panel_;
    QImage picture_;
};

}  // namespace table
