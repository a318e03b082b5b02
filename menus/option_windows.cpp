#include "menus/option_windows.h"

#include "core/screen.h"
#include "menus/card_options.h"
#include "menus/preferences.h"
#include "menus/tutorial.h"
#include "table/option_effects.h"
#include "table/qt_frontend.h"

namespace menus {

namespace {

// Runs an option window, then brings the table (when there is one) in line with what changed.
template <typename Window>
void openOver(table::QtFrontend& f, Window window) {
    core::GameState& g = *f.g;
    const table::ShownOptions before = table::shownOptions(g);
    window(g);
    if (f.table) table::applyChangedOptions(*f.table, before);
}

}  // namespace

void installOptionWindows(table::QtFrontend& f) {
    table::QtFrontend* fp = &f;
    f.openCardOptions = [fp](QWidget* parent) {
        openOver(*fp, [&](core::GameState& g) { showCardOptions(g, parent, core::resolutionForced(fp->commandLine)); });
    };
    f.openTutorial = [fp](QWidget* parent) {
        openOver(*fp, [&](core::GameState& g) { showTutorial(g, parent, core::resolutionForced(fp->commandLine)); });
    };
    f.openPreferences = [fp](QWidget* parent) {
        openOver(*fp, [&](core::GameState& g) { showPreferences(g, parent, fp->clearClipPlaying); });
    };
}

}  // namespace menus
