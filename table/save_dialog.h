// The Save / Load / Delete dialog of saved games: a window without a title bar holding a text box
// for the name, the list of the files in the saved-games folder and "&OK", "&Cancel" and
// "&Delete". Saving proposes "my game" and asks before over-writing; loading proposes "my game"
// when it exists (else the first game listed) and refuses a name that is not there. Every name
// the user gives passes the saved-game name check, for saving, loading and deleting alike.
#pragma once

#include <QDialog>
#include <QPoint>

#include <string>
#include <vector>

#include "core/game_state.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace table {

// The games in a folder as the list shows them: its files, in alphabetical order regardless of
// case; names starting with a full stop and the temporary game kept for a restart are left out.
std::vector<std::string> savedGameNames(const std::string& folder);

class SaveDialog : public QDialog {
    Q_OBJECT
public:
    enum class Purpose { Save, Load };

    SaveDialog(core::GameState& g, QWidget* table);

    // Shows the dialog modally for the purpose and returns the trimmed name chosen, or "" when
    // cancelled (or, when loading, when there is no game to load).
    std::string run(Purpose purpose);

    // The controls (objectName in brackets), for the table's tests.
    QLabel* heading() const { return heading_; }          // "Label1"
    QLineEdit* nameBox() const { return name_; }          // "Text1"
    QListWidget* fileList() const { return files_; }      // "File1"
    QPushButton* okButton() const { return ok_; }         // "OKButton"
    QPushButton* cancelButton() const { return cancel_; } // "CancelButton"
    QPushButton* deleteButton() const { return delete_; } // "DeleteButton"
    Purpose purpose() const { return purpose_; }

    // What activation does: the list read again and the proposed name put in the text box, selected.
    // False when loading and there is nothing to load (the message has been shown).
    bool activate();

    void reject() override;  // "&Cancel", Escape and the window's close: nothing chosen

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void okClicked();
    void deleteClicked();
    void fileClicked(QListWidgetItem* item);
    void fileDoubleClicked(QListWidgetItem* item);
    void nameEdited();
    std::string chosenName() const;
    bool nameRefused(const std::string& name);  // shows the refusal and empties the text box
    bool gameExists(const std::string& name) const;

    core::GameState& g_;
    Purpose purpose_ = Purpose::Save;
    std::string result_;
    QLabel* picture_;
    QLabel* heading_;
    QLineEdit* name_;
    QListWidget* files_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* delete_;
    bool pressed_ = false;
    bool moving_ = false;
    QPoint grab_;
};

// Makes the dialog (hidden, a child of the table) and fills g.frontend.askSaveName and
// g.frontend.chooseLoadFile with it.
SaveDialog* installSaveDialog(core::GameState& g, QWidget* table);

}  // namespace table
