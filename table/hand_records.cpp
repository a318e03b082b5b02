#include "table/hand_records.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSaveFile>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/saved_game.h"

namespace table {

namespace {

// The explanations gathered for the record, kept on the table window.
class HandRecords : public QObject {
public:
    explicit HandRecords(QWidget* table) : QObject(table) { setObjectName(QStringLiteral("handRecords")); }
    core::HandNotes notes;
};

HandRecords* recordsOf(QWidget* table) {
    return table ? table->findChild<HandRecords*>(QStringLiteral("handRecords"), Qt::FindDirectChildrenOnly) : nullptr;
}

const char* TROUBLE = "them's the breaks";

QString seatName(int seat) {
    static const char* NAMES[] = {"", "West", "North", "East", "South"};
    return QString::fromLatin1(NAMES[seat >= 1 && seat <= 4 ? seat : 0]);
}

// One line of the choice between the games of a file.
QString gameLine(const core::HandRecord& r, int index) {
    QString line = QString("%1. Board %2, dealer %3").arg(index + 1).arg(QString::fromStdString(r.board)).arg(seatName(r.dealer));
    if (!r.contract.empty() && r.contract != "Pass" && r.declarer)
        line += QString(", %1 by %2").arg(QString::fromStdString(r.contract)).arg(seatName(r.declarer));
    return line;
}

void showBox(core::GameState& g, const QString& text, const char* title, core::Icon icon) {
    if (g.frontend.messageBox) g.frontend.messageBox(text.toStdString(), title, icon, core::Buttons::Ok);
}

}  // namespace

QString exportHandTo(const core::GameState& g, QWidget* table, const QString& path) {
    static const core::HandNotes none;
    HandRecords* records = recordsOf(table);
    const core::HandRecord r =
        core::handRecordOf(g, records ? records->notes : none, QDate::currentDate().toString("yyyy.MM.dd").toStdString());
    const bool lin = path.endsWith(QLatin1String(".lin"), Qt::CaseInsensitive);
    const std::string text = lin ? core::writeLin(r) : core::writePbn(r);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 || !file.commit())
        return QString("The hand could not be written to %1.").arg(QDir::toNativeSeparators(path));
    return {};
}

ImportResult importHandFrom(core::GameState& g, const QString& path, const GameChooser& choose) {
    constexpr qint64 MAX_BYTES = 16 << 20;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MAX_BYTES)
        return {false, QString("%1 is not a hand record that can be read.").arg(QDir::toNativeSeparators(path))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, QString("%1 could not be opened.").arg(QDir::toNativeSeparators(path))};
    const QByteArray bytes = file.read(MAX_BYTES);
    const core::PbnGames read = core::readPbn(bytes.toStdString());
    if (!read.error.empty()) return {false, QString::fromStdString(read.error)};

    int chosen = 0;
    if (read.games.size() > 1) {
        chosen = choose ? choose(read.games) : -1;
        if (chosen < 0 || chosen >= static_cast<int>(read.games.size())) return {false, {}};
    }
    const core::HandRecord& r = read.games[static_cast<std::size_t>(chosen)];

    // The deal goes to the loop the way a loaded game does: a record made on a copy of the game,
    // so the hand on the table stays as it is until the loop takes the request.
    core::GameState scratch = g;
    core::dealRecordInto(scratch, r);
    const auto record = core::savedGameRecord(scratch);
    if (!record) return {false, QStringLiteral("The deal of the hand record is incomplete.")};
    g.savedGameImage = *record;
    g.loadRequested = core::YES;
    g.abortRequested = 0;
    g.menuRequested = 0;
    if (g.frontend.writeBook) g.frontend.writeBook("clear");
    return {true, QString("Board %1 is dealt as recorded, dealer %2, and bid again from the first call, "
                          "under this game's own scoring and vulnerability.")
                      .arg(QString::fromStdString(r.board))
                      .arg(seatName(r.dealer))};
}

void installHandRecords(core::GameState& g, QWidget* table, QMenu* reviewMenu, QAction* arrangementStart) {
    auto* records = new HandRecords(table);
    core::attachHandNotes(g, records->notes);
    if (!reviewMenu) return;

    // After the hand commands when the menu has them, else before the arrangement items.
    QAction* before = arrangementStart;
    const QList<QAction*> items = reviewMenu->actions();
    for (qsizetype i = 0; i + 1 < items.size(); ++i)
        if (QString(items[i]->text()).remove(QLatin1Char('&')) == QLatin1String("Abort This Hand")) before = items[i + 1];

    auto* exportItem = new QAction(QStringLiteral("Export This Hand..."), reviewMenu);
    exportItem->setObjectName(QStringLiteral("mnuExportHand"));
    auto* importItem = new QAction(QStringLiteral("Import A Hand..."), reviewMenu);
    importItem->setObjectName(QStringLiteral("mnuImportHand"));
    reviewMenu->insertAction(before, exportItem);
    reviewMenu->insertAction(before, importItem);

    // A hand can be written once it has been dealt.
    QObject::connect(reviewMenu, &QMenu::aboutToShow, exportItem, [&g, exportItem] {
        exportItem->setEnabled(core::savedGameRecord(g).has_value());
    });
    QPointer<QWidget> owner(table);
    QObject::connect(exportItem, &QAction::triggered, table, [&g, owner] {
        const QString pbn = QStringLiteral("PBN hand records (*.pbn)"), lin = QStringLiteral("LIN hand records (*.lin)");
        QString filter = pbn;
        const QString path = QFileDialog::getSaveFileName(owner, QStringLiteral("Export This Hand"), QDir::homePath(),
                                                          pbn + ";;" + lin, &filter);
        if (path.isEmpty()) return;
        // A name without an extension takes the one of the chosen kind.
        QString target = path;
        if (QFileInfo(target).suffix().isEmpty()) target += filter == lin ? QStringLiteral(".lin") : QStringLiteral(".pbn");
        const QString fault = exportHandTo(g, owner, target);
        if (!fault.isEmpty()) showBox(g, fault, TROUBLE, core::Icon::Warning);
    });
    QObject::connect(importItem, &QAction::triggered, table, [&g, owner] {
        const QString path = QFileDialog::getOpenFileName(owner, QStringLiteral("Import A Hand"), QDir::homePath(),
                                                          QStringLiteral("PBN hand records (*.pbn);;All files (*)"));
        if (path.isEmpty()) return;
        const ImportResult result = importHandFrom(g, path, [owner](const std::vector<core::HandRecord>& games) {
            QStringList lines;
            for (std::size_t i = 0; i < games.size(); ++i) lines << gameLine(games[i], static_cast<int>(i));
            bool ok = false;
            const QString picked = QInputDialog::getItem(owner, QStringLiteral("Import A Hand"),
                                                         QStringLiteral("Which deal shall we play?"), lines, 0, false, &ok);
            return ok ? static_cast<int>(lines.indexOf(picked)) : -1;
        });
        if (result.message.isEmpty()) return;
        showBox(g, result.message, result.imported ? "Import A Hand" : TROUBLE,
                result.imported ? core::Icon::Information : core::Icon::Warning);
    });
}

}  // namespace table
