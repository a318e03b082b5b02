#include "table/option_effects.h"

#include <QPushButton>

#include "core/encodings.h"
#include "core/hand_sort.h"
#include "table/bid_entry.h"
#include "table/card_images.h"
#include "table/card_table.h"

namespace table {

ShownOptions shownOptions(const core::GameState& g) {
    return {g.handLayout, g.cardSize, g.showToolTips, g.texture};
}

void applyChangedOptions(CardTable& t, const ShownOptions& before) {
    core::GameState& g = t.g;
    if (g.handLayout != before.handLayout) {
        core::sortHand(g, core::SOUTH);
        t.markArrangement();
    }
    if (g.cardSize != before.cardSize) {
        // The faces and backs of the new size; the card-key labels and trick outlines follow them.
        loadCardSet(t, t.screenClassWidth, t.screenClassHeight);
        t.sizeOutlines();
    }
    if (g.showToolTips != before.showToolTips) applyToolTips(t);
    if (g.texture != before.texture)
        if (auto* entry = t.findChild<BidEntry*>()) entry->setLabelColour(textColours(g.texture).text);
}

void applyToolTips(CardTable& t) {
    const bool on = t.g.showToolTips != 0;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank) {
            const int n = core::cardNumberOf(rank, suit);
            if (t.vcCard[n]) t.vcCard[n]->setToolTip(on ? cardToolTip(rank, suit) : QString());
        }
    t.reviewbutton->setToolTip(on ? "Show the OPTIONS available, or press the right mouse button" : "");
    t.BackCommand3D->setToolTip(on ? "Reverse one trick" : "");
    t.ForwardCommand3D->setToolTip(on ? "Forward" : "");
    t.StopCommand3D->setToolTip(on ? "Stop" : "");
}

}  // namespace table
