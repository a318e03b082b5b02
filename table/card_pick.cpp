#include "table/card_pick.h"

#include <QKeyEvent>

#include "core/encodings.h"
#include "table/card_table.h"

namespace table {

void cardClicked(CardTable& t, int cardNumber) {
    if (t.g.pickLocked != 0 || t.cardMenuShown) return;
    t.g.pickedCard = static_cast<core::i16>(cardNumber);
}

void cardDropped(CardTable& t, int cardNumber) {
    if (t.g.pickLocked != 0) return;
    t.g.pickedCard = static_cast<core::i16>(cardNumber);
}

void wireCardPicks(CardTable& t) {
    for (int n = 1; n <= 52; ++n) {
        MaskedPicture* face = t.vcCard[n];
        if (!face) continue;
        face->setDragEnabled(true);
        face->setDropEnabled(true);
        face->onMouseUp = [&t, face](Qt::MouseButton b) {
            if (b == Qt::RightButton) {
                t.cardMenuShown = true;
                t.popupReviewMenu(face->mapToGlobal(face->rect().center()));
            } else {
                t.cardMenuShown = false;
            }
        };
        face->onClick = [&t, n](Qt::MouseButton b) {
            if (b == Qt::LeftButton) cardClicked(t, n);
        };
        face->onDrop = [&t, n](QWidget*) { cardDropped(t, n); };
    }
}

int southSlotCard(const core::GameState& g, int slot) {
    if (slot < 1 || slot > 13) return 0;
    const int rank = g.handRank[slot][core::SOUTH];
    return rank == 0 ? 0 : core::cardNumberOf(rank, g.handSuit[slot][core::SOUTH]);
}

int obviousCard(const core::GameState& g) {
    const int S = core::SOUTH;
    const bool southLeads = g.leader == S;
    const int led = southLeads ? 0 : g.ledSuit;
    if (!southLeads) {
        int count = 0, only = 0;
        for (int slot = 1; slot <= 13; ++slot)
            if (g.handRank[slot][S] != 0 && g.handSuit[slot][S] == led) {
                ++count;
                only = southSlotCard(g, slot);
            }
        if (count == 1) return only;
    }
    const int cardsLeft = 14 - g.trickNumber;
    for (int suit = 1; suit <= 4; ++suit) {
        if (suit == led) continue;
        int inSuit = 0, best = 0, bestRank = 0;
        for (int slot = 1; slot <= 13; ++slot) {
            const int rank = g.handRank[slot][S];
            if (rank == 0 || g.handSuit[slot][S] != suit) continue;
            ++inSuit;
            if (best == 0 || (southLeads ? rank > bestRank : rank < bestRank)) {
                best = southSlotCard(g, slot);
                bestRank = rank;
            }
        }
        if (inSuit > 0 && inSuit == cardsLeft) return best;
    }
    return 0;
}

bool keyReleased(CardTable& t, QKeyEvent* e) {
    core::GameState& g = t.g;
    t.cardMenuShown = false;
    const int key = e->key();
    // O with Alt belongs to the Options button's access key.
    if (key == Qt::Key_O && (e->modifiers() & Qt::AltModifier)) return false;
    if (g.gameState == 2) return t.auctionKeys ? t.auctionKeys(e) : false;
    int card = 0;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) card = southSlotCard(g, key - Qt::Key_F1 + 1);
    else if (key == Qt::Key_Equal || key == Qt::Key_Plus) card = southSlotCard(g, 13);
    else if (key == Qt::Key_Escape) card = obviousCard(g);
    else return false;
    if (card != 0) cardClicked(t, card);
    return true;
}

}  // namespace table
