// The tests of the later positions' card families use the shared table position.
#pragma once

#include "position.h"

namespace followtest {
using playtest::Position;
}  // namespace followtest
