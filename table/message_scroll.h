// The message scroll: a borderless window shaped like a paper scroll (top roll, sheet, bottom
// roll) that shows a short text modally until "&OK", Enter or Escape. Its width follows the text,
// its outline comes from "7.crd" and it opens above South's message, or where the user last
// dragged it.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QString>

#include <string>
#include <vector>

#include "core/game_state.h"

class QLabel;
class QPushButton;

namespace table {

// The corners of the scroll's outline from a "7.crd" file: up to 150 lines of two numbers; the
// list ends at the first line whose numbers are both 0 (that corner included) or at the end of
// the file. Lines that do not hold two numbers are skipped. Empty when the file cannot be read.
std::vector<QPoint> readScrollOutline(const QString& path);

// The unscaled scroll pictures' sizes in pixels.
struct ScrollSizes {
    int width = 0;    // of the middle sheet (the three pictures are equally wide)
    int topH = 0;     // top roll
    int middleH = 0;  // middle sheet
    int bottomH = 0;  // bottom roll
};

// The outline converted to a scroll 2b wide whose sheet is h high: x scales with the width; a y on
// the top roll scales by scaleY, a y on the sheet stretches to h, a y on the bottom roll follows
// below the sheet by scaleY.
QPolygon convertScrollOutline(const std::vector<QPoint>& corners, const ScrollSizes& sizes, int b, int h,
                              double scaleY);

// Text from the engines uses "\r\n" between lines; the windows use "\n".
QString lineBreaksForDisplay(const std::string& text);

class MessageScroll : public QDialog {
    Q_OBJECT
public:
    MessageScroll(core::GameState& g, QWidget* table);

    // Lays the scroll out for the text and shows it modally; returns when it is closed.
    void showText(const std::string& text);
    // Lays the scroll out for the text (what showText does before it opens the window).
    void prepare(const std::string& text);

    QString text() const;
    int textWidth() const { return b_; }
    int textHeight() const { return h_; }
    const QPolygon& outline() const { return outline_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void loadPictures();
    void placeWindow();

    core::GameState& g_;
    QWidget* table_;
    QLabel* label_;
    QPushButton* ok_;
    QImage top_, middle_, bottom_;  // unscaled pictures
    ScrollSizes sizes_;
    std::vector<QPoint> corners_;
    QPolygon outline_;
    int b_ = 0, h_ = 0;
    int topH_ = 0, bottomH_ = 0;  // scaled roll heights
    bool dragging_ = false;
    QPoint grab_;
};

}  // namespace table
