#include "menus/card_options.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "core/scoring.h"
#include "core/setup_file.h"
#include "core/wait.h"
#include "menus/card_play_choice.h"
#include "menus/option_look.h"

namespace menus {

namespace {

// Design client size and columns (twips).
constexpr double WIDTH = 9540, HEIGHT = 5760;
constexpr double LEFT = 180, RIGHT = 4860, COLUMN = 4500;

bool scoreCardHasEntries(const core::GameState& g) {
    for (int c = 1; c <= 40; ++c)
        if (g.scoreCard[c] != 0 && g.scoreCard[c] != core::RULED_LINE) return true;
    return false;
}

}  // namespace

CardOptions::CardOptions(core::GameState& g, QWidget* parent, bool sizeForced) : QDialog(parent), g_(g) {
    prepareWindow(g, this, "CardOptions", "Card Options");

    Group system = makeGroup(g, this, "systemFrame", LEFT, 120, COLUMN, 840);
    system.rows->addWidget(caption(g, "Choose the bidding convention"));
    makeOptions<2>(g, sideBySide(system.rows), this, SystemOption, "SystemOption", {"Standard", "ACOL"});

    Group style = makeGroup(g, this, "styleFrame", LEFT, 1080, COLUMN, 1530);
    style.rows->addWidget(caption(g, "Your partner's bidding style"));
    makeOptions<3>(g, style.rows, this, StyleOption, "StyleOption", {"conservative", "standard", "a cowboy"});

    Group honours = makeGroup(g, this, "honourFrame", LEFT, 2730, COLUMN, 1530);
    honours.rows->addWidget(caption(g, "Honours"));
    static const char* const HONOURS[] = {"Score 100 points for 4 Trump Honours", "Score 150 points for 5 Trump Honours",
                                          "Score 150 points for 4 Aces in No Trumps"};
    for (int i = 0; i < 3; ++i) HonourCheck[i] = makeCheck(g, honours.rows, QString("HonourCheck%1").arg(i), HONOURS[i]);

    Group play = makeGroup(g, this, "playFrame", LEFT, 4380, COLUMN, 840);
    PartnerCheck = makeCheck(g, play.rows, "PartnerCheck", "You play for your partner");
    StaymanCheck = makeCheck(g, play.rows, "StaymanCheck", "Stayman");

    Group order = makeGroup(g, this, "orderFrame", RIGHT, 120, COLUMN, 1530);
    OrderCheck = makeCheck(g, order.rows, "OrderCheck", "order cards from left to right");
    makeOptions<3>(g, order.rows, this, TrumpOption, "TrumpOption",
                   {"trumps in standard position", "trumps on left", "trumps on right"});

    Group aces = makeGroup(g, this, "aceFrame", RIGHT, 1770, COLUMN, 1530);
    aces.rows->addWidget(caption(g, "The 4 No Trumps convention"));
    makeOptions<3>(g, aces.rows, this, AceOption, "AceOption", {"neither", "Blackwood", "Culbertson"});

    Group scoring = makeGroup(g, this, "scoringFrame", RIGHT, 3420, COLUMN, 1530);
    scoring.rows->addWidget(caption(g, "Scoring"));
    makeOptions<3>(g, scoring.rows, this, ScoringOption, "ScoringOption",
                   {"Rubber ", "Chicago - 2nd, 3rd dealer vulnerable", "Chicago - 2nd, 3rd dealer not vulnerable"});

    // ---- The expert card play (menus/card_play_choice.h) ----
    addCardPlayChoice(g, this, LEFT, 5250, COLUMN);
    // ---- end of the expert card play ----

    QAbstractButton* ok = continueButton(g, this, RIGHT + COLUMN - 1335, 5220);
    connect(ok, &QAbstractButton::clicked, this, [this] { continueClicked(); });

    finishWindow(g, this, WIDTH, HEIGHT);
    move(centredPlace(g, size(), sizeForced));
    load();
}

void CardOptions::load() {
    runStep(g_, "CardOptions_load", 10, [this] {
        const core::GameState& g = g_;
        SystemOption[g.biddingSystem == 1 ? 1 : 0]->setChecked(true);
        StyleOption[std::clamp<int>(g.partnerStyle, 0, 2)]->setChecked(true);
        for (int i = 0; i < 3; ++i) HonourCheck[i]->setChecked((g.honourOptions & (1 << i)) != 0);
        PartnerCheck->setChecked((g.playOptions & 1) != 0);
        StaymanCheck->setChecked(g.stayman != 0);
        OrderCheck->setChecked((g.handLayout & 1) != 0);
        TrumpOption[std::clamp((g.handLayout & 6) / 2, 0, 2)]->setChecked(true);
        AceOption[std::clamp<int>(g.aceConvention, 0, 2)]->setChecked(true);
        const int scoring = g.rubberScoring == 1 ? 0 : g.chicagoDealerVulnerable == 1 ? 1 : 2;
        ScoringOption[scoring]->setChecked(true);
    });
}

void CardOptions::continueClicked() {
    if (stored_) return;
    stored_ = true;
    core::GameState& g = g_;
    core::pumpEvents(g);
    runStep(g, "CardOptions_continuebutton", 20, [&] {
        g.biddingSystem = static_cast<core::i16>(chosen(SystemOption));
        g.partnerStyle = static_cast<core::i16>(chosen(StyleOption));
        int honours = 0;
        for (int i = 0; i < 3; ++i)
            if (HonourCheck[i]->isChecked()) honours |= 1 << i;
        g.honourOptions = static_cast<core::i16>(honours);
        g.aceConvention = static_cast<core::i16>(chosen(AceOption));
        g.playOptions = static_cast<core::i16>((g.playOptions & ~1) | (PartnerCheck->isChecked() ? 1 : 0));
        g.stayman = StaymanCheck->isChecked() ? 1 : 0;
        g.handLayout = static_cast<core::i16>((g.handLayout & 16) | (2 * chosen(TrumpOption)) |
                                              (OrderCheck->isChecked() ? 1 : 0));
    });
    runStep(g, "CardOptions_continuebutton", 30, [&] {
        const int scoring = chosen(ScoringOption);
        if (scoring >= 1) {
            // Chicago: the score card is left as it is.
            g.rubberScoring = 0;
            g.chicagoDealerVulnerable = scoring == 1 ? 1 : 0;
            return;
        }
        if (g.rubberScoring == 1) return;
        // From Chicago to Rubber: a card with entries is thrown away only when the player agrees.
        if (scoreCardHasEntries(g) &&
            core::messageBox(g,
                             "Changing to Rubber scoring means that I will have to start a new game.   Is this OK?",
                             "Just say yes", core::Icon::Question, core::Buttons::YesNo) != core::Answer::Yes)
            return;
        g.rubberScoring = 1;
        core::clearScoreCard(g);
    });
    // ---- The expert card play, in its own file ----
    if (auto* list = findChild<QComboBox*>("CardPlayCombo")) storeCardPlayChoice(g, list);
    // ---- end of the expert card play ----
    core::saveFile(g);
    accept();
}

void CardOptions::reject() { continueClicked(); }

void showCardOptions(core::GameState& g, QWidget* parent, bool sizeForced) {
    CardOptions window(g, parent, sizeForced);
    window.exec();
}

}  // namespace menus
