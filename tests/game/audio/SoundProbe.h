#pragma once
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SFXPool.h"

// The game's sound pool with its authored catalogue, on a silent backend, in the current scene:
// which sounds an action starts is what is sounding right after it.
struct SoundProbe {
    SFXPool* pool = nullptr;

    SoundProbe() {
        engine::AudioSystem::Use(engine::MakeNullAudioBackend());
        engine::Assets::SetRoot(HORDE_ASSETS_DIR);
        const auto* authored = engine::Assets::Get<engine::Template>("templates/audio/sfx_pool.json");
        engine::SceneObject* made = authored ? engine::Instantiate(*authored) : nullptr;
        pool = made ? made->GetComponent<SFXPool>() : nullptr;
        if (!pool) ADD_FAILURE() << "the sound pool did not build";
    }
    ~SoundProbe() { engine::AudioSystem::Shutdown(); }

    size_t Sounding(SFXType type) const { return pool ? pool->SoundingOf(type) : 0; }
};
