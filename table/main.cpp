// The game with its windows.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <string>
#include <vector>

#include "core/screen.h"
#include "game/game_loop.h"
#include "menus/main_menu.h"
#include "menus/option_windows.h"
#include "table/card_table.h"
#include "table/data_folder.h"
#include "table/qt_frontend.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    core::GameState g;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);

    g.appFolder = table::findDataFolder().toStdString();
    if (core::commandLineText(arguments).find("/RESTARTED") != std::string::npos) g.restarted = core::YES;

    table::QtFrontend frontend;
    table::installQtFrontend(g, frontend, arguments);
    menus::installMainMenu(g, frontend);
    menus::setBusyPointer(true);  // until the main menu is up
    menus::installOptionWindows(frontend);
    const int code = game::runGame(g, arguments);
    delete frontend.table;
    return code;
}
