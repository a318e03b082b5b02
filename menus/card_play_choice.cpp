#include "menus/card_play_choice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "core/wait.h"
#include "expert/settings.h"
#include "menus/option_look.h"

namespace menus {

QComboBox* addCardPlayChoice(core::GameState& g, QWidget* window, double left, double top, double width) {
    Group group = makeGroup(g, window, "cardPlayFrame", left, top, width, 480);
    QHBoxLayout* line = sideBySide(group.rows);
    line->addWidget(caption(g, "Computer card play:"));
    auto* list = named(new QComboBox, "CardPlayCombo", "By the rules, or by solving likely layouts of the unseen cards");
    list->setFont(designFont(g, 8.25));
    greyChoice(list);
    list->addItem("by the rules", 0);
    for (int layouts : expert::LAYOUT_CHOICES) list->addItem(QString("expert, %1 layouts").arg(layouts), layouts);
    int shown = 0;
    if (g.expertCardPlay != 0) {
        shown = list->findData(static_cast<int>(g.expertLayouts));
        if (shown < 0) {  // a number set in the file by hand stays as it is
            list->addItem(QString("expert, %1 layouts").arg(g.expertLayouts), static_cast<int>(g.expertLayouts));
            shown = list->count() - 1;
        }
    }
    list->setCurrentIndex(shown);
    line->addWidget(list, 1);
    return list;
}

void storeCardPlayChoice(core::GameState& g, const QComboBox* list) {
    const int layouts = list->currentData().toInt();
    const core::i16 player = layouts > 0 ? 1 : 0;
    const core::i16 count = layouts > 0 ? static_cast<core::i16>(layouts) : g.expertLayouts;
    if (player == g.expertCardPlay && count == g.expertLayouts) return;
    g.expertCardPlay = player;
    g.expertLayouts = count;
    if (!expert::writeCardPlaySettings(g))
        core::messageBox(g, "The choice of card play is kept for this game only: " + g.userFolder + expert::CARD_PLAY_FILE +
                                " could not be written.",
                         "them's the breaks", core::Icon::Warning);
}

}  // namespace menus
