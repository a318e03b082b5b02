// The three option windows on the offscreen platform: each control shows its setting on opening
// and stores it on Continue (bit fields keep their other bits), the questions they ask, the
// Preferences preview and names, what reaches the card table, the saved file read back, and the
// windows' layout on small and large screens.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/hand_sort.h"
#include "core/screen.h"
#include "core/setup_file.h"
#include "game/program_error.h"
#include "menus/card_options.h"
#include "menus/option_look.h"
#include "menus/option_windows.h"
#include "menus/preferences.h"
#include "menus/tutorial.h"
#include "table/card_images.h"
#include "table/card_table.h"
#include "table/option_effects.h"
#include "table/qt_frontend.h"

using namespace core;

namespace {

struct Asked {
    std::string text, title;
    Icon icon;
    Buttons buttons;
};

// A record on a screen of w x h pixels with its set-up file in a folder of its own; message boxes
// are answered from a script and remembered.
struct OptionsFixture {
    QTemporaryDir folder;
    GameState g;
    std::vector<Asked> asked;
    Answer answer = Answer::Ok;
    std::vector<std::pair<int, int>> clips;

    explicit OptionsFixture(int w = 640, int h = 480) {
        g.appFolder = std::string(DUDUDU_DATA) + "/";
        g.userFolder = folder.path().toStdString() + "/";
        g.setupFilePath = g.userFolder + "scores.vaz";
        g.screenWidth = w * 15;
        g.screenHeight = h * 15;
        computeScale(g);
        g.frontend.messageBox = [this](const std::string& text, const std::string& title, Icon icon, Buttons b) {
            asked.push_back({text, title, icon, b});
            return answer;
        };
        g.frontend.playClip = [this](int a, int b) { clips.emplace_back(a, b); };
    }

    // The set-up file as written, read into a fresh record.
    GameState readBack() {
        GameState r;
        EXPECT_EQ(readSetupValues(r, g.setupFilePath).status, SetupRead::Ok);
        return r;
    }
};

template <typename W>
W* child(QWidget* top, const QString& name) {
    W* w = top->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2)); }

}  // namespace

// ---------------------------------------------------------------- Card Options

TEST(CardOptions, OpeningShowsEverySetting) {
    OptionsFixture f;
    GameState& g = f.g;
    g.biddingSystem = 1;
    g.partnerStyle = 2;
    g.honourOptions = 5;
    g.playOptions = 7;
    g.stayman = 1;
    g.handLayout = 16 | 4;
    g.aceConvention = 1;
    g.rubberScoring = 0;
    g.chicagoDealerVulnerable = 0;
    menus::CardOptions w(g, nullptr);

    EXPECT_EQ(w.windowTitle(), "Card Options");
    EXPECT_TRUE(w.SystemOption[1]->isChecked());
    EXPECT_EQ(w.SystemOption[1]->text(), "ACOL");
    EXPECT_TRUE(w.StyleOption[2]->isChecked());
    EXPECT_EQ(w.StyleOption[2]->text(), "a cowboy");
    EXPECT_TRUE(w.HonourCheck[0]->isChecked());
    EXPECT_FALSE(w.HonourCheck[1]->isChecked());
    EXPECT_TRUE(w.HonourCheck[2]->isChecked());
    EXPECT_TRUE(w.PartnerCheck->isChecked());
    EXPECT_TRUE(w.StaymanCheck->isChecked());
    EXPECT_FALSE(w.OrderCheck->isChecked());
    EXPECT_TRUE(w.TrumpOption[2]->isChecked());
    EXPECT_TRUE(w.AceOption[1]->isChecked());
    EXPECT_TRUE(w.ScoringOption[2]->isChecked());
    EXPECT_EQ(w.ScoringOption[2]->text(), "Chicago - 2nd, 3rd dealer not vulnerable");
    EXPECT_EQ(w.ScoringOption[0]->text(), "Rubber ");

    g.rubberScoring = 1;
    g.chicagoDealerVulnerable = 0;
    menus::CardOptions rubber(g, nullptr);
    EXPECT_TRUE(rubber.ScoringOption[0]->isChecked());
    g.rubberScoring = 0;
    g.chicagoDealerVulnerable = 1;
    menus::CardOptions vulnerable(g, nullptr);
    EXPECT_TRUE(vulnerable.ScoringOption[1]->isChecked());
}

struct CardOptionsCase {
    const char* name;
    std::function<void(GameState&)> before;
    std::function<void(menus::CardOptions&)> choose;
    std::function<void(const GameState&)> expect;
};

class CardOptionsStore : public ::testing::TestWithParam<CardOptionsCase> {};

TEST_P(CardOptionsStore, ContinueStoresTheChoiceAndKeepsTheOtherBits) {
    const CardOptionsCase& c = GetParam();
    OptionsFixture f;
    c.before(f.g);
    menus::CardOptions w(f.g, nullptr);
    c.choose(w);
    click(child<QPushButton>(&w, "continuebutton"));
    EXPECT_FALSE(w.isVisible());
    c.expect(f.g);
    c.expect(f.readBack());  // and the file holds it
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CardOptionsStore,
    ::testing::Values(
        CardOptionsCase{"SystemStyleAcesStayman", [](GameState&) {},
                        [](menus::CardOptions& w) {
                            click(w.SystemOption[1]);
                            click(w.StyleOption[0]);
                            click(w.AceOption[2]);
                            click(w.StaymanCheck);
                        },
                        [](const GameState& g) {
                            EXPECT_EQ(g.biddingSystem, 1);
                            EXPECT_EQ(g.partnerStyle, 0);
                            EXPECT_EQ(g.aceConvention, 2);
                            EXPECT_EQ(g.stayman, 1);
                        }},
        CardOptionsCase{"HonourBoxesMakeTheSum", [](GameState& g) { g.honourOptions = 5; },
                        [](menus::CardOptions& w) {
                            click(w.HonourCheck[0]);
                            click(w.HonourCheck[1]);
                        },
                        [](const GameState& g) { EXPECT_EQ(g.honourOptions, 6); }},
        CardOptionsCase{"PartnerBoxKeepsTheBidEntryStyle", [](GameState& g) { g.playOptions = 6; },
                        [](menus::CardOptions& w) { click(w.PartnerCheck); },
                        [](const GameState& g) { EXPECT_EQ(g.playOptions, 7); }},
        CardOptionsCase{"PartnerBoxOffKeepsTheBidEntryStyle", [](GameState& g) { g.playOptions = 5; },
                        [](menus::CardOptions& w) { click(w.PartnerCheck); },
                        [](const GameState& g) { EXPECT_EQ(g.playOptions, 4); }},
        CardOptionsCase{"TrumpPositionKeepsBitSixteen", [](GameState& g) { g.handLayout = 17; },
                        [](menus::CardOptions& w) {
                            click(w.TrumpOption[2]);
                            click(w.OrderCheck);
                        },
                        [](const GameState& g) { EXPECT_EQ(g.handLayout, 20); }},
        CardOptionsCase{"TrumpsOnLeftWithLowCardsLeft", [](GameState& g) { g.handLayout = 4; },
                        [](menus::CardOptions& w) {
                            click(w.TrumpOption[1]);
                            click(w.OrderCheck);
                        },
                        [](const GameState& g) { EXPECT_EQ(g.handLayout, 3); }},
        CardOptionsCase{"ChicagoNotVulnerableLeavesTheCard",
                        [](GameState& g) {
                            g.rubberScoring = 1;
                            g.scoreCard[5] = 120;
                        },
                        [](menus::CardOptions& w) { click(w.ScoringOption[2]); },
                        [](const GameState& g) {
                            EXPECT_EQ(g.rubberScoring, 0);
                            EXPECT_EQ(g.chicagoDealerVulnerable, 0);
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

struct RubberCase {
    const char* name;
    bool entries;
    Answer answer;
    bool asked;
    int rubberAfter;
};

class ChicagoToRubber : public ::testing::TestWithParam<RubberCase> {};

TEST_P(ChicagoToRubber, TheCardIsThrownAwayOnlyWithTheQuestionAnsweredYes) {
    const RubberCase& c = GetParam();
    OptionsFixture f;
    GameState& g = f.g;
    g.rubberScoring = 0;
    if (c.entries) {
        g.scoreCard[1] = 70;
        g.scoreCard[3] = 70;
    }
    const auto cardBefore = g.scoreCard;
    f.answer = c.answer;
    menus::CardOptions w(g, nullptr);
    click(w.ScoringOption[0]);
    click(w.StaymanCheck);  // a change beside the scoring is stored whatever the answer
    click(child<QPushButton>(&w, "continuebutton"));

    ASSERT_EQ(f.asked.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(f.asked[0].text,
                  "Changing to Rubber scoring means that I will have to start a new game.   Is this OK?");
        EXPECT_EQ(f.asked[0].title, "Just say yes");
        EXPECT_EQ(f.asked[0].icon, Icon::Question);
        EXPECT_EQ(f.asked[0].buttons, Buttons::YesNo);
    }
    EXPECT_EQ(g.rubberScoring, c.rubberAfter);
    EXPECT_EQ(g.stayman, 1);
    if (c.rubberAfter == 1) {
        for (int cell = 1; cell <= 40; ++cell)
            EXPECT_EQ(g.scoreCard[cell], cell == 3 || cell == 4 ? 999 : 0) << "cell " << cell;
    } else {
        EXPECT_EQ(g.scoreCard, cardBefore);
    }
    const GameState r = f.readBack();
    EXPECT_EQ(r.rubberScoring, c.rubberAfter);
    EXPECT_EQ(r.stayman, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, ChicagoToRubber,
                         ::testing::Values(RubberCase{"EmptyCardIsNotAsked", false, Answer::No, false, 1},
                                           RubberCase{"EntriesAnsweredNoKeepChicago", true, Answer::No, true, 0},
                                           RubberCase{"EntriesAnsweredYesClearTheCard", true, Answer::Yes, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CardOptions, RubberKeptAsRubberAsksNothingAndKeepsTheCard) {
    OptionsFixture f;
    f.g.rubberScoring = 1;
    f.g.scoreCard[7] = 500;
    menus::CardOptions w(f.g, nullptr);
    w.continueClicked();
    EXPECT_TRUE(f.asked.empty());
    EXPECT_EQ(f.g.scoreCard[7], 500);
}

TEST(CardOptions, EscapeStoresLikeContinue) {
    OptionsFixture f;
    menus::CardOptions w(f.g, nullptr);
    w.show();
    click(w.SystemOption[1]);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(f.g.biddingSystem, 1);
    EXPECT_EQ(f.readBack().biddingSystem, 1);
}

// ---------------------------------------------------------------- Tutorial

TEST(Tutorial, OpeningShowsEverySetting) {
    OptionsFixture f;
    GameState& g = f.g;
    g.allowBidHint = 0;
    g.allowPlayHint = 1;
    g.alwaysShowBiddingLogic = 1;
    g.showAllHands = 1;
    g.oppositionStyle = 1 | 2;  // their own style: standard
    g.dealSkew = 1 | 4 | 16;    // skewed towards high cards, for you and your partner
    g.skewBias = -35;
    menus::Tutorial w(g, nullptr);

    EXPECT_EQ(w.windowTitle(), "Tutorial");
    EXPECT_EQ(w.Heading->text(), "This menu allows you to activate some Tutorial educational features.   "
                                 "The experienced player would not consider these fair.");
    EXPECT_FALSE(w.BidHintCheck->isChecked());
    EXPECT_TRUE(w.PlayHintCheck->isChecked());
    EXPECT_TRUE(w.LogicCheck->isChecked());
    EXPECT_TRUE(w.AllHandsCheck->isChecked());
    EXPECT_TRUE(w.OppositionCheck->isChecked());
    EXPECT_TRUE(w.OppositionOption[1]->isChecked());
    EXPECT_TRUE(w.SkewCheck->isChecked());
    EXPECT_FALSE(w.LongSuitsCheck->isChecked());
    EXPECT_TRUE(w.HighCardsCheck->isChecked());
    EXPECT_TRUE(w.WhoOption[2]->isChecked());
    EXPECT_EQ(w.WhoOption[2]->text(), "just for you and your partner");
    EXPECT_EQ(w.BiasScroll->value(), -35);
    EXPECT_EQ(w.BiasValue->text(), "-35");
    EXPECT_EQ(w.BiasLabel->text(), "against you");
}

TEST(Tutorial, ContinueStoresEveryBitOfTheSkewAndTheOpposition) {
    OptionsFixture f;
    GameState& g = f.g;
    g.dealSkew = 8;  // not skewed, just for you
    g.oppositionStyle = 2;
    menus::Tutorial w(g, nullptr);
    click(w.SkewCheck);
    click(w.LongSuitsCheck);
    click(w.WhoOption[0]);
    click(w.OppositionCheck);
    click(w.OppositionOption[2]);
    click(w.BidHintCheck);
    click(w.AllHandsCheck);
    w.BiasScroll->setValue(40);
    click(child<QPushButton>(&w, "continuebutton"));

    for (const GameState& s : {g, f.readBack()}) {
        EXPECT_EQ(s.dealSkew, 1 | 2);
        EXPECT_EQ(s.oppositionStyle, 1 | 4);
        EXPECT_EQ(s.allowBidHint, 0);
        EXPECT_EQ(s.allowPlayHint, 1);
        EXPECT_EQ(s.showAllHands, 1);
        EXPECT_EQ(s.alwaysShowBiddingLogic, 0);
        EXPECT_EQ(s.skewBias, 40);
    }
}

TEST(Tutorial, SkewControlsAreUsableOnlyWhileSkewedDealsAreTicked) {
    OptionsFixture f;
    f.g.dealSkew = 8;
    menus::Tutorial w(f.g, nullptr);
    const std::vector<QWidget*> dependent = {w.LongSuitsCheck, w.HighCardsCheck, w.WhoOption[0], w.WhoOption[1],
                                             w.WhoOption[2], w.BiasScroll, w.BiasValue};
    for (QWidget* c : dependent) EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    click(w.SkewCheck);
    for (QWidget* c : dependent) EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    click(w.SkewCheck);
    for (QWidget* c : dependent) EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    // Unticked, the deal is random whatever the other skew controls show.
    w.continueClicked();
    EXPECT_EQ(f.g.dealSkew & 1, 0);
}

TEST(Tutorial, BiasLabelFollowsTheSlider) {
    OptionsFixture f;
    f.g.dealSkew = 1;
    menus::Tutorial w(f.g, nullptr);
    struct Step {
        int value;
        const char* label;
        QColor colour;
    };
    for (const Step& s : {Step{0, "to you", QColor(0x00, 0xFF, 0x00)}, Step{-5, "against you", QColor(0xFF, 0xFF, 0x00)},
                          Step{100, "to you", QColor(0x00, 0xFF, 0x00)}, Step{-100, "against you", QColor(0xFF, 0xFF, 0x00)}}) {
        w.BiasScroll->setValue(s.value);
        EXPECT_EQ(w.BiasValue->text(), QString::number(s.value));
        EXPECT_EQ(w.BiasLabel->text(), s.label);
        EXPECT_EQ(w.BiasLabel->palette().color(QPalette::WindowText), s.colour);
    }
    // The large step is 5.
    w.BiasScroll->setValue(0);
    w.BiasScroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(w.BiasScroll->value(), 5);
}

// ---------------------------------------------------------------- Preferences

TEST(Preferences, OpeningShowsEverySettingAndPlaysNothing) {
    OptionsFixture f;
    GameState& g = f.g;
    g.playDelay = 1.25;
    g.cardSpeed = 13;
    g.tableColour = 8585087;
    g.texture = 0;
    g.soundChoice = 3;
    g.playOptions = 1 | 4;
    g.cardSize = 2;
    g.showToolTips = NO;
    g.showScoreCard = YES;
    g.playerNames = {"", "Ann", "Bob", "Cy", "You"};
    menus::Preferences w(g, nullptr);

    EXPECT_EQ(w.windowTitle(), "Preferences");
    EXPECT_EQ(w.Timescrollbar->value(), 5);
    EXPECT_EQ(child<QLabel>(&w, "TimeValue")->text(), "5");
    EXPECT_EQ(w.speedscrollbar->value(), 13);
    EXPECT_EQ(child<QLabel>(&w, "SpeedValue")->text(), "13");
    EXPECT_EQ(w.hsb[0]->value(), 127);
    EXPECT_EQ(w.hsb[1]->value(), 255);
    EXPECT_EQ(w.hsb[2]->value(), 130);
    EXPECT_EQ(w.background(), QColor(127, 255, 130));
    EXPECT_TRUE(w.tile().isNull());
    EXPECT_EQ(w.ComboSound->currentText(), "Alder");
    EXPECT_EQ(w.ComboSound->count(), 6);
    EXPECT_EQ(w.TextureCombo->count(), 63);
    EXPECT_EQ(w.TextureCombo->itemText(4), "pond");
    EXPECT_EQ(w.TextureCombo->itemText(62), "wall");
    EXPECT_TRUE(w.BidOption[2]->isChecked());
    EXPECT_TRUE(w.SizeOption[2]->isChecked());
    EXPECT_FALSE(w.ToolTipCheck->isChecked());
    EXPECT_TRUE(w.ScoreCardCheck->isChecked());
    EXPECT_EQ(w.namebox[1]->text(), "Bob");
    EXPECT_EQ(w.volumescrollbar->maximum(), 256);
    EXPECT_TRUE(f.clips.empty()) << "opening the window with a voice chosen plays nothing";
    EXPECT_EQ(w.pos(), QPoint(0, 0));
}

TEST(Preferences, CaptionsAndToolTipsAreTheGamesOwn) {
    OptionsFixture f;
    menus::Preferences w(f.g, nullptr);
    struct Tip {
        const char* name;
        const char* tip;
    };
    for (const Tip& t : {Tip{"ComboSound", "Pick sound option you want"},
                         Tip{"ToolTipCheck", "Tick here to see these fantastic tool tips"},
                         Tip{"ScoreCardCheck", "Check this option to see the Score Card after every hand (you may find "
                                               "it slows the game a bit)"},
                         Tip{"TimeValue", "The larger the number, the longer the cards will be displayed"},
                         Tip{"SpeedValue", "The larger the number, the faster the cards will move"},
                         Tip{"TextureCombo", "Pick the background pattern that you like"},
                         Tip{"namebox1", "Enter the name of your partner"},
                         Tip{"namebox2", "Enter the name of the second opposition player"},
                         Tip{"ResetButton", "Re-start the scoring at zero games apiece"},
                         Tip{"BidOption3", "Choose the option for the way that you want to make bids the way you want"},
                         Tip{"continuebutton", "Beam me up, Scottie"}})
        EXPECT_EQ(child<QWidget>(&w, t.name)->toolTip().toStdString(), t.tip) << t.name;
    std::vector<std::string> captions;
    for (QLabel* l : w.findChildren<QLabel*>()) captions.push_back(l->text().toStdString());
    for (const char* c : {"Choose the SOUND effects", "Set the sound VOLUME", "The TIME that cards are displayed",
                          "The SPEED of the cards' movement", "The card table COLOR", "Red", "Green", "Blue",
                          "Name the other PLAYERS", "Player 1", "Player 2", "Player 3",
                          "Re-set the number of wins each team has made to zero?",
                          "You can change the size of the cards to\nExtra Large, or Extra Small"})
        EXPECT_NE(std::find(captions.begin(), captions.end(), c), captions.end()) << c;
    EXPECT_EQ(w.BidOption[2]->text(), "blackboard for bidding");
    EXPECT_EQ(w.SizeOption[0]->text(), "EXTRA LARGE");
    EXPECT_GT(w.SizeOption[0]->font().pixelSize(), w.SizeOption[2]->font().pixelSize());
}

struct NameCase {
    const char* name;
    const char* typed;
    int box;
    const char* stored;
};

class PreferencesNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PreferencesNames, NamesAreStoredSoTheFileStaysReadable) {
    const NameCase& c = GetParam();
    OptionsFixture f;
    menus::Preferences w(f.g, nullptr);
    w.namebox[c.box]->clear();
    QTest::keyClicks(w.namebox[c.box], QString::fromLatin1(c.typed));
    w.continueClicked();
    EXPECT_EQ(f.g.playerNames[c.box + 1], c.stored);
    EXPECT_EQ(f.readBack().playerNames[c.box + 1], c.stored);
    // The other names are kept.
    EXPECT_EQ(f.g.playerNames[(c.box + 1) % 3 + 1], GameState{}.playerNames[(c.box + 1) % 3 + 1]);
}

INSTANTIATE_TEST_SUITE_P(Typed, PreferencesNames,
                         ::testing::Values(NameCase{"CommaRemoved", "Smith, J", 0, "Smith J"},
                                           NameCase{"EmptyBecomesTheNumber", "", 1, "2"},
                                           NameCase{"OnlyCommasBecomeTheNumber", " ,, ", 2, "3"},
                                           NameCase{"Trimmed", "  Bob  ", 1, "Bob"},
                                           NameCase{"ElevenCharactersKeepTen", "Maximilians", 2, "Maximilian"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Preferences, StoredNameRules) {
    EXPECT_EQ(menus::storedName("Smith, J", 1), "Smith J");
    EXPECT_EQ(menus::storedName("", 3), "3");
    EXPECT_EQ(menus::storedName("abcdefghijklmn", 1), "abcdefghij");
}

TEST(Preferences, ColourSliderUnderATextureShowsTheMessageAndChangesNothing) {
    OptionsFixture f;
    f.g.texture = 4;  // pond
    f.g.tableColour = 8585087;
    menus::Preferences w(f.g, nullptr);
    EXPECT_FALSE(w.tile().isNull());
    EXPECT_EQ(w.tile().size(), QSize(120, 100));
    w.hsb[0]->triggerAction(QAbstractSlider::SliderPageStepAdd);

    ASSERT_EQ(f.asked.size(), 1u);
    EXPECT_EQ(f.asked[0].text,
              "To see the new back ground colour, you have to remove the texture you have chosen for the background.");
    EXPECT_EQ(f.asked[0].title, "Choose 'no texture' from the list just below the scroll bars");
    EXPECT_EQ(f.asked[0].icon, Icon::Information);
    EXPECT_EQ(w.hsb[0]->value(), 127);
    EXPECT_EQ(w.background(), QColor(127, 255, 130));
    w.continueClicked();
    EXPECT_EQ(f.g.tableColour, 8585087);
    EXPECT_EQ(f.g.texture, 4);
}

TEST(Preferences, HoldingASliderArrowUnderATextureAsksOnce) {
    OptionsFixture f;
    f.g.texture = 4;
    menus::Preferences w(f.g, nullptr);
    w.show();
    QScrollBar* red = w.hsb[0];
    // The right arrow pressed and held: the slider would step again and again.
    QTest::mousePress(red, Qt::LeftButton, {}, QPoint(red->width() - 3, red->height() / 2));
    QTest::qWait(700);
    EXPECT_EQ(f.asked.size(), 1u);
    EXPECT_EQ(red->value(), 127);
    QTest::mouseRelease(red, Qt::LeftButton, {}, QPoint(red->width() - 3, red->height() / 2));
}

TEST(Preferences, WithoutATextureTheColourSlidersPaintTheWindowAtOnce) {
    OptionsFixture f;
    f.g.texture = 4;
    f.g.tableColour = 0;
    menus::Preferences w(f.g, nullptr);
    w.TextureCombo->setCurrentIndex(0);
    EXPECT_TRUE(w.tile().isNull());
    EXPECT_EQ(w.background(), QColor(0, 0, 0));
    w.hsb[0]->setValue(10);
    w.hsb[1]->setValue(20);
    w.hsb[2]->setValue(30);
    EXPECT_TRUE(f.asked.empty());
    EXPECT_EQ(w.background(), QColor(10, 20, 30));
    const QImage shown = w.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(1, 1)), QColor(10, 20, 30));
    w.continueClicked();
    EXPECT_EQ(f.g.tableColour, 10 + 20 * 256 + 30 * 65536);
    EXPECT_EQ(f.g.texture, 0);
    EXPECT_EQ(f.readBack().tableColour, 10 + 20 * 256 + 30 * 65536);
}

TEST(Preferences, ChoosingAVoicePlaysTheSampleAtOnce) {
    OptionsFixture f;
    f.g.soundChoice = 1;
    menus::Preferences w(f.g, nullptr);
    w.ComboSound->setCurrentIndex(3);  // Alder
    ASSERT_EQ(f.clips.size(), 1u);
    EXPECT_EQ(f.clips[0], std::make_pair(20, 2));
    EXPECT_EQ(f.g.soundChoice, 3);
    w.ComboSound->setCurrentIndex(1);  // Part Sound: no sample, stored on Continue
    EXPECT_EQ(f.clips.size(), 1u);
    EXPECT_EQ(f.g.soundChoice, 3);
    w.continueClicked();
    EXPECT_EQ(f.g.soundChoice, 1);
}

TEST(Preferences, ResetAsksAndClearsTheWinsOnlyOnOk) {
    OptionsFixture f;
    GameState& g = f.g;
    g.teamWins = {0, 3, 5};
    g.spareTotals = {0, 1, 2};
    menus::Preferences w(g, nullptr);
    f.answer = Answer::Cancel;
    click(w.ResetButton);
    ASSERT_EQ(f.asked.size(), 1u);
    EXPECT_EQ(f.asked[0].text, "Re-set scores to zero ?");
    EXPECT_EQ(f.asked[0].title, "scores re-set");
    EXPECT_EQ(f.asked[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(g.teamWins[2], 5);
    f.answer = Answer::Ok;
    click(w.ResetButton);
    EXPECT_EQ(g.teamWins, (std::array<i16, 3>{0, 0, 0}));
    EXPECT_EQ(g.spareTotals, (std::array<i16, 3>{0, 0, 0}));
    const GameState r = f.readBack();  // saved at once, before Continue
    EXPECT_EQ(r.teamWins[1], 0);
    EXPECT_EQ(r.teamWins[2], 0);
}

struct StyleCase {
    int playOptionsBefore;
    int option;
    int playOptionsAfter;
};

class PreferencesBidStyle : public ::testing::TestWithParam<StyleCase> {};

TEST_P(PreferencesBidStyle, TheEntryStyleKeepsThePartnerBit) {
    const StyleCase& c = GetParam();
    OptionsFixture f;
    f.g.playOptions = static_cast<i16>(c.playOptionsBefore);
    menus::Preferences w(f.g, nullptr);
    click(w.BidOption[c.option]);
    w.continueClicked();
    EXPECT_EQ(f.g.playOptions, c.playOptionsAfter);
}

INSTANTIATE_TEST_SUITE_P(Styles, PreferencesBidStyle,
                         ::testing::Values(StyleCase{1, 3, 7}, StyleCase{7, 0, 1}, StyleCase{6, 1, 2},
                                           StyleCase{0, 2, 4}));

TEST(Preferences, ContinueStoresTheSlidersChecksAndSize) {
    OptionsFixture f;
    GameState& g = f.g;
    menus::Preferences w(g, nullptr);
    w.Timescrollbar->setValue(20);
    w.speedscrollbar->setValue(0);
    EXPECT_EQ(child<QLabel>(&w, "TimeValue")->text(), "20");
    EXPECT_EQ(child<QLabel>(&w, "SpeedValue")->text(), "0");
    click(w.ToolTipCheck);
    click(w.ScoreCardCheck);
    click(w.SizeOption[0]);
    w.ComboSound->setCurrentIndex(0);
    w.TextureCombo->setCurrentIndex(61);
    click(child<QPushButton>(&w, "continuebutton"));

    for (const GameState& s : {g, f.readBack()}) {
        EXPECT_DOUBLE_EQ(s.playDelay, 5.0);
        EXPECT_EQ(s.cardSpeed, 0);
        EXPECT_EQ(s.showToolTips, NO);
        EXPECT_EQ(s.showScoreCard, NO);
        EXPECT_EQ(s.cardSize, 0);
        EXPECT_EQ(s.soundChoice, 0);
        EXPECT_EQ(s.texture, 61);
    }
}

// ---------------------------------------------------------------- what reaches the table

TEST(OptionEffects, ANewCardSizeReachesTheTable) {
    OptionsFixture f(1024, 768);
    GameState& g = f.g;
    table::CardTable t(g);
    ASSERT_EQ(t.faceSize, QSize(85, 116));
    const QPoint keyBefore = t.Fcardlabel[0]->pos();
    const table::ShownOptions before = table::shownOptions(g);
    {
        menus::Preferences w(g, nullptr);
        click(w.SizeOption[0]);  // EXTRA LARGE: the 1280 class's faces
        w.continueClicked();
    }
    table::applyChangedOptions(t, before);
    EXPECT_EQ(t.faceSize, QSize(106, 146));
    EXPECT_EQ(t.vcCard[1]->size(), QSize(106, 146));
    EXPECT_EQ(t.displayshape[0]->size(), QSize(106, 146));
    EXPECT_GT(t.Fcardlabel[0]->y(), keyBefore.y()) << "the card-key labels follow the taller cards";
    // The backs of the new size when the game resumes.
    table::createCardControls(t);
    EXPECT_EQ(t.vcBack[0]->size(), QSize(62, 72));
}

TEST(OptionEffects, ToolTipsGoAndComeBackDuringAGame) {
    OptionsFixture f;
    GameState& g = f.g;
    table::CardTable t(g);
    ASSERT_FALSE(t.vcCard[12]->toolTip().isEmpty());
    auto toggle = [&] {
        const table::ShownOptions before = table::shownOptions(g);
        menus::Preferences w(g, nullptr);
        click(w.ToolTipCheck);
        w.continueClicked();
        table::applyChangedOptions(t, before);
    };
    toggle();
    EXPECT_EQ(g.showToolTips, NO);
    for (int n = 1; n <= 52; ++n) EXPECT_TRUE(t.vcCard[n]->toolTip().isEmpty()) << n;
    for (QWidget* b : {static_cast<QWidget*>(t.reviewbutton), static_cast<QWidget*>(t.BackCommand3D),
                       static_cast<QWidget*>(t.StopCommand3D), static_cast<QWidget*>(t.ForwardCommand3D)})
        EXPECT_TRUE(b->toolTip().isEmpty()) << b->objectName().toStdString();
    toggle();
    EXPECT_EQ(g.showToolTips, YES);
    EXPECT_EQ(t.vcCard[cardNumberOf(12, HEARTS)]->toolTip(), "Queen of Hearts");
    EXPECT_EQ(t.reviewbutton->toolTip(), "Show the OPTIONS available, or press the right mouse button");
    EXPECT_EQ(t.BackCommand3D->toolTip(), "Reverse one trick");
}

TEST(OptionEffects, ANewCardOrderSortsSouthsHandInTheHandInProgress) {
    OptionsFixture f;
    GameState& g = f.g;
    ASSERT_FALSE(dealFromText(g, "N:AKQ2.J5.T83.9742 JT98.AK2.AK2.AK3 7654.Q43.QJ9.QJ8 3.T9876.7654.T65").has_value());
    g.handLayout = 1;  // low cards on the left
    sortHand(g, SOUTH);
    table::CardTable t(g);
    const int lowest = g.handRank[1][SOUTH];
    const table::ShownOptions before = table::shownOptions(g);
    {
        menus::CardOptions w(g, nullptr);
        click(w.OrderCheck);
        w.continueClicked();
    }
    table::applyChangedOptions(t, before);
    EXPECT_EQ(g.handLayout, 0);
    EXPECT_GT(g.handRank[1][SOUTH], g.handRank[2][SOUTH]) << "high cards now on the left";
    EXPECT_NE(g.handRank[1][SOUTH], lowest);
    EXPECT_FALSE(t.sortLeftToRight->isChecked());
}

TEST(OptionEffects, TheMainMenuHooksOpenEachWindowModallyAndTheTableFollows) {
    OptionsFixture f;
    GameState& g = f.g;
    table::QtFrontend fe;
    fe.g = &g;
    fe.table = new table::CardTable(g);
    menus::installOptionWindows(fe);
    ASSERT_TRUE(fe.openCardOptions && fe.openPreferences && fe.openTutorial);

    // The open window is found by its name and answered as a player would.
    auto answer = [](const char* name, std::function<void(QWidget*)> act) {
        QTimer::singleShot(0, [name, act] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == name && w->isVisible()) {
                    act(w);
                    click(w->findChild<QPushButton*>("continuebutton"));
                }
        });
    };
    int cleared = 0;
    fe.clearClipPlaying = [&cleared] { ++cleared; };
    answer("formbrgc", [](QWidget* w) { click(w->findChild<QCheckBox*>("ToolTipCheck")); });
    fe.openPreferences(nullptr);
    EXPECT_EQ(g.showToolTips, NO);
    EXPECT_EQ(cleared, 1) << "opening Preferences lets a new sample start at once";
    EXPECT_TRUE(fe.table->vcCard[1]->toolTip().isEmpty());

    answer("CardOptions", [](QWidget* w) { click(w->findChild<QRadioButton*>("AceOption1")); });
    fe.openCardOptions(nullptr);
    EXPECT_EQ(g.aceConvention, 1);

    answer("formbrgn", [](QWidget* w) { click(w->findChild<QCheckBox*>("AllHandsCheck")); });
    fe.openTutorial(nullptr);
    EXPECT_EQ(g.showAllHands, 1);
    delete fe.table;
}

TEST(OptionWindows, EverythingChosenIsFoundAgainAfterARestart) {
    OptionsFixture f;
    GameState& g = f.g;
    {
        menus::CardOptions w(g, nullptr);
        click(w.SystemOption[1]);
        click(w.HonourCheck[2]);
        click(w.TrumpOption[1]);
        click(w.ScoringOption[1]);
        w.continueClicked();
    }
    {
        menus::Tutorial w(g, nullptr);
        click(w.SkewCheck);
        click(w.HighCardsCheck);
        w.BiasScroll->setValue(-60);
        click(w.LogicCheck);
        w.continueClicked();
    }
    {
        menus::Preferences w(g, nullptr);
        w.TextureCombo->setCurrentIndex(12);
        w.namebox[0]->setText("Zed");
        click(w.BidOption[3]);
        click(w.SizeOption[2]);
        w.speedscrollbar->setValue(7);
        w.continueClicked();
    }
    const GameState r = f.readBack();
    EXPECT_EQ(setupLine(r), setupLine(g));
    EXPECT_EQ(r.biddingSystem, 1);
    EXPECT_EQ(r.honourOptions, 3);
    EXPECT_EQ(r.handLayout, 3);
    EXPECT_EQ(r.rubberScoring, 0);
    EXPECT_EQ(r.chicagoDealerVulnerable, 1);
    EXPECT_EQ(r.dealSkew, 1 | 4 | 8);
    EXPECT_EQ(r.skewBias, -60);
    EXPECT_EQ(r.alwaysShowBiddingLogic, 1);
    EXPECT_EQ(r.texture, 12);
    EXPECT_EQ(r.playerNames[1], "Zed");
    EXPECT_EQ(r.playOptions, 6);
    EXPECT_EQ(r.cardSize, 2);
    EXPECT_EQ(r.cardSpeed, 7);
}

TEST(OptionWindows, AFailingStepIsReportedWithTheRoutineAndLineAndTheWindowGoesOn) {
    OptionsFixture f;
    int after = 0;
    EXPECT_FALSE(menus::runStep(f.g, "formbrgn_load", 10, [] { throw std::runtime_error("Invalid property value"); }));
    EXPECT_TRUE(menus::runStep(f.g, "formbrgn_load", 20, [&] { ++after; }));
    ASSERT_EQ(f.asked.size(), 1u);
    EXPECT_EQ(f.asked[0].text, "error 51 (Invalid property value) at line 10 of formbrgn_load");
    EXPECT_EQ(f.asked[0].title, "Nobody's Perfect");
    EXPECT_EQ(f.asked[0].icon, Icon::Error);
    EXPECT_EQ(after, 1);
    // The program's own end is not an error of the window.
    EXPECT_THROW(menus::runStep(f.g, "formbrgc_load", 30, [] { throw game::EndProgram{}; }), game::EndProgram);
}

// ---------------------------------------------------------------- layout

namespace {

// Every control that shows text has the room its text needs, lies inside its parent, and no two
// frames of a window overlap; the window fits the screen.
void expectRoomForEverything(QWidget* window, int w, int h) {
    window->show();
    QCoreApplication::processEvents();
    const std::string where = window->objectName().toStdString() + " " + std::to_string(w) + "x" + std::to_string(h);
    EXPECT_LE(window->width(), w) << where;
    EXPECT_LE(window->height(), h) << where;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisible() || c->parentWidget() == nullptr) continue;
        if (qobject_cast<QComboBox*>(c->parentWidget()) || c->inherits("QComboBoxPrivateContainer")) continue;
        const std::string name = where + " " + c->objectName().toStdString() + " " + c->metaObject()->className();
        EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry())) << name << " leaves its parent";
        auto* label = qobject_cast<QLabel*>(c);
        const bool text = label || qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) ||
                          qobject_cast<QLineEdit*>(c);
        if (!text) continue;
        if (label && label->wordWrap()) {
            EXPECT_GE(c->height(), label->heightForWidth(c->width())) << name << " " << label->text().toStdString();
            continue;
        }
        const QSize need = c->sizeHint();
        EXPECT_GE(c->width(), need.width()) << name << " clipped across";
        EXPECT_GE(c->height(), c->minimumSizeHint().height()) << name << " clipped down";
    }
    const QList<QFrame*> frames = window->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < frames.size(); ++i)
        for (int j = i + 1; j < frames.size(); ++j)
            EXPECT_FALSE(frames[i]->geometry().intersects(frames[j]->geometry()))
                << where << " " << frames[i]->objectName().toStdString() << " overlaps "
                << frames[j]->objectName().toStdString();
    auto* ok = window->findChild<QPushButton*>("continuebutton");
    ASSERT_NE(ok, nullptr);
    for (QFrame* frame : frames)
        EXPECT_FALSE(frame->geometry().intersects(ok->geometry())) << where << " Continue on " << frame->objectName().toStdString();
    window->hide();
}

}  // namespace

class OptionWindowLayout : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(OptionWindowLayout, CaptionsHaveRoomAndControlsDoNotOverlap) {
    const auto [w, h] = GetParam();
    OptionsFixture f(w, h);
    {
        menus::CardOptions window(f.g, nullptr);
        expectRoomForEverything(&window, w, h);
    }
    {
        menus::Tutorial window(f.g, nullptr);
        expectRoomForEverything(&window, w, h);
    }
    {
        menus::Preferences window(f.g, nullptr);
        expectRoomForEverything(&window, w, h);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, OptionWindowLayout,
                         ::testing::Values(std::pair{640, 480}, std::pair{1024, 768}, std::pair{1366, 768},
                                           std::pair{1600, 1200}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

TEST(OptionWindowLayout, CardOptionsAndTutorialAreCentredExceptOnTheSmallestScreen) {
    OptionsFixture big(1600, 1200);
    menus::CardOptions centred(big.g, nullptr);
    EXPECT_NEAR(centred.x() + centred.width() / 2, 800, 1);
    EXPECT_NEAR(centred.y() + centred.height() / 2, 600, 1);
    menus::Tutorial forced(big.g, nullptr, true);
    EXPECT_EQ(forced.pos(), QPoint(0, 0));
    OptionsFixture small(640, 480);
    menus::CardOptions corner(small.g, nullptr);
    EXPECT_EQ(corner.pos(), QPoint(0, 0));
}
