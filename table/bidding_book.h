// The Bidding Logic book: the board picture (blue shows the table through) with a left and a
// right page in front of it. The bidding engine appends its explanations; the text wraps at the
// page width, fills the left page, then the right page, and when the right page is full its text
// moves over to the left page so that the latest explanations stay in view.
#pragma once

#include <QObject>
#include <QPoint>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

#include "core/game_state.h"

class QWidget;

namespace table {

class MaskedPicture;

// The page flow of the book, apart from any window: measures are given as functions so that the
// flow can be followed with any font.
struct BookFlow {
    std::function<int(const QString&)> lineWidth;  // width of one line of text
    int pageWidth = 0;
    int linesPerPage = 0;
    QString left, right;  // the texts kept on the two pages, lines separated by '\n'
    bool onRight = false; // the page being written

    // Appends a text ("\r\n" or '\n' between lines); "clear" empties both pages.
    void write(const QString& text);

    // The text wrapped so that it continues the line `current` within the page width: the last
    // blank at which a line still fits becomes a line break; when no blank fits, the text starts
    // on a new line. Returns the text as it will be appended (possibly starting with '\n').
    QString wrap(const QString& current, const QString& text) const;

private:
    int linesOf(const QString& s) const;
    bool fits(const QString& page, const QString& text) const;
    // Splits `text` into the longest head that still fits after `page`, and the rest (line breaks
    // after the head skipped).
    void split(const QString& page, const QString& text, QString& head, QString& rest) const;
};

// The size the book takes in a room of the table: as large as the room allows, its shape kept or
// made at most half as wide again as its picture's.
QSize bookSizeIn(QSize room, QSize picture);

class BookPage;

class BiddingBook : public QObject {
    Q_OBJECT
public:
    // The book lies on the table window (hidden until shown).
    BiddingBook(core::GameState& g, QWidget* table);
    ~BiddingBook() override;

    // The engine's append operation; "clear" empties both pages.
    void writeText(const std::string& text);
    // While shown the book stays in front of the cards and the bid board.
    void setShowing(bool visible);
    bool showing() const;

    // The free part of the table where the book lies when it is shown (the table sets this: a
    // room clear of the players' labels, the bid board and South's cards). The book takes the
    // size bookSizeIn gives, at the top of the room and centred across it; the text keeps the
    // table's font scale. A book the player dragged stays where it was left while that room stays
    // the same.
    std::function<QRect()> homeArea;
    // The size of the book's text in pixels on this screen.
    int textPixels() const;

    const BookFlow& flow() const { return flow_; }
    QString leftText() const { return flow_.left; }
    QString rightText() const { return flow_.right; }
    MaskedPicture* board() const { return board_; }

    // Dragging with any button by more than 5 pixels moves the board and its pages together.
    void pressAt(QPoint global);
    void moveTo(QPoint global);
    void release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadBoard();
    void fitTo(QSize size);
    void placeHome();
    void refreshPages();

    core::GameState& g_;
    QWidget* table_;
    MaskedPicture* board_;
    BookPage* leftPage_;
    BookPage* rightPage_;
    BookFlow flow_;
    QImage picture_;           // the book as drawn, before it is fitted to the table
    QStringList written_;      // everything written since the last "clear", to flow it again
    QRect home_;               // the room the book was last fitted to
    bool pressed_ = false;
    bool moving_ = false;
    QPoint pressGlobal_, pressPos_;
};

}  // namespace table
