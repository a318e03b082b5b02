#include "core/setup_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "core/file_store.h"
#include "core/wait.h"

namespace core {

namespace fs = std::filesystem;

namespace {

constexpr int ITEMS = 35;
constexpr int OLDER_ITEMS = 23;
constexpr int FIRST_NAME = 21, LAST_NAME = 23;
constexpr int PLAY_DELAY = 9, TABLE_COLOUR = 8;
// Far more than one line of 35 values: a larger file is not a set-up file.
constexpr std::size_t MAX_SETUP_BYTES = 64 * 1024;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

// The items of the file as read: numbers, and the three names.
struct Items {
    std::array<double, ITEMS + 1> number{};
    std::array<std::string, LAST_NAME + 1> name;
};

// Reads the file's items in order: numbers separated by blanks, commas or line breaks, names each
// running to the next comma. Returns how many of the first `wanted` items could be read.
class ItemReader {
public:
    explicit ItemReader(const std::string& text) : text_(text) {}

    int read(int wanted, Items& items) {
        for (int item = 1; item <= wanted; ++item) {
            const bool ok = item >= FIRST_NAME && item <= LAST_NAME ? readName(items.name[item])
                                                                    : readNumber(item, items.number[item]);
            if (!ok) return item - 1;
        }
        return wanted;
    }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return text_[pos_]; }

    bool readNumber(int item, double& value) {
        while (!atEnd() && (isBlank(peek()) || isLineBreak(peek()) || peek() == ',')) ++pos_;
        const std::size_t start = pos_;
        while (!atEnd() && !isBlank(peek()) && !isLineBreak(peek()) && peek() != ',') ++pos_;
        if (!parseNumber(text_.substr(start, pos_ - start), value)) return false;
        // A comma right after the number (and its blanks) belongs to it.
        while (!atEnd() && isBlank(peek())) ++pos_;
        if (!atEnd() && peek() == ',') ++pos_;
        return fitsItem(item, value);
    }

    bool readName(std::string& name) {
        while (!atEnd() && (isBlank(peek()) || isLineBreak(peek()))) ++pos_;
        if (atEnd()) return false;
        const std::size_t start = pos_;
        while (!atEnd() && peek() != ',' && !isLineBreak(peek())) ++pos_;
        name = text_.substr(start, pos_ - start);
        if (!atEnd() && peek() == ',') ++pos_;
        return true;
    }

    // A decimal number: optional sign, digits, optional fraction.
    static bool parseNumber(const std::string& t, double& value) {
        std::size_t i = 0;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        int digits = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
        if (i < t.size() && t[i] == '.') {
            ++i;
            while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
        }
        if (digits == 0 || i != t.size() || t.size() > 24) return false;
        value = std::strtod(t.c_str(), nullptr);
        return true;
    }

    // Whole numbers for whole-number items, within the field's type.
    static bool fitsItem(int item, double v) {
        if (item == PLAY_DELAY) return v >= -32768 && v <= 32767;
        if (v != std::floor(v)) return false;
        if (item == TABLE_COLOUR) return v >= -2147483648.0 && v <= 2147483647.0;
        return v >= -32768 && v <= 32767;
    }

    const std::string& text_;
    std::size_t pos_ = 0;
};

i16 whole(const Items& it, int item) { return static_cast<i16>(it.number[item]); }

void takeWins(GameState& g, const Items& it, int read) {
    if (read >= 1) g.teamWins[1] = whole(it, 1);
    if (read >= 2) g.spareTotals[1] = whole(it, 2);
    if (read >= 3) g.teamWins[2] = whole(it, 3);
    if (read >= 4) g.spareTotals[2] = whole(it, 4);
}

// Items 5..23: the options of the older layout.
void takeOlderOptions(GameState& g, const Items& it) {
    g.handLayout = whole(it, 5);
    g.cardSpeed = whole(it, 6);
    g.soundChoice = whole(it, 7);
    g.tableColour = static_cast<std::int32_t>(it.number[8]);
    g.playDelay = std::round(it.number[9]) / 100.0;  // kept in whole hundredths, as it is written
    g.aceConvention = whole(it, 10);
    g.biddingSystem = whole(it, 11);
    g.partnerStyle = whole(it, 12);
    g.honourOptions = whole(it, 13);
    g.playOptions = whole(it, 14);
    g.rubberScoring = whole(it, 15);
    g.showScoreCard = whole(it, 16);
    g.stayman = whole(it, 17);
    g.showToolTips = whole(it, 18);
    g.chicagoDealerVulnerable = whole(it, 19);
    g.texture = whole(it, 20);
    for (int n = 1; n <= 3; ++n) g.playerNames[n] = it.name[20 + n];
}

// Items 24..35: the options the older layout lacks.
void takeNewerOptions(GameState& g, const Items& it) {
    g.oppositionStyle = whole(it, 24);
    g.cardSize = whole(it, 25);
    g.dealSkew = whole(it, 26);
    g.allowBidHint = whole(it, 27);
    g.allowPlayHint = whole(it, 28);
    g.showAllHands = whole(it, 29);
    g.alwaysShowBiddingLogic = whole(it, 30);
    g.spareSettings[1] = whole(it, 31);
    g.skewBias = whole(it, 32);
    g.spareSettings[2] = whole(it, 33);
    g.spareSettings[3] = whole(it, 34);
    g.spareSettings[4] = whole(it, 35);
}

void defaultNewerOptions(GameState& g) {
    g.oppositionStyle = 2;
    g.cardSize = 1;
    g.dealSkew = 8;
    g.allowBidHint = 1;
    g.allowPlayHint = 1;
    g.showAllHands = 0;
    g.alwaysShowBiddingLogic = 0;
    g.skewBias = 0;
    g.spareSettings.fill(0);
}

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool isFlag(int v) { return v == 0 || v == -1; }

// The options of the older layout checked in the file's order; the name of the first out of range.
std::string olderOptionOutOfRange(const GameState& g) {
    if (!within(g.handLayout, 0, 23)) return "handLayout";
    if (!within(g.cardSpeed, 0, 20)) return "cardSpeed";
    if (!within(g.soundChoice, 0, 5)) return "soundChoice";
    if (!(g.playDelay >= 0 && g.playDelay <= 5)) return "playDelay";
    if (!within(g.aceConvention, 0, 2)) return "aceConvention";
    if (!within(g.biddingSystem, 0, 1)) return "biddingSystem";
    if (!within(g.partnerStyle, 0, 2)) return "partnerStyle";
    if (!within(g.honourOptions, 0, 7)) return "honourOptions";
    if (!within(g.playOptions, 0, 7)) return "playOptions";
    if (!within(g.rubberScoring, 0, 1)) return "rubberScoring";
    if (!isFlag(g.showScoreCard)) return "showScoreCard";
    if (!within(g.stayman, 0, 1)) return "stayman";
    if (!isFlag(g.showToolTips)) return "showToolTips";
    if (!within(g.chicagoDealerVulnerable, 0, 1)) return "chicagoDealerVulnerable";
    if (!within(g.texture, 0, 62)) return "texture";
    return "";
}

std::string optionOutOfRange(const GameState& g) {
    const std::string older = olderOptionOutOfRange(g);
    if (!older.empty()) return older;
    if (!within(g.oppositionStyle, 0, 5)) return "oppositionStyle";
    if (!within(g.cardSize, 0, 2)) return "cardSize";
    if (!within(g.dealSkew, 0, 23)) return "dealSkew";
    if (!within(g.allowBidHint, 0, 1)) return "allowBidHint";
    if (!within(g.allowPlayHint, 0, 1)) return "allowPlayHint";
    if (!within(g.showAllHands, 0, 1)) return "showAllHands";
    if (!within(g.alwaysShowBiddingLogic, 0, 1)) return "alwaysShowBiddingLogic";
    if (!within(g.skewBias, -100, 100)) return "skewBias";
    return "";
}

// A number as a print statement writes it: a blank before it unless negative, a blank after it.
void printNumber(std::string& line, long v) {
    if (v >= 0) line += ' ';
    line += std::to_string(v);
    line += ' ';
}

// A player's name as the file can hold it.
std::string nameAsWritten(const std::string& name) {
    std::string kept;
    for (char c : name)
        if (c != ',' && !isLineBreak(c) && !(kept.empty() && isBlank(c))) kept += c;
    return kept;
}

void repair(GameState& g) {
    messageBox(g,
               "There is a fatal corruption in your set-up file.   I have created a new one for you.    I am "
               "sorry, but I have had to reset all the adjustable options back to the defaults - set them again "
               "in the menus.",
               "Dududu from Pomelo", Icon::Warning);
    resetOptionsToDefaults(g);
    g.scaleX = g.scaleY = g.fontScale = 1;
    saveFile(g);
}

}  // namespace

SetupReading readSetupValues(GameState& g, const std::string& path) {
    std::string text;
    bool tooLarge = false;
    if (!readRegularFile(path, MAX_SETUP_BYTES, text, &tooLarge) || tooLarge) return {};
    return readSetupText(g, text);
}

SetupReading readSetupText(GameState& g, const std::string& text) {
    SetupReading result;
    Items items;
    const int read = ItemReader(text).read(ITEMS, items);
    if (read == ITEMS) {
        takeWins(g, items, read);
        takeOlderOptions(g, items);
        takeNewerOptions(g, items);
        if (g.texture < 0) {
            g.texture = 4;
            result.textureReplaced = true;
        }
        result.field = optionOutOfRange(g);
        result.status = result.field.empty() ? SetupRead::Ok : SetupRead::OutOfRange;
        return result;
    }

    // The older layout ends after the names.
    Items older;
    const int olderRead = ItemReader(text).read(OLDER_ITEMS, older);
    takeWins(g, older, std::min(olderRead, 4));
    if (olderRead < OLDER_ITEMS) return result;
    takeOlderOptions(g, older);
    if (g.texture < 0) {
        g.texture = 4;
        result.textureReplaced = true;
    }
    defaultNewerOptions(g);
    // An older file is checked too: an option out of range would index past the end of a list.
    result.field = olderOptionOutOfRange(g);
    result.status = result.field.empty() ? SetupRead::OlderLayout : SetupRead::OutOfRange;
    return result;
}

void readSetupFile(GameState& g) {
    if (g.setupFilePath.empty()) return;  // no user folder: the options stay as they are in memory
    const SetupReading r = readSetupValues(g, g.setupFilePath);
    switch (r.status) {
        case SetupRead::Ok:
            if (r.textureReplaced) saveFile(g);
            return;
        case SetupRead::OlderLayout:
            saveFile(g);
            return;
        case SetupRead::OutOfRange:
        case SetupRead::Unreadable:
            repair(g);
            return;
    }
}

void resetOptionsToDefaults(GameState& g) {
    g.handLayout = 1;
    g.cardSpeed = 13;
    g.soundChoice = 2;
    g.tableColour = 8585087;
    g.playDelay = 1.25;
    g.aceConvention = 0;
    g.biddingSystem = 0;
    g.partnerStyle = 1;
    g.honourOptions = 7;
    g.playOptions = 0;
    g.rubberScoring = 1;
    g.showScoreCard = YES;
    g.stayman = 0;
    g.showToolTips = YES;
    g.chicagoDealerVulnerable = 1;
    g.texture = 4;
    g.playerNames[1] = "WEST";
    g.playerNames[2] = "NORTH";
    g.playerNames[3] = "EAST";
    defaultNewerOptions(g);
}

std::string setupLine(const GameState& g) {
    std::string line;
    printNumber(line, g.teamWins[1]);
    printNumber(line, g.spareTotals[1]);
    printNumber(line, g.teamWins[2]);
    printNumber(line, g.spareTotals[2]);
    for (long v : {long(g.handLayout), long(g.cardSpeed), long(g.soundChoice), long(g.tableColour),
                   std::lround(g.playDelay * 100), long(g.aceConvention), long(g.biddingSystem),
                   long(g.partnerStyle), long(g.honourOptions), long(g.playOptions), long(g.rubberScoring),
                   long(g.showScoreCard), long(g.stayman), long(g.showToolTips), long(g.chicagoDealerVulnerable),
                   long(g.texture)})
        printNumber(line, v);
    // A name runs to the next comma when read, from its first character that is not blank: commas,
    // line breaks and leading blanks cannot be read back, so they are left out. The reader takes a
    // comma right after a number as the number's own, so an empty first name needs that comma too.
    for (int n = 1; n <= 3; ++n) {
        const std::string name = nameAsWritten(g.playerNames[n]);
        if (n == 1 && name.empty()) line += ',';
        line += name + ',';
    }
    for (long v : {long(g.oppositionStyle), long(g.cardSize), long(g.dealSkew), long(g.allowBidHint),
                   long(g.allowPlayHint), long(g.showAllHands), long(g.alwaysShowBiddingLogic), 0L,
                   long(g.skewBias), 0L, 0L, 0L})
        printNumber(line, v);
    return line + "\n";
}

bool saveFile(GameState& g) {
    if (g.setupFilePath.empty()) return false;  // a run without a set-up file (the headless tool) keeps it all in memory
    const std::string line = setupLine(g);
    WriteError err;
    if (replaceFile(g.setupFilePath, line, &err)) return true;
    // Once more after clearing the read-only attribute.
    std::error_code ec;
    fs::permissions(g.setupFilePath, fs::perms::owner_write, fs::perm_options::add, ec);
    if (replaceFile(g.setupFilePath, line, &err)) return true;
    messageBox(g,
               "error number " + std::to_string(err.number) + " (" + err.description + ") at line " +
                   std::to_string(err.label) +
                   " of saveFile().    I cannot save the preferences.   Has there been a corruption in your data "
                   "file?",
               "but you can keep playing...", Icon::Information);
    return false;
}

}  // namespace core
