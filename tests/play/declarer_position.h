// The tests of the declaring side's leads and of ruffing and discarding call the table position Table.
#pragma once

#include "position.h"

namespace leadtest {
using Table = playtest::Position;
}  // namespace leadtest
