#include "sound/mixer.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

// ALSA writes its complaints to the terminal; a machine without a sound card is no fault here.
void quiet(const char*, int, const char*, int, const char*, ...) {}

// The default card's mixer, opened for one read or one change, and the control that stands in for
// the speakers: "Master", else "PCM", else "Speaker", else the first with a playback volume.
struct Mixer {
    snd_mixer_t* handle = nullptr;
    snd_mixer_elem_t* control = nullptr;
    long minimum = 0, maximum = 0;

    Mixer() {
        snd_lib_error_set_handler(quiet);
        if (snd_mixer_open(&handle, 0) < 0) {
            handle = nullptr;
            return;
        }
        if (snd_mixer_attach(handle, "default") < 0 || snd_mixer_selem_register(handle, nullptr, nullptr) < 0 ||
            snd_mixer_load(handle) < 0)
            return;
        for (const char* name : {"Master", "PCM", "Speaker"}) {
            snd_mixer_selem_id_t* id = nullptr;
            snd_mixer_selem_id_alloca(&id);
            snd_mixer_selem_id_set_name(id, name);
            snd_mixer_elem_t* e = snd_mixer_find_selem(handle, id);
            if (e && snd_mixer_selem_has_playback_volume(e)) {
                control = e;
                break;
            }
        }
        for (snd_mixer_elem_t* e = snd_mixer_first_elem(handle); !control && e; e = snd_mixer_elem_next(e))
            if (snd_mixer_selem_is_active(e) && snd_mixer_selem_has_playback_volume(e)) control = e;
        if (control && (snd_mixer_selem_get_playback_volume_range(control, &minimum, &maximum) < 0 || maximum <= minimum))
            control = nullptr;
    }
    ~Mixer() {
        if (handle) snd_mixer_close(handle);
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
};

}  // namespace

int sliderOfVolume(long v, long minimum, long maximum) {
    if (maximum <= minimum) return -1;
    v = std::clamp(v, minimum, maximum);
    return static_cast<int>(std::lround(static_cast<double>(v - minimum) * 256.0 / static_cast<double>(maximum - minimum)));
}

long volumeOfSlider(int slider, long minimum, long maximum) {
    slider = std::clamp(slider, 0, 256);
    return minimum + static_cast<long>(static_cast<long long>(slider) * (maximum - minimum) / 256);
}

int readVolume() {
    Mixer m;
    if (!m.control) return -1;
    long v = 0;
    if (snd_mixer_selem_get_playback_volume(m.control, SND_MIXER_SCHN_FRONT_LEFT, &v) < 0) return -1;
    return sliderOfVolume(v, m.minimum, m.maximum);
}

void applyVolume(int level) {
    Mixer m;
    if (!m.control) return;
    snd_mixer_selem_set_playback_volume_all(m.control, volumeOfSlider(level, m.minimum, m.maximum));
}

}  // namespace sound
