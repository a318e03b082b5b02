// What the three option windows (Card Options, Tutorial, Preferences) share: their design is
// 640 x 480 pixels at 15 twips a pixel, scaled once when they load; each group of choices sits in a
// white frame holding a dark red panel with white captions, and the choice controls are light grey
// with black text. Errors inside a window are reported with the routine's name and the step.
#pragma once

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <string>

#include "core/game_state.h"

class QAbstractButton;
class QDialog;
class QLabel;
class QScrollBar;
class QWidget;

namespace menus {

// The design font (Arial, given in points) on this screen: the sans serif of the table, sized by
// the font scale.
QFont designFont(const core::GameState& g, double points, bool bold = true);

// A group frame: white, at its design place (twips), holding a dark red panel whose layout the
// window fills. Controls made by the helpers below take the group's look.
struct Group {
    QFrame* frame = nullptr;
    QFrame* panel = nullptr;
    QBoxLayout* rows = nullptr;
};
Group makeGroup(const core::GameState& g, QWidget* window, const QString& name, double left, double top,
                double width, double height);

// A white caption on a group's panel (may hold line breaks).
QLabel* caption(const core::GameState& g, const QString& text);
// A choice control (check box, option button, list) in the light grey of the choices.
void greyChoice(QWidget* control);
// A boxed value label beside a slider: black on light grey, with a border.
QLabel* valueBox(const core::GameState& g, const QString& name);
// A horizontal slider with its range and large step, as tall as a design slider on this screen.
QScrollBar* slider(const core::GameState& g, const QString& name, int minimum, int maximum, int largeStep);
// A text box: black on white.
void whiteBox(QWidget* control);

// Gives a control its objectName and, when not empty, its tool tip.
template <typename W>
W* named(W* w, const QString& name, const QString& tip = {}) {
    w->setObjectName(name);
    if (!tip.isEmpty()) w->setToolTip(tip);
    return w;
}

// A new row of controls side by side at the end of `rows`.
QHBoxLayout* sideBySide(QBoxLayout* rows);

// A check box of the choices, added to `line`.
QCheckBox* makeCheck(const core::GameState& g, QBoxLayout* line, const QString& name, const char* text);

// One set of option buttons (objectNames name0, name1, ...), added to `line`.
template <std::size_t N>
void makeOptions(const core::GameState& g, QBoxLayout* line, QWidget* window, std::array<QRadioButton*, N>& options,
                 const char* name, const std::array<const char*, N>& captions) {
    auto* group = new QButtonGroup(window);
    for (std::size_t i = 0; i < N; ++i) {
        options[i] = named(new QRadioButton(QString::fromLatin1(captions[i])), QString("%1%2").arg(name).arg(i));
        options[i]->setFont(designFont(g, 8.25));
        greyChoice(options[i]);
        group->addButton(options[i], static_cast<int>(i));
        line->addWidget(options[i]);
    }
}

// The index of the selected option (0 when none is).
template <std::size_t N>
int chosen(const std::array<QRadioButton*, N>& options) {
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->isChecked()) return static_cast<int>(i);
    return 0;
}

// The common frame of Card Options and Tutorial: title, a modal dialog with a close box only, the
// design font, a dark background.
void prepareWindow(const core::GameState& g, QDialog* window, const char* name, const char* title);

// Once the window is filled: its groups' rows spread, its check marks grown with the fonts, its
// design client size (twips) scaled to this screen.
void finishWindow(const core::GameState& g, QDialog* window, double width, double height);
// The window's place: centred on the screen, or at its top left corner on a screen of about
// 640 x 480 pixels or when the size was forced on the command line.
QPoint centredPlace(const core::GameState& g, QSize size, bool sizeForced);

// The "&Continue" button at its design place: the window's default button.
QAbstractButton* continueButton(const core::GameState& g, QWidget* window, double left, double top);

// Runs one step of a window's load or store; an exception is shown as "error N (description) at
// line L of routine" titled "Nobody's Perfect" with an error icon. Returns false after an error.
bool runStep(core::GameState& g, const char* routine, int label, const std::function<void()>& step);

}  // namespace menus
