#include "bidding/rules.h"

namespace bidding {

// No rules yet: the group makes no call.
int competitiveRules(GameState&, int) { return 0; }

}  // namespace bidding
