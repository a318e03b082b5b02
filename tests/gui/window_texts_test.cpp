// The fixed texts of the windows around the table, letter for letter: captions, headings, button
// captions and the names the controls are found by. Blanks inside a text are part of it.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "menus/main_menu.h"
#include "review_fixture.h"
#include "table/hands_played.h"

using review_test::ReviewTable;

namespace {

enum class Shows { Text, Title };

struct WindowText {
    const char* window;  // the window's objectName
    const char* control; // a control's objectName, or nullptr for the window itself
    Shows what;
    const char* text;
};

// The text a label or a button shows, or a window's caption.
QString shownText(QWidget* w, Shows what) {
    if (what == Shows::Title) return w->windowTitle();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    return QStringLiteral("<no text>");
}

void expectTexts(QWidget* window, const std::vector<WindowText>& cases) {
    for (const WindowText& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + (c.control ? c.control : "(window)"));
        QWidget* w = c.control ? window->findChild<QWidget*>(QString::fromLatin1(c.control)) : window;
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(shownText(w, c.what).toStdString(), c.text);
    }
}

}  // namespace

TEST(WindowTexts, TheMainMenuStartingAndContinuing) {
    ReviewTable x;
    const std::vector<WindowText> cases = {
        {"formbrgd", nullptr, Shows::Title, "Main Menu"},
        {"formbrgd", "gamebutton", Shows::Text, "&Start Game"},
        {"formbrgd", "rulesbutton", Shows::Text, "&Card Options"},
        {"formbrgd", "preferencesbutton", Shows::Text, "&Preferences"},
        {"formbrgd", "tutorialButton", Shows::Text, "&Tutorial Menu"},
        {"formbrgd", "helpbutton", Shows::Text, "&Help"},
        {"formbrgd", "quitbutton", Shows::Text, "&Quit the game"},
    };
    menus::MainMenu starting(x.g, x.f, false);
    EXPECT_EQ(starting.objectName(), "formbrgd");
    expectTexts(&starting, cases);
    // The buttons from top to bottom, in the order of their design places.
    const std::vector<QPushButton*> buttons = starting.buttons();
    for (std::size_t i = 1; i < buttons.size(); ++i) EXPECT_LT(buttons[i - 1]->y(), buttons[i]->y()) << i;

    menus::MainMenu continuing(x.g, x.f, true);
    expectTexts(&continuing, {{"formbrgd", "gamebutton", Shows::Text, "Continue &Game"}});
}

TEST(WindowTexts, TheWindowsOverTheTable) {
    ReviewTable x;
    const std::vector<WindowText> cases = {
        // The end-of-hand window.
        {"formbrgg", "OKButton", Shows::Text, "&OK"},
        {"formbrgg", "ReviewButton", Shows::Text, "&Review"},
        {"formbrgg", "LabelTOT", Shows::Text, "end of hand"},
        {"formbrgg", "Labeltop", Shows::Text, "       end  of  hand"},
        // The message scroll.
        {"FormScroll", "OKButton", Shows::Text, "&OK"},
        // The Save / Load / Delete dialog before a caller has set it.
        {"SaveFile", nullptr, Shows::Title, "Save File"},
        {"SaveFile", "OKButton", Shows::Text, "&OK"},
        {"SaveFile", "CancelButton", Shows::Text, "&Cancel"},
        {"SaveFile", "DeleteButton", Shows::Text, "&Delete"},
    };
    for (const WindowText& c : cases) {
        QWidget* window = x.t().findChild<QWidget*>(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr) << c.window;
        expectTexts(window, {c});
    }

    table::HandsPlayed played(x.g, &x.t());
    expectTexts(&played, {{"Formbrgl", nullptr, Shows::Title, "Hands Played"},
                          {"Formbrgl", "Command1", Shows::Text, "&Click To Continue"}});
}
