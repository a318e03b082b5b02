#include "menus/tutorial.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "core/setup_file.h"
#include "menus/option_look.h"

namespace menus {

namespace {

constexpr double WIDTH = 9540, HEIGHT = 6000;
constexpr double LEFT = 180, FULL = 9180;

void setTextColour(QLabel* l, QColor c) {
    QPalette p = l->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, c);
    p.setColor(QPalette::Inactive, QPalette::WindowText, c);
    l->setPalette(p);
}

}  // namespace

Tutorial::Tutorial(core::GameState& g, QWidget* parent, bool sizeForced) : QDialog(parent), g_(g) {
    prepareWindow(g, this, "formbrgn", "Tutorial");

    Group heading = makeGroup(g, this, "headingFrame", LEFT, 120, FULL, 720);
    Heading = named(caption(g, "This menu allows you to activate some Tutorial educational features.   "
                               "The experienced player would not consider these fair."),
                    "Heading");
    Heading->setWordWrap(true);
    heading.rows->addWidget(Heading);

    Group hints = makeGroup(g, this, "hintFrame", LEFT, 960, FULL, 1875);
    BidHintCheck = makeCheck(g, hints.rows, "BidHintCheck", "Allow the 'Give me a bidding hint' menu item");
    PlayHintCheck = makeCheck(g, hints.rows, "PlayHintCheck", "Allow the 'Give me a card playing hint' menu item");
    LogicCheck = makeCheck(g, hints.rows, "LogicCheck", "Always display the 'Bidding Logic' book when bidding");
    AllHandsCheck = makeCheck(g, hints.rows, "AllHandsCheck", "Show all 4 players' cards to you");
    hints.rows->addWidget(caption(g, "      (each computer player only sees their own hand)"));
    for (QCheckBox* c : {BidHintCheck, PlayHintCheck, LogicCheck, AllHandsCheck})
        hints.rows->setAlignment(c, Qt::AlignLeft);

    Group opposition = makeGroup(g, this, "oppositionFrame", LEFT, 2955, FULL, 840);
    QHBoxLayout* ask = sideBySide(opposition.rows);
    OppositionCheck = makeCheck(g, ask, "OppositionCheck", "Do you want the opposition (ie not your partner) to play");
    ask->addStretch();
    QHBoxLayout* styles = sideBySide(opposition.rows);
    makeOptions(g, styles, this, OppositionOption, "OppositionOption", {"conservative", "standard", "cowboy"});
    styles->addStretch();

    Group skew = makeGroup(g, this, "skewFrame", LEFT, 3915, FULL, 1530);
    QHBoxLayout* first = sideBySide(skew.rows);
    SkewCheck = makeCheck(g, first, "SkewCheck", "Do you want deals to be skewed rather than random?");
    first->addStretch();
    QHBoxLayout* towards = sideBySide(skew.rows);
    LongSuitsCheck = makeCheck(g, towards, "LongSuitsCheck", "Towards long suits");
    HighCardsCheck = makeCheck(g, towards, "HighCardsCheck", "Towards high cards");
    towards->addStretch();
    QHBoxLayout* who = sideBySide(skew.rows);
    makeOptions(g, who, this, WhoOption, "WhoOption", {"for all players", "just for you", "just for you and your partner"});
    who->addStretch();
    QHBoxLayout* bias = sideBySide(skew.rows);
    BiasCaption = named(caption(g, "Bias percentage"), "BiasCaption");
    bias->addWidget(BiasCaption);
    BiasScroll = slider(g, "BiasScroll", -100, 100, 5);
    bias->addWidget(BiasScroll, 1);
    BiasValue = valueBox(g, "BiasValue");
    bias->addWidget(BiasValue);
    BiasLabel = named(caption(g, "against you"), "BiasLabel");
    BiasLabel->setMinimumWidth(BiasLabel->sizeHint().width());
    bias->addWidget(BiasLabel);

    connect(SkewCheck, &QCheckBox::toggled, this, [this] { enableSkewControls(); });
    connect(BiasScroll, &QScrollBar::valueChanged, this, [this](int v) { showBias(v); });

    QAbstractButton* ok = continueButton(g, this, LEFT + FULL - 1335, 5565);
    connect(ok, &QAbstractButton::clicked, this, [this] { continueClicked(); });

    finishWindow(g, this, WIDTH, HEIGHT);
    move(centredPlace(g, size(), sizeForced));
    load();
}

void Tutorial::load() {
    loaded_ = runStep(g_, "formbrgn_load", 10, [this] {
        const core::GameState& g = g_;
        BidHintCheck->setChecked(g.allowBidHint != 0);
        PlayHintCheck->setChecked(g.allowPlayHint != 0);
        LogicCheck->setChecked(g.alwaysShowBiddingLogic != 0);
        AllHandsCheck->setChecked(g.showAllHands != 0);
        OppositionCheck->setChecked((g.oppositionStyle & 1) != 0);
        OppositionOption[std::clamp((g.oppositionStyle & 6) / 2, 0, 2)]->setChecked(true);
        SkewCheck->setChecked((g.dealSkew & 1) != 0);
        LongSuitsCheck->setChecked((g.dealSkew & 2) != 0);
        HighCardsCheck->setChecked((g.dealSkew & 4) != 0);
        WhoOption[std::clamp((g.dealSkew & 24) / 8, 0, 2)]->setChecked(true);
        BiasScroll->setValue(g.skewBias);
        showBias(BiasScroll->value());
        enableSkewControls();
    });
}

void Tutorial::enableSkewControls() {
    const bool on = SkewCheck->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LongSuitsCheck, HighCardsCheck, WhoOption[0], WhoOption[1],
                                                      WhoOption[2], BiasCaption, BiasScroll, BiasValue, BiasLabel})
        w->setEnabled(on);
}

void Tutorial::showBias(int value) {
    BiasValue->setText(QString::number(value));
    BiasLabel->setText(value >= 0 ? "to you" : "against you");
    setTextColour(BiasLabel, value >= 0 ? QColor(0x00, 0xFF, 0x00) : QColor(0xFF, 0xFF, 0x00));
}

void Tutorial::continueClicked() {
    if (stored_ || !loaded_) return accept();
    stored_ = true;
    core::GameState& g = g_;
    const bool stored = runStep(g, "formbrgn_continuebutton", 20, [&] {
        g.allowBidHint = BidHintCheck->isChecked() ? 1 : 0;
        g.allowPlayHint = PlayHintCheck->isChecked() ? 1 : 0;
        g.alwaysShowBiddingLogic = LogicCheck->isChecked() ? 1 : 0;
        g.showAllHands = AllHandsCheck->isChecked() ? 1 : 0;
        g.oppositionStyle =
            static_cast<core::i16>((OppositionCheck->isChecked() ? 1 : 0) | 2 * chosen(OppositionOption));
        g.dealSkew = static_cast<core::i16>((SkewCheck->isChecked() ? 1 : 0) | (LongSuitsCheck->isChecked() ? 2 : 0) |
                                            (HighCardsCheck->isChecked() ? 4 : 0) | 8 * chosen(WhoOption));
        g.skewBias = static_cast<core::i16>(BiasScroll->value());
    });
    if (stored) core::saveFile(g);
    accept();
}

void Tutorial::reject() { continueClicked(); }

void showTutorial(core::GameState& g, QWidget* parent, bool sizeForced) {
    Tutorial window(g, parent, sizeForced);
    // A window that could not show its settings closes at once.
    if (window.loaded()) window.exec();
}

}  // namespace menus
