#include "core/hand_record.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/scoring.h"
#include "core/trick_rules.h"

namespace core {

namespace {

const char* RANK_LETTERS = "23456789TJQKA";
const char* SUIT_LETTERS = "CDHS";

std::string contractOf(const GameState& g) {
    if (g.contractBid == 0) return "Pass";
    if (!hasContract(g)) return "";
    std::string text = callText(g.contractBid);
    if (g.doubleState == 1) text += "X";
    if (g.doubleState == 2) text += "XX";
    return text;
}

// The suit holdings of one seat, spades first, each from the ace down.
std::string handText(const HandRecord& r, int seat, char separator) {
    std::string out;
    for (int suit = SPADES; suit >= CLUBS; --suit) {
        if (separator == 0) out += SUIT_LETTERS[suit - 1];
        for (int rank = ACE; rank >= 2; --rank)
            if (r.holds[seat][suit][rank]) out += RANK_LETTERS[rank - 2];
        if (separator != 0 && suit != CLUBS) out += separator;
    }
    return out;
}

// A commentary block: line breaks become blanks and a closing brace cannot end it early.
std::string commentary(const std::string& note) {
    std::string text;
    for (std::size_t i = 0; i < note.size(); ++i) {
        char c = note[i];
        if (c == '\r' || c == '\n') {
            if (!text.empty() && text.back() != ' ') text += ' ';
            continue;
        }
        if (c == '}') c = ')';
        if (c == '{') c = '(';
        text += c;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    return "{" + text.substr(start) + "}";
}

std::string quoted(const std::string& value) {
    std::string out = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\r' || c == '\n') c = ' ';
        out += c;
    }
    return out + "\"";
}

std::string vulnerableText(int bits) {
    switch (bits & 3) {
        case 1: return "EW";
        case 2: return "NS";
        case 3: return "All";
    }
    return "None";
}

// Appends a token (and its commentary) to the section, keeping lines within the export format's limit.
void appendToken(std::string& section, std::string& line, const std::string& token) {
    if (!line.empty() && line.size() + 1 + token.size() > 79) {
        section += line + "\n";
        line.clear();
    }
    if (!line.empty()) line += ' ';
    line += token;
}

// Words of a commentary, so that a long one is laid over several lines.
std::vector<std::string> commentaryWords(const std::string& note) {
    std::vector<std::string> words;
    std::istringstream in(commentary(note));
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

void appendWithNote(std::string& section, std::string& line, const std::string& token, const std::string& note) {
    appendToken(section, line, token);
    if (note.empty()) return;
    for (const std::string& w : commentaryWords(note)) appendToken(section, line, w);
}

// Winner of a trick given in play order from its leader (trumps 5 = no trumps).
int trickWinner(const std::array<RecordedCard, 4>& trick, int trumps) {
    int best = 0;
    for (int i = 1; i < 4; ++i) {
        const RecordedCard& c = trick[i];
        const RecordedCard& b = trick[best];
        const bool beats = c.suit == b.suit ? c.rank > b.rank : (c.suit == trumps && trumps != NOTRUMPS);
        if (beats) best = i;
    }
    return trick[best].seat;
}

int strainOfContract(const std::string& contract) {
    if (contract.size() < 2 || contract[0] < '1' || contract[0] > '7') return 0;
    switch (std::toupper(static_cast<unsigned char>(contract[1]))) {
        case 'C': return CLUBS;
        case 'D': return DIAMONDS;
        case 'H': return HEARTS;
        case 'S': return SPADES;
        case 'N': return NOTRUMPS;
    }
    return 0;
}

}  // namespace

void attachHandNotes(GameState& g, HandNotes& notes) {
    Frontend& f = g.frontend;
    f.callMade = [&g, &notes, before = f.callMade](int seat, int round, int code) {
        if (round == 1 && seat == g.dealer) notes.calls.clear(), notes.cards.clear();
        notes.calls.push_back({seat, code, seat == SOUTH ? "" : g.bidSentence});
        if (before) before(seat, round, code);
    };
    f.cardChosen = [&g, &notes, before = f.cardChosen](int seat, int slot) {
        if (g.trickNumber == 1 && g.trickRank[1][g.trickLeader[1]] == 0) notes.cards.clear();
        const std::string note = userPlaysSeat(g, seat) ? "" : g.explanation;
        notes.cards.push_back({seat, g.handRank[slot][seat], g.handSuit[slot][seat], note});
        if (before) before(seat, slot);
    };
}

HandRecord handRecordOf(const GameState& g, const HandNotes& notes, const std::string& date) {
    HandRecord r;
    r.date = date;
    for (int seat = 1; seat <= 4; ++seat) {
        r.names[seat] = g.playerNames[seat];
        for (int slot = 1; slot <= 13; ++slot) {
            int rank = g.handRank[slot][seat], suit = g.handSuit[slot][seat];
            if (rank == 0) rank = rankOfPlayedCode(suit), suit = suitOfPlayedCode(suit);
            if (rank >= 2 && rank <= ACE && suit >= CLUBS && suit <= SPADES) r.holds[seat][suit][rank] = true;
        }
    }
    r.dealer = g.dealer;
    r.vulnerable = (teamVulnerable(g, 1) ? 1 : 0) | (teamVulnerable(g, 2) ? 2 : 0);
    r.scoring = g.rubberScoring == 1 ? "Rubber" : "Chicago";
    if (g.rubberScoring != 1 && g.chicagoDeal > 0) r.board = std::to_string(g.chicagoDeal);

    // The calls the notes saw for this deal; without them, the auction table as it stands.
    if (!notes.calls.empty() && notes.calls.front().seat == g.dealer) {
        r.calls = notes.calls;
    } else {
        for (int round = 1; round <= 6; ++round)
            for (int i = 0, seat = g.dealer; i < 4; ++i, seat = nextSeat(seat))
                if (g.auction[round][seat] != NO_CALL) r.calls.push_back({seat, g.auction[round][seat], ""});
    }

    // The cards from the trick tables, each with the note of the same card when one was taken.
    for (int t = 1; t <= 13; ++t) {
        const int leader = g.trickLeader[t];
        if (leader < 1 || leader > 4) break;
        bool complete = true;
        for (int i = 0, seat = leader; i < 4; ++i, seat = nextSeat(seat)) {
            const int rank = g.trickRank[t][seat], suit = g.trickSuit[t][seat];
            if (rank == 0) {
                complete = false;
                break;
            }
            RecordedCard card{seat, rank, suit, ""};
            const std::size_t n = r.cards.size();
            if (n < notes.cards.size() && notes.cards[n].seat == seat && notes.cards[n].rank == rank &&
                notes.cards[n].suit == suit)
                card.note = notes.cards[n].note;
            r.cards.push_back(card);
        }
        if (!complete) break;
    }

    r.contract = contractOf(g);
    if (hasContract(g)) r.declarer = g.declarer;
    if (hasContract(g) && r.cards.size() == 52) r.result = g.declarerTricks;
    return r;
}

std::string dealText(const HandRecord& r, int firstSeat) {
    // PBN lists the hands clockwise from the first seat: N E S W.
    std::string out(1, seatLetter(firstSeat));
    out += ':';
    for (int i = 0, seat = firstSeat; i < 4; ++i, seat = nextSeat(seat)) {
        if (i > 0) out += ' ';
        out += handText(r, seat, '.');
    }
    return out;
}

std::string writePbn(const HandRecord& r) {
    const int dealer = r.dealer >= 1 && r.dealer <= 4 ? r.dealer : NORTH;
    std::string out;
    auto tag = [&](const std::string& name, const std::string& value) { out += "[" + name + " " + quoted(value) + "]\n"; };
    tag("Event", r.event);
    tag("Site", r.site);
    tag("Date", r.date);
    tag("Board", r.board);
    tag("West", r.names[WEST]);
    tag("North", r.names[NORTH]);
    tag("East", r.names[EAST]);
    tag("South", r.names[SOUTH]);
    tag("Dealer", std::string(1, seatLetter(dealer)));
    tag("Vulnerable", vulnerableText(r.vulnerable));
    tag("Deal", dealText(r, dealer));
    tag("Scoring", r.scoring);
    tag("Declarer", r.declarer ? std::string(1, seatLetter(r.declarer)) : (r.contract == "Pass" ? "" : "?"));
    tag("Contract", r.contract.empty() ? "?" : r.contract);
    tag("Result", r.result >= 0 ? std::to_string(r.result) : (r.contract == "Pass" ? "" : "?"));

    if (!r.calls.empty()) {
        tag("Auction", std::string(1, seatLetter(r.calls.front().seat)));
        std::string section, line;
        for (std::size_t i = 0; i < r.calls.size(); ++i) {
            if (i % 4 == 0 && !line.empty()) section += line + "\n", line.clear();
            appendWithNote(section, line, callText(r.calls[i].code), r.calls[i].note);
        }
        if (!line.empty()) section += line + "\n";
        out += section;
    }

    if (!r.cards.empty()) {
        // One line a trick, the cards in the columns of the seats from the opening leader on.
        const int opener = r.cards.front().seat;
        tag("Play", std::string(1, seatLetter(opener)));
        std::string section;
        for (std::size_t t = 0; t * 4 < r.cards.size(); ++t) {
            std::array<const RecordedCard*, 4> column{};
            for (std::size_t i = t * 4; i < r.cards.size() && i < t * 4 + 4; ++i) {
                int c = 0;
                for (int seat = opener; seat != r.cards[i].seat; seat = nextSeat(seat)) ++c;
                column[c] = &r.cards[i];
            }
            std::string line;
            for (const RecordedCard* c : column) {
                if (c) appendWithNote(section, line, cardText(c->rank, c->suit), c->note);
                else appendToken(section, line, "-");
            }
            section += line + "\n";
        }
        if (r.cards.size() < 52) section += "*\n";
        out += section;
    }
    return out + "\n";
}

std::string writeLin(const HandRecord& r) {
    const int dealer = r.dealer >= 1 && r.dealer <= 4 ? r.dealer : NORTH;
    // LIN counts the seats South 1, West 2, North 3, East 4 and lists them in that order.
    static const int LIN_ORDER[] = {SOUTH, WEST, NORTH, EAST};
    static const int LIN_DEALER[] = {0, 2, 3, 4, 1};
    auto clean = [](std::string s) {
        for (char& c : s)
            if (c == '|' || c == ',' || c == '\r' || c == '\n') c = ' ';
        return s;
    };
    std::string out = "pn|";
    for (int i = 0; i < 4; ++i) out += (i ? "," : "") + clean(r.names[LIN_ORDER[i]]);
    out += "|st||md|" + std::to_string(LIN_DEALER[dealer]);
    for (int i = 0; i < 4; ++i) out += (i ? "," : "") + handText(r, LIN_ORDER[i], 0);
    out += "|rh||ah|Board " + clean(r.board) + "|sv|";
    static const char* VULNERABLE[] = {"o", "e", "n", "b"};
    out += VULNERABLE[r.vulnerable & 3];
    out += "|";
    for (const RecordedCall& c : r.calls) {
        std::string call;
        if (c.code == PASS) call = "p";
        else if (c.code == DOUBLE) call = "d";
        else if (c.code == REDOUBLE) call = "r";
        else call = std::to_string(levelOf(c.code)) + "CDHSN"[strainOf(c.code) - 1];
        out += "mb|" + call + "|";
    }
    for (std::size_t i = 0; i < r.cards.size(); ++i) {
        out += "pc|" + cardText(r.cards[i].rank, r.cards[i].suit) + "|";
        if (i % 4 == 3) out += "pg||";
    }
    return out + "\n";
}

void dealRecordInto(GameState& g, const HandRecord& r) {
    dealFromText(g, dealText(r, NORTH));
    g.dealer = static_cast<i16>(r.dealer);
}

// ---- Reading PBN ----

namespace {

struct Token {
    enum Kind { Tag, Word } kind;
    std::string name, value;  // a tag's name and value; a word in value
    int line;
};

// Splits a PBN file into tags and section words, leaving out commentary, escape lines and the
// rest-of-line comments. Returns an error text for a tag that does not close.
std::string tokenize(const std::string& text, std::vector<Token>& tokens, std::vector<int>& gameStarts) {
    int line = 1;
    bool atLineStart = true;
    std::size_t i = 0;
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    bool blankSeen = true;  // the file starts a game
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            if (atLineStart) blankSeen = true;
            ++line, ++i, atLineStart = true;
            continue;
        }
        if (c == '\r' || c == ' ' || c == '\t') { ++i; continue; }
        if (atLineStart && c == '%') {
            atLineStart = false;
            while (i < text.size() && text[i] != '\n') ++i;
            continue;
        }
        atLineStart = false;
        if (c == ';') {
            while (i < text.size() && text[i] != '\n') ++i;
            continue;
        }
        if (c == '{') {
            while (i < text.size() && text[i] != '}') {
                if (text[i] == '\n') ++line;
                ++i;
            }
            ++i;
            continue;
        }
        if (c == '[') {
            Token t{Token::Tag, "", "", line};
            ++i;
            while (i < text.size() && isSpace(text[i])) ++i;
            while (i < text.size() && !isSpace(text[i]) && text[i] != '"' && text[i] != ']') t.name += text[i++];
            while (i < text.size() && isSpace(text[i]) && text[i] != '\n') ++i;
            if (i >= text.size() || text[i] != '"') return "the tag " + t.name + " on line " + std::to_string(line) + " has no quoted value";
            ++i;
            while (i < text.size() && text[i] != '"') {
                if (text[i] == '\\' && i + 1 < text.size()) ++i;
                if (text[i] == '\n') return "the tag " + t.name + " on line " + std::to_string(line) + " is not closed";
                t.value += text[i++];
            }
            ++i;
            while (i < text.size() && isSpace(text[i]) && text[i] != '\n') ++i;
            if (i >= text.size() || text[i] != ']') return "the tag " + t.name + " on line " + std::to_string(line) + " is not closed";
            ++i;
            if (blankSeen) gameStarts.push_back(static_cast<int>(tokens.size()));
            blankSeen = false;
            tokens.push_back(t);
            continue;
        }
        Token t{Token::Word, "", "", line};
        while (i < text.size() && !isSpace(text[i]) && text[i] != '{' && text[i] != '[' && text[i] != ';') t.value += text[i++];
        blankSeen = false;
        tokens.push_back(t);
    }
    return "";
}

// The call of a section word, without its suffixes ("!", "?"); 0 for words that are not calls.
int callOfWord(std::string w) {
    while (!w.empty() && (w.back() == '!' || w.back() == '?')) w.pop_back();
    return parseCall(w);
}

std::string readGame(const std::vector<Token>& tokens, std::size_t from, std::size_t to, HandRecord& r) {
    std::map<std::string, std::string> tags;
    std::vector<std::string> auctionWords, playWords;
    std::vector<std::string>* section = nullptr;
    for (std::size_t i = from; i < to; ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Tag) {
            tags[t.name] = t.value;
            section = t.name == "Auction" ? &auctionWords : t.name == "Play" ? &playWords : nullptr;
        } else if (section) {
            section->push_back(t.value);
        }
    }
    auto has = [&](const char* name) { return tags.count(name) && !tags[name].empty() && tags[name] != "?"; };
    if (!tags.count("Deal")) return "it has no Deal tag";

    // The deal: any first seat; "-" for a hand not given is refused (we play all four).
    GameState scratch;
    if (auto fault = dealFromText(scratch, tags["Deal"])) return "its Deal tag is refused: " + *fault;
    for (int seat = 1; seat <= 4; ++seat)
        for (int slot = 1; slot <= 13; ++slot) r.holds[seat][scratch.handSuit[slot][seat]][scratch.handRank[slot][seat]] = true;

    if (has("Dealer")) {
        r.dealer = tags["Dealer"].size() == 1 ? seatFromLetter(tags["Dealer"][0]) : 0;
        if (r.dealer == 0) return "its Dealer tag is not a seat";
    } else {
        r.dealer = seatFromLetter(tags["Deal"][tags["Deal"].find(':') - 1]);
    }
    if (has("Vulnerable")) {
        const std::string v = tags["Vulnerable"];
        if (v == "None" || v == "Love" || v == "-") r.vulnerable = 0;
        else if (v == "NS") r.vulnerable = 2;
        else if (v == "EW") r.vulnerable = 1;
        else if (v == "All" || v == "Both") r.vulnerable = 3;
        else return "its Vulnerable tag is not None, NS, EW or All";
    }
    const std::pair<const char*, std::string*> TEXT_TAGS[] = {
        {"Event", &r.event}, {"Site", &r.site}, {"Date", &r.date}, {"Board", &r.board}, {"Scoring", &r.scoring}};
    for (const auto& [name, field] : TEXT_TAGS)
        if (tags.count(name)) *field = tags[name];
    static const char* SEAT_TAGS[] = {"", "West", "North", "East", "South"};
    for (int seat = 1; seat <= 4; ++seat)
        if (tags.count(SEAT_TAGS[seat])) r.names[seat] = tags[SEAT_TAGS[seat]];
    if (tags.count("Contract")) r.contract = tags["Contract"] == "?" ? "" : tags["Contract"];
    if (has("Declarer")) {
        r.declarer = seatFromLetter(tags["Declarer"].back());
        if (r.declarer == 0) return "its Declarer tag is not a seat";
    }
    if (has("Result")) {
        const std::string v = tags["Result"];
        if (v.empty() || v.size() > 2 || !std::isdigit(static_cast<unsigned char>(v[0])) ||
            !std::isdigit(static_cast<unsigned char>(v.back())) || std::stoi(v) > 13)
            return "its Result tag is not a number of tricks";
        r.result = std::stoi(v);
    }

    if (tags.count("Auction")) {
        int seat = tags["Auction"].size() == 1 ? seatFromLetter(tags["Auction"][0]) : 0;
        if (seat == 0) return "its Auction tag is not a seat";
        for (const std::string& w : auctionWords) {
            if (w == "AP") {
                // All pass: passes until the auction is over (three after a call, four at the start).
                auto ended = [&] {
                    const std::size_t n = r.calls.size();
                    if (n >= 4 && std::all_of(r.calls.begin(), r.calls.end(), [](auto& c) { return c.code == PASS; })) return true;
                    return n >= 4 && r.calls[n - 1].code == PASS && r.calls[n - 2].code == PASS &&
                           r.calls[n - 3].code == PASS &&
                           std::any_of(r.calls.begin(), r.calls.end(), [](auto& c) { return c.code != PASS; });
                };
                while (!ended()) r.calls.push_back({seat, PASS, ""}), seat = nextSeat(seat);
                break;
            }
            if (w == "*" || w == "+" || w == "-" || w[0] == '$' || w[0] == '=') continue;
            const int code = callOfWord(w);
            if (code == 0) return "its Auction holds '" + w + "', which is not a call";
            r.calls.push_back({seat, code, ""});
            seat = nextSeat(seat);
        }
    }

    if (tags.count("Play")) {
        const int opener = tags["Play"].size() == 1 ? seatFromLetter(tags["Play"][0]) : 0;
        if (opener == 0) return "its Play tag is not a seat";
        std::vector<std::string> cards;
        for (const std::string& w : playWords) {
            if (w == "*") break;
            if (w[0] == '$' || w[0] == '=' || w == "+") continue;
            cards.push_back(w);
        }
        // The words are in the columns of the seats from the opener; the play order follows the
        // winners, so the trump suit comes from the contract.
        const int trumps = strainOfContract(r.contract);
        int leader = opener;
        for (std::size_t t = 0; t * 4 < cards.size(); ++t) {
            std::array<RecordedCard, 4> byColumn{};
            int present = 0;
            for (int c = 0; c < 4 && t * 4 + c < cards.size(); ++c) {
                const std::string& w = cards[t * 4 + c];
                int seat = opener;
                for (int k = 0; k < c; ++k) seat = nextSeat(seat);
                byColumn[c].seat = seat;
                if (w == "-") continue;
                std::string word = w;
                while (!word.empty() && (word.back() == '!' || word.back() == '?')) word.pop_back();
                if (!parseCard(word, byColumn[c].rank, byColumn[c].suit)) return "its Play holds '" + w + "', which is not a card";
                if (!r.holds[seat][byColumn[c].suit][byColumn[c].rank])
                    return "its Play gives " + w + " to " + SEAT_TAGS[seat] + ", who was not dealt it";
                ++present;
            }
            std::array<RecordedCard, 4> inOrder{};
            int n = 0;
            for (int i = 0, seat = leader; i < 4; ++i, seat = nextSeat(seat)) {
                int c = 0;
                for (int s = opener; s != seat; s = nextSeat(s)) ++c;
                if (byColumn[c].rank == 0) break;
                inOrder[n++] = byColumn[c];
            }
            for (int i = 0; i < n; ++i) r.cards.push_back(inOrder[i]);
            if (n < 4 || present < 4) break;
            if (trumps == 0) return "its Play cannot be followed without a Contract";
            leader = trickWinner(inOrder, trumps);
        }
    }
    return "";
}

}  // namespace

PbnGames readPbn(const std::string& text) {
    PbnGames out;
    std::vector<Token> tokens;
    std::vector<int> starts;
    if (std::string fault = tokenize(text, tokens, starts); !fault.empty()) {
        out.error = "The hand record could not be read: " + fault + ".";
        return out;
    }
    for (std::size_t g = 0; g < starts.size(); ++g) {
        const std::size_t from = starts[g], to = g + 1 < starts.size() ? starts[g + 1] : tokens.size();
        HandRecord r;
        if (std::string fault = readGame(tokens, from, to, r); !fault.empty()) {
            out.games.clear();
            out.error = "Game " + std::to_string(g + 1) + " of the hand record could not be read: " + fault + ".";
            return out;
        }
        out.games.push_back(r);
    }
    if (out.games.empty()) out.error = "The hand record holds no game.";
    return out;
}

}  // namespace core
