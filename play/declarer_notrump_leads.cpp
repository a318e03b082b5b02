#include "play/declarer_notrump_leads.h"

#include "play/rules.h"

namespace play {

void recordLongSuits(GameState&, int) {}

// No rules yet: the family makes no choice.
int declarerNotrumpLead(GameState&, const Turn&) { return 0; }

}  // namespace play
