#include "bidding/explanations.h"

#include <cctype>
#include <vector>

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

namespace {

constexpr std::size_t LINE_WIDTH = 28;

// Sentences whose line form differs in wording from the sentence itself.
struct SpecialLines {
    const char* sentence;
    const char* lines;
};
constexpr SpecialLines SPECIAL_LINES[] = {
    {"You have all the trumps - don't muck around, just bid out",
     "You have all the trumps\r\n- don't muck around\r\n just bid out"},
    {"Opener's response to my Stayman bid, showed no compatible suit, so offer a 2 No Trump",
     "Opener's response\r\nto my Stayman bid,\r\nshowed no compatible suit,\r\nso offer 2 No Trump"},
    {"HCP 8-9 to opener's 1NT bid, so bid 2NT", "HCP 8-9 on\r\nopener's 1NT bid,\r\n so bid 2NT"},
    {"Pass with HCP <12, without 2 5 card suits", "Pass with HCP <12,\r\n without\r\ntwo 5 card suits"},
    {"Pass with HCP <12, only 1 5 card suit", "Pass with HCP <12,\r\n only one\r\n 5 card suit"},
};

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

const char* suitWordOf(const std::string& letters) {
    if (letters == "C") return "Clubs";
    if (letters == "D") return "Diamonds";
    if (letters == "H") return "Hearts";
    if (letters == "S") return "Spades";
    if (letters == "NT") return "No Trumps";
    return nullptr;
}

// The level of a short bid name the line form writes out. The conventions name bids from the two
// level up; a one-level name ("support 1C bid") is the opening itself and keeps its letters.
bool isWrittenOutLevel(const std::string& w) { return w.size() == 1 && w[0] >= '2' && w[0] <= '7'; }

// The regular changes: "&" as "and"; short bid names ("2D", "4S", "3 S", "3 NT") written out,
// each kept as one unit so that a line never ends between the level and its strain.
std::vector<std::string> regularWords(const std::vector<std::string>& words) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "&") {
            out.push_back("and");
            continue;
        }
        // "2D", "4S" and the like, with any punctuation after them.
        if (w.size() >= 2 && isWrittenOutLevel(w.substr(0, 1))) {
            std::size_t end = 1;
            while (end < w.size() && std::isalpha(static_cast<unsigned char>(w[end]))) ++end;
            const char* suit = suitWordOf(w.substr(1, end - 1));
            if (suit != nullptr && w.substr(1, end - 1) != "NT") {
                out.push_back(w.substr(0, 1) + " " + suit + w.substr(end));
                continue;
            }
        }
        // "3 S", "3 NT".
        if (isWrittenOutLevel(w) && i + 1 < words.size()) {
            const std::string& next = words[i + 1];
            std::size_t end = 0;
            while (end < next.size() && std::isalpha(static_cast<unsigned char>(next[end]))) ++end;
            const char* suit = suitWordOf(next.substr(0, end));
            if (suit != nullptr && end > 0) {
                out.push_back(w + " " + suit + next.substr(end));
                ++i;
                continue;
            }
        }
        out.push_back(w);
    }
    return out;
}

// Greedy breaking between words; a word longer than a line stands on its own line.
std::vector<std::string> breakLines(const std::vector<std::string>& words) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& w : words) {
        if (line.empty())
            line = w;
        else if (line.size() + 1 + w.size() <= LINE_WIDTH)
            line += " " + w;
        else {
            lines.push_back(line);
            line = w;
        }
    }
    if (!line.empty()) lines.push_back(line);
    // A line form has at least two lines: a short sentence is split near its middle.
    if (lines.size() == 1 && words.size() > 1) {
        const std::string whole = lines[0];
        std::size_t best = std::string::npos;
        for (std::size_t pos = whole.find(' '); pos != std::string::npos; pos = whole.find(' ', pos + 1)) {
            auto distance = [&](std::size_t p) { return p > whole.size() / 2 ? p - whole.size() / 2 : whole.size() / 2 - p; };
            if (best == std::string::npos || distance(pos) < distance(best)) best = pos;
        }
        lines = {whole.substr(0, best), whole.substr(best + 1)};
    }
    return lines;
}

}  // namespace

std::string lineForm(const std::string& sentence) {
    for (const SpecialLines& special : SPECIAL_LINES)
        if (sentence == special.sentence) return special.lines;
    std::vector<std::string> words = regularWords(wordsOf(sentence));
    if (words.empty()) return "";
    words[0][0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0][0])));
    std::string out;
    for (const std::string& line : breakLines(words)) {
        if (!out.empty()) out += "\r\n";
        out += line;
    }
    return out;
}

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
    // The hint changes no state of the auction: what the cascade may touch is put back afterwards.
    const core::i16 doubleState = g.doubleState;
    const core::i16 callPosition = g.callPosition;
    const core::i16 staymanAsker = g.staymanAsker;
    const core::i16 staymanSeat = g.staymanSeat;
    const core::i16 blackwoodStrain = g.blackwoodStrain;
    const core::i16 culbertsonStrain = g.culbertsonStrain;
    const std::string sentence = g.bidSentence;
    const std::string lines = g.bidLines;

    g.callPosition = static_cast<core::i16>((core::SOUTH - g.dealer + 4) % 4 + 1);
    g.hintRun = true;
    const int code = cascadeCall(g, core::SOUTH);
    const std::string explanation = lastExplanationLines(g);
    g.hintRun = false;

    g.doubleState = doubleState;
    g.callPosition = callPosition;
    g.staymanAsker = staymanAsker;
    g.staymanSeat = staymanSeat;
    g.blackwoodStrain = blackwoodStrain;
    g.culbertsonStrain = culbertsonStrain;
    g.bidSentence = sentence;
    g.bidLines = lines;
    g.hintCall = static_cast<core::i16>(code);

    if (g.loadRequested != 0 || g.abortRequested != 0) return code;
    if (g.frontend.orientationWatch) g.frontend.orientationWatch();
    core::showMessage(g, "My suggestion is bidding\r\n\r\n" + hintCallText(g, code) + "\r\n - \r\n" + explanation + "\r\n");
    return code;
}

}  // namespace bidding
