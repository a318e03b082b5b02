#include "core/saved_game.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "core/encodings.h"
#include "core/file_store.h"
#include "core/hand_sort.h"
#include "core/knowledge.h"
#include "core/scoring.h"
#include "core/wait.h"

namespace core {

namespace fs = std::filesystem;

namespace {

constexpr int HANDS_AT = 2;    // 0-based offset of seat 0, slot 0
constexpr int CELLS_AT = 142;  // 0-based offset of cell 1
constexpr int CELL_OFFSET = 10000;

unsigned byteAt(const std::string& record, int index) { return static_cast<unsigned char>(record[index]); }

int handIndex(int seat, int slot) { return HANDS_AT + 2 * (seat * 14 + slot); }

int cellValue(const std::string& record, int cellNumber) {
    const int at = CELLS_AT + 2 * (cellNumber - 1);
    return static_cast<int>(byteAt(record, at) * 256 + byteAt(record, at + 1)) - CELL_OFFSET;
}

void problemLoading(GameState& g) {
    messageBox(g, "There was a problem loading the saved game.   I will start a new game.", "them's the breaks",
               Icon::Warning);
}

void problemSaving(GameState& g) {
    messageBox(g, "There was a problem saving this game", "them's the breaks", Icon::Warning);
}

// The first 222 bytes of the file; a shorter file leaves the rest 0. False when it cannot be
// read or is not a regular file.
bool readRecordFile(const std::string& path, std::string& record) {
    if (!readRegularFile(path, SAVED_GAME_BYTES, record)) return false;
    record.resize(SAVED_GAME_BYTES, '\0');
    return true;
}

// The longest name a file can have.
constexpr std::size_t MAX_NAME_BYTES = 255;

// Decodes one UTF-8 character at `at`; 0 for a byte sequence that is not one (over-long forms,
// surrogates and values past U+10FFFF included).
char32_t nextCharacter(const std::string& s, std::size_t& at) {
    const unsigned char lead = static_cast<unsigned char>(s[at++]);
    if (lead < 0x80) return lead;
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (more < 0 || lead > 0xF4) return 0;
    char32_t c = lead & (0x3F >> more);
    for (int i = 0; i < more; ++i, ++at) {
        if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (static_cast<unsigned char>(s[at]) & 0x3F);
    }
    static const char32_t LEAST[] = {0, 0x80, 0x800, 0x10000};
    if (c < LEAST[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return c;
}

// Control characters and line breaks of either the ASCII or the Unicode range.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

std::string lowerCase(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// Each team's points below the line in the current game, read back from rows 2 to 6.
void belowLineFromCard(GameState& g) {
    for (int t = 1; t <= 2; ++t) {
        int sum = 0;
        for (int c = t + 2; c <= t + 10; c += 2) {
            if (g.scoreCard[c] == RULED_LINE) break;
            sum += g.scoreCard[c];
        }
        if (sum > 100 && g.rubberScoring == 1) {
            pushCardUp(g);
            g.scoreCard[3] = g.scoreCard[4] = RULED_LINE;
            g.belowLineTotals[1] = g.belowLineTotals[2] = 0;
        } else {
            g.belowLineTotals[t] = static_cast<i16>(std::min(sum, 32767));
        }
    }
}

// Puts a checked record into the record of the game.
void applyRecord(GameState& g, const std::string& record) {
    g.dealer = static_cast<i16>(byteAt(record, 0) - 1);
    if (g.rubberScoring == 1)
        g.vulnerableTeams = static_cast<i16>(byteAt(record, 1) & 3);
    else
        g.chicagoDeal = static_cast<i16>(byteAt(record, 1));
    for (int seat = 0; seat <= 4; ++seat) {
        for (int slot = 0; slot <= 13; ++slot) {
            const bool used = seat >= 1 && slot >= 1;
            g.handRank[slot][seat] = used ? static_cast<i16>(byteAt(record, handIndex(seat, slot))) : 0;
            g.handSuit[slot][seat] = used ? static_cast<i16>(byteAt(record, handIndex(seat, slot) + 1)) : 0;
        }
    }
    for (int c = 1; c <= 40; ++c) g.scoreCard[c] = static_cast<i16>(cellValue(record, c));
}

}  // namespace

std::string savedGamesFolder(const GameState& g) {
    return g.userFolder.empty() ? "" : g.userFolder + "saved games/";
}

std::string temporaryGamePath(const GameState& g) {
    return g.userFolder.empty() ? "" : savedGamesFolder(g) + TEMP_GAME_NAME;
}

bool savedGameNameOk(const std::string& name) {
    if (trimmed(name).empty() || name.size() > MAX_NAME_BYTES) return false;
    if (lowerCase(name) == TEMP_GAME_NAME) return false;  // the restart's own file
    if (name.find_first_of("*?\\/\":><.") != std::string::npos) return false;
    for (std::size_t at = 0; at < name.size();) {
        const char32_t c = nextCharacter(name, at);
        if (c == 0 || isControl(c)) return false;
    }
    return true;
}

std::string packScoreCard(const std::array<i16, 41>& card) {
    std::string packed(80, '\0');
    for (int c = 1; c <= 40; ++c) {
        const int v = card[c] + CELL_OFFSET;
        packed[2 * c - 2] = static_cast<char>(v / 256);
        packed[2 * c - 1] = static_cast<char>(v % 256);
    }
    return packed;
}

void takeScoreCardSnapshot(GameState& g) { g.scoreCardSnapshot = packScoreCard(g.scoreCard); }

std::optional<std::string> savedGameRecord(const GameState& g) {
    std::string record(SAVED_GAME_BYTES, '\0');
    record[0] = static_cast<char>(g.dealer);
    record[1] = static_cast<char>(g.rubberScoring == 1 ? g.vulnerableTeams : g.chicagoDeal);
    for (int seat = 1; seat <= 4; ++seat) {
        for (int slot = 1; slot <= 13; ++slot) {
            int rank = g.handRank[slot][seat], suit = g.handSuit[slot][seat];
            if (rank == 0) {  // played: written as dealt
                rank = rankOfPlayedCode(g.handSuit[slot][seat]);
                suit = suitOfPlayedCode(g.handSuit[slot][seat]);
            }
            if (rank == 0 || suit == 0) return std::nullopt;
            record[handIndex(seat, slot)] = static_cast<char>(rank);
            record[handIndex(seat, slot) + 1] = static_cast<char>(suit);
        }
    }
    // From the review of a finished hand the card without that hand's score, so a replay scores it once.
    const std::string cells =
        g.gameState == 3 && g.scoreCardSnapshot.size() == 80 ? g.scoreCardSnapshot : packScoreCard(g.scoreCard);
    record.replace(CELLS_AT, 80, cells);
    return record;
}

std::string recordFault(const std::string& record, bool rubberScoring) {
    if (record.size() < SAVED_GAME_BYTES) return "the record is short";
    const unsigned dealer = byteAt(record, 0);
    if (dealer < 1 || dealer > 4) return "the dealer is not a seat";
    // Byte 2 is a vulnerability mask or a Chicago deal number, depending on the scoring it was saved under.
    if (byteAt(record, 1) > 4) return rubberScoring ? "the vulnerability is not a mask" : "the Chicago deal is not 1..4";
    std::array<bool, 53> seen{};
    for (int seat = 1; seat <= 4; ++seat) {
        for (int slot = 1; slot <= 13; ++slot) {
            const unsigned rank = byteAt(record, handIndex(seat, slot));
            const unsigned suit = byteAt(record, handIndex(seat, slot) + 1);
            if (rank < 2 || rank > 14 || suit < 1 || suit > 4) return "a card is not a card";
            const int n = cardNumberOf(static_cast<int>(rank), static_cast<int>(suit));
            if (seen[n]) return "a card is dealt twice";
            seen[n] = true;
        }
    }
    for (int c = 1; c <= 40; ++c) {
        const int v = cellValue(record, c);
        if (v < 0 || v > 32767) return "a score-card cell is out of range";
    }
    return "";
}

bool saveHand(GameState& g, SaveMode mode) {
    const std::optional<std::string> record = savedGameRecord(g);
    if (!record) {
        messageBox(g, "The cards have not been dealt yet, so I cannot save them", "patience is a virtue",
                   Icon::Warning);
        return false;
    }
    if (mode == SaveMode::Replay) {
        g.savedGameImage = *record;
        return true;
    }
    if (g.userFolder.empty()) {  // no folder to keep it in this time
        problemSaving(g);
        return false;
    }
    std::string path;
    if (mode == SaveMode::Temporary) {
        path = temporaryGamePath(g);
    } else {
        const std::string name = trimmed(g.frontend.askSaveName ? g.frontend.askSaveName() : "");
        if (name.empty()) return false;
        if (!savedGameNameOk(name)) {
            problemSaving(g);
            return false;
        }
        path = savedGamesFolder(g) + name;
    }
    std::error_code ec;
    fs::create_directories(savedGamesFolder(g), ec);
    if (!replaceFile(path, *record + "\r\n")) {
        problemSaving(g);
        return false;
    }
    if (mode == SaveMode::Named)
        messageBox(g, "This game has been saved, you can replay it by choosing 'Load Game' from the popup menu",
                   "some might call this cheating....", Icon::Information);
    return true;
}

LoadResult loadGame(GameState& g) {
    g.loadRequested = g.abortRequested = g.menuRequested = 0;

    // Where the record comes from: Replay's image, the temporary game after a restart, or a file the user picks.
    std::string record;
    if (!g.savedGameImage.empty()) {
        record = g.savedGameImage;
        g.savedGameImage.clear();
    } else {
        std::string path;
        if (g.restarted) {
            path = temporaryGamePath(g);
            g.restarted = 0;
        } else {
            path = g.frontend.chooseLoadFile ? g.frontend.chooseLoadFile() : "";
            if (path.empty()) return LoadResult::Cancelled;
        }
        if (!readRecordFile(path, record)) {
            problemLoading(g);
            return LoadResult::Problem;
        }
    }
    g.dummyHidden = YES;
    g.finesseMark = 0;
    g.trickNumber = 1;
    g.declarerTricks = 0;
    g.gameState = 2;
    if (g.frontend.setMessageLabel)
        for (int label = 1; label <= 4; ++label) g.frontend.setMessageLabel(label, "");

    // A short, damaged or hostile record never reaches the table.
    record.resize(std::max<std::size_t>(record.size(), SAVED_GAME_BYTES), '\0');
    if (!recordFault(record, g.rubberScoring == 1).empty()) {
        problemLoading(g);
        return LoadResult::Problem;
    }
    applyRecord(g, record);
    belowLineFromCard(g);

    for (int seat = 1; seat <= 4; ++seat) {
        for (int trick = 0; trick <= 13; ++trick) g.trickRank[trick][seat] = 0;
        g.firstLeadSuit[seat] = 0;
        for (int round = 0; round <= 6; ++round) g.auction[round][seat] = 0;
    }
    g.leader = g.declarer = g.trumps = 0;
    core::clearKnowledge(g);
    sortAllHands(g);
    if (g.frontend.refreshTable) g.frontend.refreshTable(2, 1);
    return LoadResult::Loaded;
}

}  // namespace core
