// Hand records on the table: the two review items, export to PBN and LIN, import of a chosen game.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QWidget>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/saved_game.h"
#include "table/hand_records.h"

using namespace core;

namespace {

const std::string DEAL_A = "N:AKQ2.J5.T83.9742 JT9.AKQ.AKQ.AKQJ 876.T9876.J9.T86 543.432.76542.53";
const std::string DEAL_B = "N:K5432.Q32.J2.K32 QJ.KJ9.KQT9.QJ97 AT.AT54.A843.AT5 9876.876.765.864";

struct RecordsTable {
    GameState g;
    QWidget window;
    QMenu* menu = nullptr;
    QAction* arrangement = nullptr;
    std::vector<std::string> book;

    RecordsTable() {
        menu = new QMenu(&window);
        menu->addAction("Load A New Hand");
        menu->addAction("Abort This Hand");
        menu->addAction("Help");
        arrangement = menu->addSeparator();
        menu->addAction("Sort Cards Left to Right");
        g.frontend.writeBook = [this](const std::string& text) { book.push_back(text); };
        table::installHandRecords(g, &window, menu, arrangement);
    }
    QStringList captions() const {
        QStringList out;
        for (QAction* a : menu->actions()) out << a->text();
        return out;
    }
};

void writeFile(const QString& path, const std::string& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
}

}  // namespace

TEST(HandRecordItems, StandAfterTheHandCommands) {
    RecordsTable t;
    const QStringList c = t.captions();
    ASSERT_EQ(c.indexOf("Export This Hand..."), c.indexOf("Abort This Hand") + 1) << c.join("|").toStdString();
    EXPECT_EQ(c.indexOf("Import A Hand..."), c.indexOf("Abort This Hand") + 2);
    EXPECT_NE(t.menu->findChild<QAction*>("mnuExportHand"), nullptr);
    EXPECT_NE(t.menu->findChild<QAction*>("mnuImportHand"), nullptr);
}

TEST(HandRecordItems, ExportWritesPbnOrLinByTheNamesExtension) {
    RecordsTable t;
    ASSERT_FALSE(dealFromText(t.g, DEAL_A));
    t.g.dealer = EAST;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(table::exportHandTo(t.g, &t.window, dir.filePath("a.pbn")), "");
    ASSERT_EQ(table::exportHandTo(t.g, &t.window, dir.filePath("a.LIN")), "");
    QFile pbn(dir.filePath("a.pbn")), lin(dir.filePath("a.LIN"));
    ASSERT_TRUE(pbn.open(QIODevice::ReadOnly));
    ASSERT_TRUE(lin.open(QIODevice::ReadOnly));
    const PbnGames back = readPbn(pbn.readAll().toStdString());
    ASSERT_EQ(back.error, "");
    EXPECT_EQ(dealText(back.games[0], NORTH), DEAL_A);
    EXPECT_EQ(back.games[0].dealer, EAST);
    EXPECT_TRUE(lin.readAll().startsWith("pn|"));
    // A folder that does not exist: the message, and nothing written.
    EXPECT_NE(table::exportHandTo(t.g, &t.window, dir.filePath("no/such/folder/a.pbn")), "");
}

TEST(HandRecordItems, ImportOfTheChosenGameWaitsAsTheNextLoadedHand) {
    RecordsTable t;
    ASSERT_FALSE(dealFromText(t.g, DEAL_A));
    t.g.dealer = NORTH;
    t.g.abortRequested = YES;
    QTemporaryDir dir;
    const QString path = dir.filePath("two.pbn");
    writeFile(path, "[Board \"1\"]\n[Dealer \"N\"]\n[Deal \"" + DEAL_A + "\"]\n\n[Board \"2\"]\n[Dealer \"W\"]\n[Deal \"" +
                        DEAL_B + "\"]\n");
    std::size_t offered = 0;
    const table::ImportResult r = table::importHandFrom(t.g, path, [&](const std::vector<HandRecord>& games) {
        offered = games.size();
        return 1;
    });
    EXPECT_TRUE(r.imported) << r.message.toStdString();
    EXPECT_EQ(offered, 2u);
    EXPECT_EQ(t.g.loadRequested, YES);
    EXPECT_EQ(t.g.abortRequested, 0);
    ASSERT_FALSE(t.book.empty());
    EXPECT_EQ(t.book.back(), "clear");
    // The hand on the table stays; the waiting record holds game 2 and its dealer.
    EXPECT_EQ(dealToText(t.g), DEAL_A);
    GameState loaded;
    loaded.savedGameImage = t.g.savedGameImage;
    ASSERT_EQ(loadGame(loaded), LoadResult::Loaded);
    EXPECT_EQ(dealToText(loaded), DEAL_B);
    EXPECT_EQ(loaded.dealer, WEST - 1);  // the auction moves the deal on to West before the first call
}

TEST(HandRecordItems, ABadFileOrACancelledChoiceChangesNothing) {
    RecordsTable t;
    QTemporaryDir dir;
    const QString bad = dir.filePath("bad.pbn"), two = dir.filePath("two.pbn");
    writeFile(bad, "[Dealer \"N\"]\n[Deal \"N:AKQ\"]\n");
    writeFile(two, "[Deal \"" + DEAL_A + "\"]\n\n[Deal \"" + DEAL_B + "\"]\n");
    struct Case {
        QString path;
        const char* message;  // a part of it; "" for none
    } cases[] = {{bad, "Game 1"}, {two, ""}, {dir.filePath("missing.pbn"), "missing.pbn"}, {dir.path(), "not a hand record"}};
    for (const Case& c : cases) {
        const table::ImportResult r = table::importHandFrom(t.g, c.path, [](const auto&) { return -1; });
        EXPECT_FALSE(r.imported);
        EXPECT_TRUE(r.message.contains(c.message)) << r.message.toStdString();
        EXPECT_EQ(t.g.loadRequested, 0);
        EXPECT_TRUE(t.g.savedGameImage.empty());
        EXPECT_TRUE(t.book.empty());
    }
}
