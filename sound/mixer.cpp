// Until a system mixer is attached there is nothing to read or set.
#include "sound/mixer.h"

namespace sound {

int readVolume() { return -1; }

void applyVolume(int) {}

}  // namespace sound
