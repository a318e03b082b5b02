#include "menus/option_look.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>
#include <exception>
#include <new>

#include "core/wait.h"
#include "game/program_error.h"
#include "table/card_table.h"

namespace menus {

namespace {

const QColor PANEL(0xC0, 0x00, 0x00);
const QColor CHOICE(0xC0, 0xC0, 0xC0);
const QColor DISABLED(0x80, 0x80, 0x80);  // the text of a control that cannot be used now

void setColours(QWidget* w, QColor background, QColor text) {
    QPalette p = w->palette();
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) p.setColor(role, background);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        p.setColor(role, text);
        p.setColor(QPalette::Disabled, role, DISABLED);
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

QFont designFont(const core::GameState& g, double points, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(table::fontPixels(points, g.fontScale));
    f.setBold(bold);
    return f;
}

Group makeGroup(const core::GameState& g, QWidget* window, const QString& name, double left, double top,
                double width, double height) {
    Group group;
    group.frame = new QFrame(window);
    group.frame->setObjectName(name);
    group.frame->setGeometry(table::scaledRect(g, left, top, width, height));
    setColours(group.frame, Qt::white, Qt::black);
    auto* outer = new QVBoxLayout(group.frame);
    const int border = std::max(2, table::scaledX(g, 30));
    outer->setContentsMargins(border, border, border, border);
    group.panel = new QFrame(group.frame);
    group.panel->setObjectName(name + "Panel");
    setColours(group.panel, PANEL, Qt::white);
    outer->addWidget(group.panel);
    group.rows = new QVBoxLayout(group.panel);
    const int margin = std::max(3, table::scaledX(g, 75));
    group.rows->setContentsMargins(margin, std::max(2, table::scaledY(g, 45)), margin, std::max(2, table::scaledY(g, 45)));
    group.rows->setSpacing(std::max(2, table::scaledY(g, 45)));
    return group;
}

QHBoxLayout* sideBySide(QBoxLayout* rows) {
    auto* l = new QHBoxLayout;
    rows->addLayout(l);
    return l;
}

QCheckBox* makeCheck(const core::GameState& g, QBoxLayout* line, const QString& name, const char* text) {
    auto* c = named(new QCheckBox(QString::fromLatin1(text)), name);
    c->setFont(designFont(g, 8.25));
    greyChoice(c);
    line->addWidget(c);
    return c;
}

void prepareWindow(const core::GameState& g, QDialog* window, const char* name, const char* title) {
    window->setObjectName(name);
    window->setWindowTitle(title);
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setModal(true);
    window->setFont(designFont(g, 8.25));
    QPalette p = window->palette();
    p.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

QLabel* caption(const core::GameState& g, const QString& text) {
    auto* l = new QLabel(text);
    l->setFont(designFont(g, 8.25));
    l->setTextFormat(Qt::PlainText);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xE0, 0x90, 0x90));
    l->setPalette(p);
    return l;
}

void greyChoice(QWidget* control) { setColours(control, CHOICE, Qt::black); }

QLabel* valueBox(const core::GameState& g, const QString& name) {
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setFont(designFont(g, 8.25));
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    greyChoice(l);
    // Wide enough for "-100" whatever the font.
    l->setMinimumWidth(QFontMetrics(l->font()).horizontalAdvance(QStringLiteral("-1000")));
    return l;
}

QScrollBar* slider(const core::GameState& g, const QString& name, int minimum, int maximum, int largeStep) {
    auto* s = new QScrollBar(Qt::Horizontal);
    s->setObjectName(name);
    s->setRange(minimum, maximum);
    s->setPageStep(largeStep);
    s->setFixedHeight(std::max(s->sizeHint().height(), table::scaledY(g, 255)));
    return s;
}

void whiteBox(QWidget* control) { setColours(control, Qt::white, Qt::black); }

void finishWindow(const core::GameState& g, QDialog* window, double width, double height) {
    // Rows evenly over each group's panel.
    for (QFrame* panel : window->findChildren<QFrame*>()) {
        auto* rows = qobject_cast<QBoxLayout*>(panel->layout());
        if (!rows || !panel->objectName().endsWith("Panel")) continue;
        for (int i = rows->count() - 1; i > 0; --i) rows->insertStretch(i, 1);
    }
    // Check marks and option circles grown with the fonts.
    const int side = std::max(13, table::fontPixels(8.25, g.fontScale) + 2);
    window->setStyleSheet(QString("QCheckBox::indicator, QRadioButton::indicator { width: %1px; height: %1px; }").arg(side));
    window->setFixedSize(table::scaledRect(g, 0, 0, width, height).size());
}

QPoint centredPlace(const core::GameState& g, QSize size, bool sizeForced) {
    const int w = table::screenPixelsWide(g), h = table::screenPixelsHigh(g);
    const bool about640 = w >= 635 && w <= 645 && h >= 475 && h <= 485;
    if (about640 || sizeForced) return {0, 0};
    return {std::max(0, (w - size.width()) / 2), std::max(0, (h - size.height()) / 2)};
}

QAbstractButton* continueButton(const core::GameState& g, QWidget* window, double left, double top) {
    auto* b = new QPushButton(QStringLiteral("&Continue"), window);
    b->setObjectName(QStringLiteral("continuebutton"));
    b->setFont(designFont(g, 8.25));
    const QRect r = table::scaledRect(g, left, top, 1335, 375);
    b->setGeometry(r.x(), r.y(), r.width(), std::max(r.height(), b->sizeHint().height()));
    b->setDefault(true);
    b->setAutoDefault(true);
    return b;
}

bool runStep(core::GameState& g, const char* routine, int label, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const game::EndProgram&) {
        throw;
    } catch (const game::ProgramError& e) {
        core::messageBox(g, game::ProgramError(e.number, e.description, routine, label).text(), "Nobody's Perfect",
                         core::Icon::Error);
    } catch (const std::bad_alloc&) {
        core::messageBox(g, game::ProgramError(game::ERROR_OUT_OF_MEMORY, "Out of memory", routine, label).text(),
                         "Nobody's Perfect", core::Icon::Error);
    } catch (const std::exception& e) {
        core::messageBox(g, game::ProgramError(game::ERROR_INTERNAL, e.what(), routine, label).text(),
                         "Nobody's Perfect", core::Icon::Error);
    }
    return false;
}

}  // namespace menus
