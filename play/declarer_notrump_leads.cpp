#include "play/rules.h"

namespace play {

// No rules yet: the family makes no choice.
int declarerNotrumpLead(GameState&, const Turn&) { return 0; }

}  // namespace play
