#include "bidding/rules.h"

namespace bidding {

// No rules yet: the group makes no call.
int openingRules(GameState&, int) { return 0; }

}  // namespace bidding
