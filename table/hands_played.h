// The Hands Played window ("Review CARD SUMMARY"): one line per trick with the rank each player
// played to it, West, North, East and South, each rank followed by its suit symbol, the leader's
// symbol ringed in cyan. "&Click To Continue", Enter or Escape closes it.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>

#include <array>
#include <string>
#include <vector>

#include "core/game_state.h"

class QLabel;
class QPushButton;

namespace table {

// The header: the first four letters of West's, North's and East's names, right-aligned four
// wide and a blank apart, then two blanks and "You".
std::string handsPlayedHeader(const core::GameState& g);
// One line per trick 1 .. trickNumber: " " then the ranks two wide ("10", " Q"), three blanks
// between seats; two blanks for a seat that has not played.
std::vector<std::string> handsPlayedLines(const core::GameState& g);
// The class width (640 ... 1600) whose sheet gives the suit symbols, by the screen's width in pixels.
int symbolClassForWidth(int screenPixelsWide);

class HandsPlayed : public QDialog {
    Q_OBJECT
public:
    HandsPlayed(core::GameState& g, QWidget* table);

    // Where suit symbol (trick 1.., seat 1..4) lies on the window, top left; null when unplayed.
    QPoint symbolPlace(int trick, int seat) const;
    QSize symbolSize() const { return symbols_[1].size(); }
    // a: the leader's two rings lie a and 2a outside the symbol's half width.
    int circleUnit() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    core::GameState& g_;
    QLabel* header_;
    QLabel* body_;
    QLabel* measure_;
    QPushButton* button_;
    std::array<QImage, 5> symbols_;  // clubs .. spades
    std::array<int, 5> columnEnd_{};  // seat 1..4: where its rank ends, from the text's left edge
    int lineHeight_ = 0;
};

// Opens the window modally over the table ("Review CARD SUMMARY" once a card has been played).
void showHandsPlayed(core::GameState& g, QWidget* table);

}  // namespace table
