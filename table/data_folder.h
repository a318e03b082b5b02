// Where the program's data files are: beside the installed program, in the build tree, or in a
// folder moved along with the program.
#pragma once

#include <QString>

namespace table {

// The absolute data folder, ending in "/": the first of <program>/../share/dududu,
// <program>/../data, <program>/data that holds the default set-up file, else the build's own.
QString findDataFolder();

}  // namespace table
