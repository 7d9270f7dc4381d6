#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSource;
class AudioListener;

// Owns the backend and the list of playing sources. Init picks OpenAL when a device is wanted
// and opens, otherwise the null backend (logged once); without Init the null backend is used.
class AudioSystem {
public:
    static void Init(bool wantDevice);
    static void Use(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& backend();
    static void Shutdown();
    // Once per frame: listener pose, playing sources' parameters, finished sounds.
    static void Update(float unscaledDt);
    // Page hidden, app paused.
    static void Pause(bool paused);

    static void Started(AudioSource& source);
    static void Ended(AudioSource& source);
    static void SetListener(AudioListener* listener);
    static AudioListener* listener();
    static size_t PlayingCount();
};

}  // namespace engine
