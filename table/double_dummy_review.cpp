#include "table/double_dummy_review.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include "analysis/played_hand.h"
#include "core/encodings.h"
#include "core/trick_rules.h"
#include "play/play_driver.h"

namespace table {

namespace {

const char* SEAT_NAMES[] = {"", "West", "North", "East", "South"};

QString cardLabel(int rank, int suit) {
    static const char* RANKS[] = {"", "", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    static const char* SUITS[] = {"", "\u2663", "\u2666", "\u2665", "\u2660"};
    if (rank < 2 || rank > 14 || suit < 1 || suit > 4) return QStringLiteral("?");
    return QString::fromUtf8(RANKS[rank]) + QString::fromUtf8(SUITS[suit]);
}

QString strainLabel(int strain) {
    return strain == core::NOTRUMPS ? QStringLiteral("NT") : cardLabel(2, strain).mid(1);
}

// An engine explanation's short lines read as one sentence.
std::string asSentence(const std::string& lines) {
    std::string out;
    for (char c : lines) {
        const bool gap = c == '\r' || c == '\n' || c == ' ';
        if (gap) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The card the rules would play for the seat now, and why, worked out on a scratch copy of the
// record so that the game's own plans and random numbers stay as they are.
std::string rulesAdvice(const core::GameState& g, int seat, int playedCard) {
    core::GameState scratch = g;
    scratch.frontend = core::Frontend{};
    int position = 1;
    for (int s = 1; s <= 4; ++s)
        if (g.trickRank[g.trickNumber][s] != 0) ++position;
    const play::Turn t = play::turnOf(g, seat, position);
    const int slot = play::chooseCard(scratch, t);
    if (slot < 1 || slot > 13) return "";
    const int card = core::cardNumberOf(scratch.handRank[slot][seat], scratch.handSuit[slot][seat]);
    const std::string why = asSentence(scratch.explanation);
    if (card == playedCard) return "The rules' card too: " + why;
    const QString label = cardLabel(scratch.handRank[slot][seat], scratch.handSuit[slot][seat]);
    return "The rules would play " + label.toStdString() + ": " + why;
}

// Keeps what was said of the card about to leave the seat's slot.
void keepSentence(const core::GameState& g, CardSentences& s, int seat, int slot) {
    if (seat < 1 || seat > 4 || slot < 1 || slot > 13 || g.handRank[slot][seat] == 0) return;
    const int card = core::cardNumberOf(g.handRank[slot][seat], g.handSuit[slot][seat]);
    const bool user = core::userPlaysSeat(g, seat);
    s.byUser[card] = user;
    s.text[card] = user ? rulesAdvice(g, seat, card) : asSentence(g.explanation);
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment align = Qt::AlignCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

}  // namespace

DoubleDummyReview::DoubleDummyReview(core::GameState& g, QWidget* table, const CardSentences& sentences)
    : QDialog(table), g_(g), hand_(analysis::copyOfHand(g)), sentences_(sentences) {
    setObjectName(QStringLiteral("formDoubleDummy"));
    setWindowTitle(QStringLiteral("Double Dummy"));
    auto* layout = new QVBoxLayout(this);

    status_ = new QLabel(QStringLiteral("analysing\u2026"), this);
    status_->setObjectName(QStringLiteral("ddStatus"));
    status_->setWordWrap(true);
    layout->addWidget(status_);

    table_ = new QTableWidget(4, 5, this);
    table_->setObjectName(QStringLiteral("ddTable"));
    QStringList strains, seats;
    for (int strain = 1; strain <= 5; ++strain) strains << strainLabel(strain);
    for (int seat : {core::NORTH, core::EAST, core::SOUTH, core::WEST}) seats << QString::fromLatin1(SEAT_NAMES[seat]);
    table_->setHorizontalHeaderLabels(strains);
    table_->setVerticalHeaderLabels(seats);
    table_->setToolTip(QStringLiteral("Tricks each player would take as declarer in each strain, all hands open"));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() * 6);
    layout->addWidget(table_);

    par_ = new QLabel(this);
    par_->setObjectName(QStringLiteral("ddPar"));
    par_->setWordWrap(true);
    layout->addWidget(par_);

    play_ = new QTableWidget(0, 6, this);
    play_->setObjectName(QStringLiteral("ddPlay"));
    play_->setHorizontalHeaderLabels({QStringLiteral("Trick"), QStringLiteral("Player"), QStringLiteral("Card"),
                                      QStringLiteral("Tricks"), QStringLiteral("Cost"), QStringLiteral("Why")});
    play_->horizontalHeaderItem(3)->setToolTip(QStringLiteral("Declarer's tricks, double dummy, once the card is played"));
    play_->horizontalHeaderItem(4)->setToolTip(QStringLiteral("Tricks the card cost the side that played it"));
    play_->verticalHeader()->hide();
    play_->horizontalHeader()->setStretchLastSection(true);
    play_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    play_->setSelectionMode(QAbstractItemView::NoSelection);
    play_->setWordWrap(true);
    layout->addWidget(play_, 1);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("ddSummary"));
    layout->addWidget(summary_);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ddOK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);

    const QSize area = table ? table->size() : QSize(800, 600);
    resize(std::max(480, area.width() * 3 / 4), std::max(400, area.height() * 9 / 10));
}

DoubleDummyReview::~DoubleDummyReview() {
    // A solve cannot be stopped: the window waits for the worker rather than leave it running.
    if (worker_) worker_->wait();
}

void DoubleDummyReview::start() {
    if (worker_) return;
    result_ = std::make_shared<analysis::HandAnalysis>();
    worker_ = QThread::create([hand = hand_, result = result_] { *result = analysis::analyseHand(hand); });
    worker_->setParent(this);
    connect(worker_, &QThread::finished, this, [this] { showVerdict(*result_); });
    worker_->start();
}

void DoubleDummyReview::showVerdict(const analysis::HandAnalysis& a) {
    ready_ = true;
    if (!a.fault.empty()) {
        status_->setText(QString::fromStdString("The analysis failed: " + a.fault));
        return;
    }
    int row = 0;
    for (int seat : {core::NORTH, core::EAST, core::SOUTH, core::WEST}) {
        for (int strain = 1; strain <= 5; ++strain)
            table_->setItem(row, strain - 1, cell(QString::number(a.table[seat][strain])));
        ++row;
    }
    QStringList contracts;
    for (const std::string& c : a.par.contracts) contracts << QString::fromStdString(c);
    par_->setText(QStringLiteral("Par for North-South at duplicate scoring: %1 (%2)")
                      .arg(a.par.ns > 0 ? QStringLiteral("+%1").arg(a.par.ns) : QString::number(a.par.ns))
                      .arg(contracts.join(QStringLiteral(", "))));

    const analysis::PlayVerdict& v = a.play;
    if (hand_.declarer == 0 || v.cards.empty()) {
        status_->setText(QStringLiteral("The hand was passed out."));
        return;
    }
    status_->setText(QStringLiteral("%1 by %2 took %3 tricks; double dummy, %4 from the opening lead.")
                         .arg(QString::fromStdString(std::to_string(core::levelOf(g_.contractBid))) +
                              strainLabel(hand_.trumps))
                         .arg(QString::fromLatin1(SEAT_NAMES[hand_.declarer]))
                         .arg(v.cards.back().tricks)
                         .arg(v.tricksAtStart));
    play_->setRowCount(static_cast<int>(v.cards.size()));
    const QColor costly(0xC0, 0x00, 0x00), costlyRow(0xFF, 0xDD, 0xDD);
    for (int i = 0; i < static_cast<int>(v.cards.size()); ++i) {
        const analysis::CardVerdict& c = v.cards[static_cast<std::size_t>(i)];
        const int number = core::cardNumberOf(c.card.rank, c.card.suit);
        const bool user = sentences_.byUser.count(number) && sentences_.byUser.at(number);
        const auto said = sentences_.text.find(number);
        QString player = QString::fromLatin1(SEAT_NAMES[c.seat]);
        if (user) player += QStringLiteral(" (you)");
        const QList<QTableWidgetItem*> items = {
            cell(i % 4 == 0 ? QString::number(i / 4 + 1) : QString()),
            cell(player, Qt::AlignLeft),
            cell(cardLabel(c.card.rank, c.card.suit)),
            cell(QString::number(c.tricks)),
            cell(c.cost > 0 ? QStringLiteral("\u2212%1").arg(c.cost) : QStringLiteral("0")),
            cell(said != sentences_.text.end() ? QString::fromStdString(said->second) : QString(), Qt::AlignLeft)};
        for (int col = 0; col < items.size(); ++col) {
            QTableWidgetItem* item = items[col];
            if (c.cost > 0) {  // a costly card: its row stands out
                item->setBackground(costlyRow);
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            play_->setItem(i, col, item);
        }
        if (c.cost > 0) items[4]->setForeground(costly);
    }
    play_->resizeColumnsToContents();
    play_->horizontalHeader()->setStretchLastSection(true);
    auto tricks = [](int n) { return QString::number(n) + (n == 1 ? QStringLiteral(" trick") : QStringLiteral(" tricks")); };
    summary_->setText(QStringLiteral("declarer's side lost %1, the defence %2")
                          .arg(tricks(v.declarerSideLost))
                          .arg(v.defenceLost));
}

QAction* addDoubleDummyReview(core::GameState& g, QWidget* table, QMenu* menu) {
    auto sentences = std::make_shared<CardSentences>();
    core::Frontend& f = g.frontend;
    f.cardChosen = [&g, sentences, before = f.cardChosen](int seat, int slot) {
        if (before) before(seat, slot);
        keepSentence(g, *sentences, seat, slot);
    };
    f.dealDone = [sentences, before = f.dealDone] {
        if (before) before();
        *sentences = CardSentences{};
    };

    QAction* item = menu->addAction(QStringLiteral("Review DOUBLE DUMMY"));
    item->setObjectName(QStringLiteral("mnuDoubleDummy"));
    item->setEnabled(false);
    QObject::connect(menu, &QMenu::aboutToShow, item, [&g, item] { item->setEnabled(analysis::handPlayedOut(g)); });
    QObject::connect(item, &QAction::triggered, table, [&g, table, sentences] {
        if (!analysis::handPlayedOut(g)) return;
        DoubleDummyReview window(g, table, *sentences);
        window.start();
        window.exec();
    });
    return item;
}

}  // namespace table
