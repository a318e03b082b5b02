#include "bidding/rules.h"

namespace bidding {

// No rules yet: the group makes no call.
int openerLaterRounds(GameState&, int) { return 0; }

}  // namespace bidding
