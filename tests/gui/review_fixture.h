// A card table of the given screen with every window of the real program, one known deal and a
// fresh user folder; message boxes and the message scroll are answered and recorded by the test.
#pragma once

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/game_state.h"
#include "core/screen.h"
#include "core/trick_rules.h"
#include "table/card_pick.h"
#include "table/card_table.h"
#include "table/qt_frontend.h"

namespace review_test {

// North AKQ2.J5.T83.9742, East JT9.AKQ.AKQ2.QJT, South 8765.T98.J97.AK8, West 43.76432.654.653.
inline const char* const DEAL = "N:AKQ2.J5.T83.9742 JT9.AKQ.AKQ2.QJT 8765.T98.J97.AK8 43.76432.654.653";
inline const char* const OTHER_DEAL = "N:5432.543.543.543 876.876.876.9876 AKQ.AKQ2.AKQ2.K2 JT9.JT9.JT9.AQJT";

struct ReviewTable {
    QTemporaryDir dir;
    core::GameState g;
    table::QtFrontend f;
    std::vector<std::string> boxes;     // "title: text" of every message box, in order
    std::vector<std::string> messages;  // texts of the message scroll
    std::function<core::Answer(const std::string& text)> answer;  // Yes/No questions; Yes when unset
    std::function<void(const std::string& text)> onBox;           // runs while a box is up
    int scoreCardHidden = 0;

    explicit ReviewTable(int w = 640, int h = 480) {
        g.appFolder = std::string(DUDUDU_DATA) + "/";
        g.screenWidth = w * 15;
        g.screenHeight = h * 15;
        core::computeScale(g);
        g.userFolder = dir.path().toStdString() + "/";
        g.setupFilePath = g.userFolder + "scores.vaz";
        table::installQtFrontend(g, f, {});
        g.frontend.showTable();
        g.frontend.messageBox = [this](const std::string& text, const std::string& title, core::Icon,
                                       core::Buttons b) {
            boxes.push_back(title + ": " + text);
            if (onBox) onBox(text);
            if (b != core::Buttons::YesNo) return core::Answer::Ok;
            return answer ? answer(text) : core::Answer::Yes;
        };
        g.frontend.showMessage = [this](const std::string& text) { messages.push_back(text); };
        const auto hide = g.frontend.hideScoreCard;
        g.frontend.hideScoreCard = [this, hide] {
            ++scoreCardHidden;
            if (hide) hide();
        };
        EXPECT_FALSE(core::dealFromText(g, DEAL).has_value());
        g.gameState = 0;
    }
    ~ReviewTable() {
        delete f.table;
        f.table = nullptr;
    }

    table::CardTable& t() { return *f.table; }
    QAction* row(const char* name) { return t().mnuReview->findChild<QAction*>(QString::fromLatin1(name)); }
    template <typename W>
    W* child(const char* name) {
        return t().findChild<W*>(QString::fromLatin1(name));
    }

    void contract(int declarer, int bid) {
        g.declarer = static_cast<core::i16>(declarer);
        g.dummy = static_cast<core::i16>(core::partnerOf(declarer));
        g.declaringTeam = static_cast<core::i16>(core::teamOf(declarer));
        g.contractBid = static_cast<core::i16>(bid);
        g.trumps = static_cast<core::i16>(core::strainOf(bid));
        g.leader = static_cast<core::i16>(core::nextSeat(declarer));
    }
    // The seat's card of the given text played to trick `trick` (the record only).
    void played(int seat, const std::string& card, int trick) {
        int rank = 0, suit = 0;
        ASSERT_TRUE(core::parseCard(card, rank, suit));
        const int slot = core::slotOfPickedCard(g, seat, core::cardNumberOf(rank, suit));
        ASSERT_NE(slot, 0) << card;
        g.handRank[slot][seat] = 0;
        g.handSuit[slot][seat] = static_cast<core::i16>(core::playedCardCode(rank, suit));
        g.trickRank[trick][seat] = static_cast<core::i16>(rank);
        g.trickSuit[trick][seat] = static_cast<core::i16>(suit);
    }
    // South plays 4 spades; tricks 1 .. `tricks` of five spade-and-heart tricks, each led by
    // `leaders[trick - 1]` (West when not given), are on the record, and the next one is current.
    void fiveTricks(int tricks = 5, std::vector<int> leaders = {}) {
        contract(core::SOUTH, 44);
        g.dummyHidden = 0;
        static const char* const gone[5][5] = {{},
                                               {"S4", "S3", "H7", "H6", "H4"},   // West
                                               {"SA", "SK", "SQ", "S2", "HJ"},   // North
                                               {"SJ", "ST", "S9", "HA", "HK"},   // East
                                               {"S8", "S7", "S6", "S5", "HT"}};  // South
        for (int trick = 1; trick <= tricks; ++trick) {
            for (int seat = 1; seat <= 4; ++seat) played(seat, gone[seat][trick - 1], trick);
            g.trickLeader[trick] = static_cast<core::i16>(trick <= static_cast<int>(leaders.size()) ? leaders[trick - 1] : core::WEST);
        }
        g.trickNumber = static_cast<core::i16>(tricks + 1);
    }
    int face(const std::string& card) {
        int rank = 0, suit = 0;
        core::parseCard(card, rank, suit);
        return core::cardNumberOf(rank, suit);
    }
};

}  // namespace review_test
