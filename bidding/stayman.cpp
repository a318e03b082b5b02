#include "bidding/rules.h"

namespace bidding {

// No rules yet: the group makes no call.
int staymanRules(GameState&, int, int) { return 0; }

}  // namespace bidding
