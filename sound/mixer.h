// The system's playback volume, on the scale of the Preferences slider (0 silent .. 256 loudest).
// It is the playback volume control of the default sound card's mixer (ALSA), which stands in for
// the speakers' volume; every failure of the mixer is ignored.
#pragma once

namespace sound {

// The current playback volume, 0..256; -1 when no mixer can be read.
int readVolume();

// Sets the playback volume, 0..256 (clamped); a mixer that cannot be set is left as it is.
void applyVolume(int level);

// The slider's scale against a control's bounds: a value v as a slider position (rounded), and a
// slider position as the control's value.
int sliderOfVolume(long v, long minimum, long maximum);
long volumeOfSlider(int slider, long minimum, long maximum);

}  // namespace sound
