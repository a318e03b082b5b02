#include "bidding/explanations.h"

#include "bidding/auction.h"
#include "bidding/cascade.h"
#include "core/encodings.h"
#include "core/wait.h"

namespace bidding {

using core::GameState;

void writeBiddingLogic(GameState& g, const std::string& text) {
    if (text == "clear")
        g.bookLog.clear();
    else
        g.bookLog += text;
    if (g.frontend.writeBook) g.frontend.writeBook(text);
}

bool bookHasSentence(const GameState& g, int seat, const std::string& sentence) {
    return g.bookLog.find(g.playerNames[seat] + " -  " + sentence) != std::string::npos;
}

std::string lineForm(const std::string& sentence) { return sentence; }

std::string lastExplanationLines(const GameState& g) {
    return g.bidLines.empty() ? lineForm(g.bidSentence) : g.bidLines;
}

std::string hintCallText(const GameState& g, int code) {
    if (code == core::PASS || code == 10 || code == 0) return "pass";
    if (code == core::DOUBLE) return "double";
    if (code == core::REDOUBLE) return "redouble";
    return levelText(code) + " " + g.strainNames[core::strainOf(code)];
}

int biddingHint(GameState& g) {
    g.hintCall = core::PASS;
    return g.hintCall;
}

}  // namespace bidding
