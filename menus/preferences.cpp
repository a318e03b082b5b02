#include "menus/preferences.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "core/setup_file.h"
#include "core/wait.h"
#include "menus/option_look.h"
#include "sound/mixer.h"
#include "table/card_table.h"
#include "table/masked_picture.h"

namespace menus {

const std::array<const char*, 63> TEXTURE_NAMES = {
    " --  no texture  -- ", "paper", "storm", "love", "pond", "grass", "blizzard", "pebbles", "night", "bat",
    "space", "sky", "wood", "marble", "mud", "stream", "blue poles", "electric", "japan", "jungle", "lava", "mars",
    "hope", "moon", "psycho", "vert", "raindeer", "page", "link", "cell", "pad", "worm", "tart", "shadow", "USA",
    "bench", "serge", "weave", "skin", "table", "wheat", "business", "snow", "straw", "matrix", "curtain", "mist",
    "dust", "sea", "beige", "ghost", "blind", "love", "pole", "christmas", "eye", "Oz", "pinyin", "table", "top",
    "garden", "panel", "wall"};

namespace {

constexpr double WIDTH = 9540, HEIGHT = 6840;
constexpr double LEFT = 240, RIGHT = 4800, COLUMN = 4380;
constexpr int TILE_W = 120, TILE_H = 100;

const char* const SOUNDS[] = {" --  no sound-- ", "Part Sound", "Wren", "Alder", "Tam", "All 3 Players"};

template <typename W>
W* choice(const core::GameState& g, W* w, const QString& name, const QString& tip = {}, double points = 8.25) {
    named(w, name, tip);
    w->setFont(designFont(g, points));
    greyChoice(w);
    return w;
}

std::int32_t colourSetting(QColor c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

}  // namespace

std::string storedName(const QString& typed, int player) {
    // The set-up file separates its fields by commas, so a name must hold none.
    QString name = typed.left(10);
    name.remove(QLatin1Char(','));
    name = name.trimmed();
    if (name.isEmpty()) return std::to_string(player);
    return name.toStdString();
}

Preferences::Preferences(core::GameState& g, QWidget* parent) : QDialog(parent), g_(g) {
    setObjectName("formbrgc");
    setWindowTitle("Preferences");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(designFont(g, 8.25));
    setAttribute(Qt::WA_OpaquePaintEvent);
    sheet_ = QImage(QString::fromStdString(g.appFolder + "5.crd"));

    Group sound = makeGroup(g, this, "soundFrame", LEFT, 50, COLUMN, 1560);
    sound.rows->addWidget(caption(g, "Choose the SOUND effects"));
    ComboSound = choice(g, new QComboBox, "ComboSound", "Pick sound option you want");
    for (const char* s : SOUNDS) ComboSound->addItem(QString::fromLatin1(s));
    sound.rows->addWidget(ComboSound);
    sound.rows->addWidget(caption(g, "Set the sound VOLUME"));
    volumescrollbar = slider(g, "volumescrollbar", 0, 256, 50);
    volumescrollbar->setSingleStep(10);
    volumescrollbar->setValue(255);
    sound.rows->addWidget(volumescrollbar);

    Group colour = makeGroup(g, this, "colourFrame", LEFT, 1680, COLUMN, 2300);
    colour.rows->addWidget(caption(g, "The card table COLOR"));
    static const char* const COLOURS[] = {"Red", "Green", "Blue"};
    for (int i = 0; i < 3; ++i) {
        QHBoxLayout* row = sideBySide(colour.rows);
        QLabel* l = caption(g, QString::fromLatin1(COLOURS[i]));
        l->setMinimumWidth(QFontMetrics(l->font()).horizontalAdvance(QStringLiteral("Green  ")));
        row->addWidget(l);
        hsb[i] = slider(g, QString("hsb%1").arg(i), 0, 255, 35);
        row->addWidget(hsb[i], 1);
        connect(hsb[i], &QScrollBar::valueChanged, this, [this, i](int v) { colourMoved(i, v); });
    }
    TextureCombo = choice(g, new QComboBox, "TextureCombo", "Pick the background pattern that you like");
    for (const char* t : TEXTURE_NAMES) TextureCombo->addItem(QString::fromLatin1(t));
    TextureCombo->setMaxVisibleItems(16);
    colour.rows->addWidget(TextureCombo);

    Group names = makeGroup(g, this, "namesFrame", LEFT, 4080, COLUMN, 1700);
    names.rows->addWidget(caption(g, "Name the other PLAYERS"));
    static const char* const NAME_TIPS[] = {"", "Enter the name of your partner",
                                            "Enter the name of the second opposition player"};
    for (int i = 0; i < 3; ++i) {
        QHBoxLayout* row = sideBySide(names.rows);
        row->addWidget(caption(g, QString("Player %1").arg(i + 1)));
        namebox[i] = named(new QLineEdit, QString("namebox%1").arg(i), QString::fromLatin1(NAME_TIPS[i]));
        namebox[i]->setFont(designFont(g, 8.25));
        namebox[i]->setMaxLength(10);
        whiteBox(namebox[i]);
        row->addWidget(namebox[i], 1);
    }

    Group tips = makeGroup(g, this, "tipsFrame", LEFT, 5880, COLUMN, 840);
    ToolTipCheck = choice(g, new QCheckBox("Show Tool Tips"), "ToolTipCheck", "Tick here to see these fantastic tool tips");
    ScoreCardCheck = choice(g, new QCheckBox("Show Score Card after hand"), "ScoreCardCheck",
                            "Check this option to see the Score Card after every hand (you may find it slows the game a bit)");
    tips.rows->addWidget(ToolTipCheck);
    tips.rows->addWidget(ScoreCardCheck);

    auto sliderGroup = [&](const char* frame, double top, double height, const char* text, const char* sliderName,
                           const char* valueName, const char* tip, QScrollBar*& bar, QLabel*& value) {
        Group group = makeGroup(g, this, frame, RIGHT, top, COLUMN, height);
        group.rows->addWidget(caption(g, QString::fromLatin1(text)));
        QHBoxLayout* row = sideBySide(group.rows);
        bar = slider(g, sliderName, 0, 20, 5);
        row->addWidget(bar, 1);
        value = valueBox(g, valueName);
        value->setToolTip(QString::fromLatin1(tip));
        row->addWidget(value);
        connect(bar, &QScrollBar::valueChanged, value, [value](int v) { value->setText(QString::number(v)); });
    };
    sliderGroup("timeFrame", 50, 1030, "The TIME that cards are displayed", "Timescrollbar", "TimeValue",
                "The larger the number, the longer the cards will be displayed", Timescrollbar, TimeValue);
    sliderGroup("speedFrame", 1180, 1040, "The SPEED of the cards' movement", "speedscrollbar", "SpeedValue",
                "The larger the number, the faster the cards will move", speedscrollbar, SpeedValue);

    Group bidding = makeGroup(g, this, "biddingFrame", RIGHT, 2320, COLUMN, 1440);
    static const char* const STYLES[] = {"standard bid buttons", "red bid buttons", "blackboard for bidding",
                                         "drop down list for bidding"};
    auto* styles = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        BidOption[i] = choice(g, new QRadioButton(QString::fromLatin1(STYLES[i])), QString("BidOption%1").arg(i),
                              "Choose the option for the way that you want to make bids the way you want");
        styles->addButton(BidOption[i], i);
        bidding.rows->addWidget(BidOption[i]);
    }

    Group size = makeGroup(g, this, "sizeFrame", RIGHT, 3820, COLUMN, 1520);
    size.rows->addWidget(caption(g, "You can change the size of the cards to\nExtra Large, or Extra Small"));
    static const char* const SIZES[] = {"EXTRA LARGE", "standard size", "extra small"};
    static const double SIZE_POINTS[] = {9, 8.25, 6};
    auto* sizes = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        SizeOption[i] =
            choice(g, new QRadioButton(QString::fromLatin1(SIZES[i])), QString("SizeOption%1").arg(i), {}, SIZE_POINTS[i]);
        sizes->addButton(SizeOption[i], i);
        size.rows->addWidget(SizeOption[i]);
    }

    Group reset = makeGroup(g, this, "resetFrame", RIGHT, 5440, COLUMN, 960);
    QLabel* resetCaption = caption(g, "Re-set the number of wins each team has made to zero?");
    resetCaption->setWordWrap(true);
    QHBoxLayout* resetRow = sideBySide(reset.rows);
    resetRow->addWidget(resetCaption, 1);
    ResetButton = named(new QPushButton("&Re-set"), "ResetButton", "Re-start the scoring at zero games apiece");
    ResetButton->setFont(designFont(g, 8.25));
    greyChoice(ResetButton);
    ResetButton->setAutoDefault(false);
    resetRow->addWidget(ResetButton);
    connect(ResetButton, &QPushButton::clicked, this, [this] { resetWins(); });

    QAbstractButton* ok = continueButton(g, this, RIGHT + COLUMN - 1335, 6460);
    ok->setToolTip("Beam me up, Scottie");
    connect(ok, &QAbstractButton::clicked, this, [this] { continueClicked(); });

    connect(TextureCombo, &QComboBox::currentIndexChanged, this, [this](int i) { textureChosen(i); });
    connect(ComboSound, &QComboBox::currentIndexChanged, this, [this](int i) { soundChosen(i); });

    finishWindow(g, this, WIDTH, HEIGHT);
    move(0, 0);
    load();
}

void Preferences::load() {
    core::GameState& g = g_;
    loading_ = true;
    runStep(g, "formbrgc_load", 10, [&] {
        Timescrollbar->setValue(static_cast<int>(std::lround(g.playDelay * 4)));
        speedscrollbar->setValue(g.cardSpeed);
        TimeValue->setText(QString::number(Timescrollbar->value()));
        SpeedValue->setText(QString::number(speedscrollbar->value()));
    });
    runStep(g, "formbrgc_load", 20, [&] {
        if (g.soundChoice == 0) return;
        const int volume = sound::readVolume();
        if (volume >= 0) volumescrollbar->setValue(volume);
    });
    runStep(g, "formbrgc_load", 30, [&] {
        colour_ = table::tableColourOf(g.tableColour);
        hsb[0]->setValue(colour_.red());
        hsb[1]->setValue(colour_.green());
        hsb[2]->setValue(colour_.blue());
    });
    runStep(g, "formbrgc_load", 40, [&] {
        for (int i = 0; i < 3; ++i) namebox[i]->setText(QString::fromStdString(g.playerNames[i + 1]));
        BidOption[std::clamp((g.playOptions & 14) / 2, 0, 3)]->setChecked(true);
        SizeOption[std::clamp<int>(g.cardSize, 0, 2)]->setChecked(true);
        ToolTipCheck->setChecked(g.showToolTips != 0);
        ScoreCardCheck->setChecked(g.showScoreCard != 0);
    });
    runStep(g, "formbrgc_load", 60, [&] {
        // The list's own signal paints the preview; choosing the sound here plays nothing.
        TextureCombo->setCurrentIndex(-1);
        TextureCombo->setCurrentIndex(std::clamp<int>(g.texture, 0, 62));
        ComboSound->setCurrentIndex(std::clamp<int>(g.soundChoice, 0, 5));
        previousSound_ = ComboSound->currentIndex();
    });
    loading_ = false;
}

void Preferences::colourMoved(int index, int value) {
    if (loading_) return;
    if (TextureCombo->currentIndex() > 0) {
        // Under a texture the colour cannot be seen: the slider goes back to the colour it shows.
        const int shown[] = {colour_.red(), colour_.green(), colour_.blue()};
        if (value == shown[index]) return;
        // The message takes the mouse away from the slider: it lets go first, or its arrow would
        // keep stepping (and asking) while the message is up.
        QScrollBar* bar = hsb[index];
        const QPointF inside(1, 1);
        QMouseEvent release(QEvent::MouseButtonRelease, inside, bar->mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &release);
        {
            const QSignalBlocker quiet(bar);
            bar->setValue(shown[index]);
        }
        core::messageBox(g_,
                         "To see the new back ground colour, you have to remove the texture you have chosen for the "
                         "background.",
                         "Choose 'no texture' from the list just below the scroll bars", core::Icon::Information);
        return;
    }
    colour_ = QColor(hsb[0]->value(), hsb[1]->value(), hsb[2]->value());
    update();
}

void Preferences::textureChosen(int index) {
    if (index <= 0) {
        tile_ = QImage();
        colour_ = QColor(hsb[0]->value(), hsb[1]->value(), hsb[2]->value());
    } else {
        tile_ = table::clipPicture(sheet_, QRect((index - 1) * TILE_W, 0, TILE_W, TILE_H));
    }
    update();
}

void Preferences::soundChosen(int index) {
    if (loading_) return;
    core::GameState& g = g_;
    // Sound turned on with the slider still at its starting place: it shows the system's volume.
    if (previousSound_ == 0 && index != 0 && volumescrollbar->value() == 255) {
        const int volume = sound::readVolume();
        if (volume >= 0) volumescrollbar->setValue(volume);
    }
    previousSound_ = index;
    if (index >= 2 && index <= 5) {
        g.soundChoice = static_cast<core::i16>(index);
        if (g.frontend.playClip) g.frontend.playClip(20, index - 1);
    }
}

void Preferences::resetWins() {
    core::GameState& g = g_;
    if (core::messageBox(g, "Re-set scores to zero ?", "scores re-set", core::Icon::Question,
                         core::Buttons::OkCancel) != core::Answer::Ok)
        return;
    g.teamWins[1] = g.teamWins[2] = 0;
    g.spareTotals[1] = g.spareTotals[2] = 0;
    core::saveFile(g);
}

void Preferences::continueClicked() {
    if (stored_) return;
    stored_ = true;
    core::GameState& g = g_;
    const char* const routine = "formbrgc_continuebutton";
    runStep(g, routine, 10, [&] {
        g.playDelay = Timescrollbar->value() / 4.0;
        g.cardSpeed = static_cast<core::i16>(speedscrollbar->value());
    });
    runStep(g, routine, 20, [&] {
        g.soundChoice = static_cast<core::i16>(ComboSound->currentIndex());
        if (g.soundChoice != 0) sound::applyVolume(volumescrollbar->value());
    });
    runStep(g, routine, 30, [&] {
        g.tableColour = colourSetting(colour_);
        g.texture = static_cast<core::i16>(std::max(0, TextureCombo->currentIndex()));
        g.showScoreCard = ScoreCardCheck->isChecked() ? core::YES : core::NO;
    });
    runStep(g, routine, 40, [&] {
        int style = 0;
        for (int i = 0; i < 4; ++i)
            if (BidOption[i]->isChecked()) style = i;
        g.playOptions = static_cast<core::i16>((g.playOptions & 1) | (2 * style));
    });
    runStep(g, routine, 50, [&] {
        for (int i = 0; i < 3; ++i)
            if (SizeOption[i]->isChecked() && i != g.cardSize) g.cardSize = static_cast<core::i16>(i);
    });
    runStep(g, routine, 60, [&] { g.showToolTips = ToolTipCheck->isChecked() ? core::YES : core::NO; });
    runStep(g, routine, 70, [&] {
        for (int i = 0; i < 3; ++i) g.playerNames[i + 1] = storedName(namebox[i]->text(), i + 1);
    });
    core::saveFile(g);
    accept();
}

void Preferences::reject() { continueClicked(); }

void Preferences::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (tile_.isNull()) {
        p.fillRect(rect(), colour_);
        return;
    }
    // The tile in rows from the top left corner, as on the table.
    for (int y = 0; y < height(); y += tile_.height())
        for (int x = 0; x < width(); x += tile_.width()) p.drawImage(x, y, tile_);
}

void Preferences::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (onActivate) onActivate();
}

void showPreferences(core::GameState& g, QWidget* parent, std::function<void()> onActivate) {
    Preferences window(g, parent);
    window.onActivate = std::move(onActivate);
    window.exec();
}

}  // namespace menus
