// The system's playback volume, on the scale of the Preferences slider (0 silent .. 256 loudest).
#pragma once

namespace sound {

// The current playback volume, 0..256; -1 when no mixer can be read.
int readVolume();

// Sets the playback volume, 0..256 (clamped); a mixer that cannot be set is left as it is.
void applyVolume(int level);

}  // namespace sound
