#include "core/wait.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace core {

bool requestPending(const GameState& g) {
    return g.loadRequested != 0 || g.menuRequested != 0 || g.abortRequested != 0;
}

void pumpEvents(GameState& g) {
    if (g.frontend.pumpEvents) g.frontend.pumpEvents();
}

void sleepMs(GameState& g, int ms) {
    if (g.frontend.sleepMs)
        g.frontend.sleepMs(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

double secondsSinceMidnight(GameState& g) {
    if (g.frontend.secondsSinceMidnight) return g.frontend.secondsSinceMidnight();
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    double frac = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000 / 1e6;
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
}

Answer messageBox(GameState& g, const std::string& text, const std::string& title, Icon icon, Buttons buttons) {
    if (g.frontend.messageBox) return g.frontend.messageBox(text, title, icon, buttons);
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

void showMessage(GameState& g, const std::string& text) {
    if (g.frontend.showMessage) g.frontend.showMessage(text);
}

static void oneTurn(GameState& g, WaitOrder order) {
    pumpEvents(g);
    switch (order) {
        case WaitOrder::EventsWatchSleep:
            if (g.frontend.orientationWatch) g.frontend.orientationWatch();
            sleepMs(g, 10);
            break;
        case WaitOrder::EventsSleepWatch:
            sleepMs(g, 10);
            if (g.frontend.orientationWatch) g.frontend.orientationWatch();
            break;
        case WaitOrder::EventsSleep:
            sleepMs(g, 10);
            break;
        case WaitOrder::EventsOnly:
            break;
    }
}

bool waitUntil(GameState& g, const std::function<bool()>& cond, WaitOrder order) {
    for (;;) {
        if (cond()) return true;
        if (requestPending(g)) return false;
        oneTurn(g, order);
    }
}

void waitSeconds(GameState& g, double seconds, WaitOrder order) {
    const double start = secondsSinceMidnight(g);
    for (;;) {
        const double now = secondsSinceMidnight(g);
        if (now - start >= seconds) return;
        if (now < start) return;  // the clock ran past midnight
        if (requestPending(g)) return;
        oneTurn(g, order);
    }
}

void waitDelay(GameState& g, double k, WaitOrder order) { waitSeconds(g, k * g.playDelay, order); }

}  // namespace core
