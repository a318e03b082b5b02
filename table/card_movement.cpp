#include "table/card_movement.h"

#include <cmath>

#include "core/encodings.h"
#include "core/wait.h"
#include "table/card_table.h"

namespace table {

namespace {

std::uint32_t ticks(core::GameState& g) { return g.frontend.tickCount ? g.frontend.tickCount() : 0; }

void watch(core::GameState& g) {
    if (g.frontend.orientationWatch) g.frontend.orientationWatch();
}

// Lets the windows run until `ms` milliseconds have passed since `start`; ends at once on a request.
void waitFrame(core::GameState& g, std::uint32_t start, std::uint32_t ms) {
    if (!g.frontend.tickCount) {  // no clock to wait by: the frames only let the windows run
        core::pumpEvents(g);
        return;
    }
    for (;;) {
        core::pumpEvents(g);
        watch(g);
        if (core::requestPending(g)) return;
        const std::uint32_t gone = ticks(g) - start;
        if (gone >= ms) return;
        core::sleepMs(g, static_cast<int>(std::min<std::uint32_t>(ms - gone, 5)));
    }
}

}  // namespace

const std::vector<std::uint32_t>& lastMoveFrameTicks(const CardTable& t) { return t.moveFrameTicks; }

int userMoveSteps(int cardSpeed) { return 66 - 3 * cardSpeed; }

int faceUpMoveSteps(int cardSpeed) { return static_cast<int>(std::lround((22 - cardSpeed) * 1.8)); }

void moveFace(CardTable& t, int cardNumber, QPoint target, int steps) {
    core::GameState& g = t.g;
    if (cardNumber < 1 || cardNumber > 52 || !t.vcCard[cardNumber]) return;
    MaskedPicture* face = t.vcCard[cardNumber];
    t.moveFrameTicks.clear();
    // Never ask for more frames than exist.
    const int n = std::clamp(steps, 1, static_cast<int>(t.vcMovingCard.size()) + 1);
    face->raise();
    const QPoint start = face->pos();
    const double dx = double(target.x() - start.x()) / n, dy = double(target.y() - start.y()) / n;
    std::vector<MaskedPicture*> frames;
    for (int i = 0; i + 2 <= n; i += 2) {
        MaskedPicture* f = t.vcMovingCard[static_cast<std::size_t>(i)];
        f->copyPicture(*face);
        f->raise();
        f->move(static_cast<int>(std::lround(start.x() + (i + 1) * dx)), static_cast<int>(std::lround(start.y() + (i + 1) * dy)));
        frames.push_back(f);
    }
    core::pumpEvents(g);
    face->hide();
    face->move(target);
    MaskedPicture* previous = nullptr;
    for (MaskedPicture* f : frames) {
        f->show();
        if (previous) previous->hide();
        previous = f;
        const std::uint32_t shown = ticks(g);
        t.moveFrameTicks.push_back(shown);
        if (core::requestPending(g)) continue;  // the card still reaches its place, without waits
        waitFrame(g, shown, 20);
    }
    // The card covers the outline of the place it lands on.
    for (int seat = 1; seat <= 4; ++seat)
        if (trickPlace(g, seat) == target) t.displayshape[seat - 1]->hide();
    if (previous) previous->hide();
    face->raise();
    face->show();
}

void dealAnimation(CardTable& t) {
    core::GameState& g = t.g;
    if (t.vcMovingCard.size() < 5) return;
    const int seats[] = {core::NORTH, core::EAST, core::WEST};
    auto pile = [&g](int seat, int i) -> QPoint {
        if (seat == core::NORTH) return {scaledX(g, 4506 + 2 * i), scaledY(g, 1128 - 4 * i)};
        if (seat == core::EAST) return {scaledX(g, 8116 + 2 * i), scaledY(g, 2562 - i)};
        return {scaledX(g, 1436 + 2 * i), scaledY(g, 2562 - i)};
    };
    auto backs = [&t](int seat) -> std::array<MaskedPicture*, 13>& {
        return seat == core::WEST ? t.vcLeftBack : seat == core::EAST ? t.vcRightBack : t.vcBack;
    };
    // Three piles, each rising slightly to the right.
    for (int seat : seats)
        for (int i = 0; i < 13; ++i) {
            MaskedPicture* b = backs(seat)[i];
            if (!b) return;
            b->move(pile(seat, i));
            b->raise();
            b->show();
        }
    MaskedPicture* frame[3] = {t.vcMovingCard[0], t.vcMovingCard[2], t.vcMovingCard[4]};
    for (int s = 0; s < 3; ++s) frame[s]->copyPicture(*backs(seats[s])[0]);

    int order[13];
    if (core::rnd(g) < 0.5) {
        for (int k = 0; k < 13; ++k) order[k] = k;
    } else {
        for (int k = 0, lo = 0, hi = 12; k < 13; ++k) order[k] = k % 2 == 0 ? hi-- : lo++;
    }
    for (int k : order) {
        for (int s = 0; s < 3; ++s) {
            MaskedPicture* b = backs(seats[s])[k];
            const QPoint from = b->pos(), to = backPlace(g, seats[s], k, b->width());
            b->hide();
            b->move(to);
            frame[s]->move((from + to) / 2);
            frame[s]->raise();
            frame[s]->show();
        }
        const std::uint32_t shown = ticks(g);
        if (!core::requestPending(g)) waitFrame(g, shown, 10);
        for (int s = 0; s < 3; ++s) {
            frame[s]->hide();
            MaskedPicture* b = backs(seats[s])[k];
            b->show();
        }
        core::pumpEvents(g);
    }
    // Later backs overlap earlier ones again, whatever the order of the deal.
    for (int s = 0; s < 3; ++s)
        for (MaskedPicture* b : backs(seats[s])) b->raise();
    t.displayshape[3]->hide();
}

}  // namespace table
