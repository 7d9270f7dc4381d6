/*
 * Plays catalogue sounds on reusable emitters. Init fills a table by sound type and makes the free
 * emitters; Play takes one from the queue, sets it up and lists it as sounding. When the sound
 * ends or is stopped, the emitter's callback leads to Return, which takes it off the lists,
 * restores its neutral settings and queues it again. The static calls find the pool first and give
 * null when there is none.
 */
#include "audio/SFXPool.h"

#include <algorithm>
#include <string>

#include "engine/assets/Reflect.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/services/EventLog.h"

SFXPool* SFXPool::StaticInstance = nullptr;

namespace {
constexpr float kMaxPitch = 3.f;
constexpr float kFreeMaxDistance = 500.f;
constexpr const char* kFreeName = "Free SFX";
}  // namespace

SFXPool* SFXPool::Instance() {
    if (!StaticInstance && engine::Scene::HasCurrent()) StaticInstance = engine::Scene::Current().FindFirst<SFXPool>();
    return StaticInstance;
}

void SFXPool::Awake() {
    StaticInstance = this;
    StartRoutine(GeneratePool());
}

void SFXPool::OnDestroy() {
    if (StaticInstance == this) StaticInstance = nullptr;
}

engine::Routine SFXPool::GeneratePool() {
    Init();
    co_await engine::NextFrame{};
}

void SFXPool::Init() {
    if (!SFXData) return;
    for (const SFXDBEntry& entry : SFXData->Entries) {
        SFXType type;
        if (!ParseSFXType(entry.Name, type)) {
            engine::Log::Error("Error! Failed to parse " + entry.Name + "as SFXType !");
            return;
        }
        sfxInstances[size_t(type)] = SFXInstance{entry.AudioClip.get(), type, entry.Volume, entry.Pitch};
    }
    audioQueue.clear();
    if (!audioObjectTemplate) return;
    // At least four emitters are made whatever poolSize says; Play adds more one at a time when
    // the queue runs dry.
    for (int i = 0; i < std::max(4, poolSize); ++i) InstantiateAudioObject();
}

AudioObject* SFXPool::InstantiateAudioObject() {
    if (!audioObjectTemplate) return nullptr;
    return audioQueue.Make(*audioObjectTemplate, object(), kFreeName);
}

AudioObject* SFXPool::PlaySFX(SFXType sfxType, bool loopedSound) {
    SFXPool* pool = Instance();
    return pool ? pool->Play(sfxType, loopedSound) : nullptr;
}

AudioObject* SFXPool::Play(SFXType type, bool loop) {
    // Makes sure of a free emitter before anything is stopped, so the Take below cannot meet an
    // empty queue.
    if (audioQueue.empty() && !InstantiateAudioObject()) return nullptr;
    const size_t t = size_t(type);
    if (t >= kTypes || !sfxInstances[t] || !sfxInstances[t]->Clip) {
        engine::Log::Info(std::string("AudioPlayer : PlaySound : Failed : ") + SFXTypeName(type));
        return nullptr;
    }
    const SFXInstance& instance = *sfxInstances[t];
    auto& sounding = audioObjectsData[t];
    // Stop runs the callback at once, and Return removes the oldest emitter from this very list
    // before the next line. With a limit of 6, the seventh overlapping play ends the first.
    if (int(sounding.size()) >= maxSoundsPlaying) sounding.front()->Stop();

    AudioObject* audio = audioQueue.Take();
    audio->OnPlayFinished = [](AudioObject& a) { ReturnAudioObject(a); };

    // Each overlapping play goes one step above the last: with a step of 0.1 the pitches are 1,
    // 1.1, 1.2 and so on, up to 3. Once the type has fallen silent the next play starts at 1
    // again.
    float pitch = 1.f;
    if (instance.Pitch > 0.f) {
        if (audioObjectsPitch[t]) pitch = std::min(*audioObjectsPitch[t] + instance.Pitch, kMaxPitch);
        audio->SetPitch(pitch);
    }
    audio->object().SetActive(true);
    audio->SetVolume(instance.Volume);
    // Has to precede Play, which starts the completion routine only for a sound that is not
    // looped.
    audio->SetLoop(loop);
    audio->SetAudioMixerGroup(soundMixerGroup.get());
    audio->SetAudioClip(instance.Clip);
    // Return uses this to find the list the emitter is in.
    audio->sfxType = type;
    audio->object().SetName(SFXTypeName(type));
    audio->Play(false);
    if (engine::EventLog::IsOpen()) engine::EventLog::Write("sound", {{"name", SFXTypeName(type)}});

    playingSounds.push_back(audio);
    sounding.push_back(audio);
    audioObjectsPitch[t] = pitch;
    return audio;
}

// The sound is already playing flat when it is placed, all within the same call. MakeFree takes
// the spatial settings back later.
AudioObject* SFXPool::PlaySFXPositioned(SFXType sfxType, glm::vec3 position, bool loopSound, float distance) {
    AudioObject* audio = PlaySFX(sfxType, loopSound);
    if (!audio) return nullptr;
    audio->object().SetPosition(position);
    audio->SetSpatialBlend(1.f);
    audio->SetSpread(360.f);
    audio->SetMaxDistance(distance);
    return audio;
}

AudioObject* SFXPool::PlaySFXParented(SFXType sfxType, engine::SceneObject* parrent, bool loopSound, float distance) {
    AudioObject* audio = PlaySFX(sfxType, loopSound);
    // Without a parent the sound still plays, but stays flat.
    if (!audio || !parrent) return audio;
    audio->SetTarget(parrent);
    audio->SetSpatialBlend(1.f);
    audio->SetSpread(360.f);
    audio->SetMaxDistance(distance);
    return audio;
}

AudioObject* SFXPool::PlaySFXDelayed(SFXType sfxType, float delay) {
    SFXPool* pool = Instance();
    return pool ? pool->PlayDelayed(sfxType, delay) : nullptr;
}

// Drops a play that comes too soon after the last accepted one. With a delay of 0.5 and a play at
// 10.0, a call at 10.3 returns null and one at 10.5 plays. A delay of 0 or less plays at once and
// clears the stored time.
AudioObject* SFXPool::PlayDelayed(SFXType type, float delay) {
    const size_t t = size_t(type);
    if (t >= kTypes) return Play(type, false);
    const double now = engine::Time::time();
    if (delay > 0.f) {
        const double last = audioObjectsDelays[t];
        if (last > 0.0 && now < last + double(delay)) return nullptr;
        audioObjectsDelays[t] = now;
    } else {
        audioObjectsDelays[t] = 0.0;
    }
    return Play(type, false);
}

void SFXPool::ReturnAudioObject(AudioObject& audio) {
    if (SFXPool* pool = Instance()) pool->Return(audio);
}

void SFXPool::Return(AudioObject& audio) {
    std::erase(playingSounds, &audio);
    const size_t t = size_t(audio.sfxType);
    // The pitch is forgotten only when this call removed the type's last sounding emitter;
    // returning an emitter that is not listed leaves it alone.
    if (t < kTypes && std::erase(audioObjectsData[t], &audio) > 0 && audioObjectsData[t].empty())
        audioObjectsPitch[t].reset();
    MakeFree(audio);
    audioQueue.PutBack(audio);
}

// Play sets the pitch only for sounds with a step and never touches the spatial settings, so
// without this reset the next sound would inherit them from the previous one.
void SFXPool::MakeFree(AudioObject& audio) {
    engine::SceneObject& o = audio.object();
    o.SetActive(false);
    o.SetParent(&object(), false);
    o.SetLocalPosition(glm::vec3(0.f));
    audio.SetPitch(1.f);
    audio.SetSpatialBlend(0.f);
    audio.SetSpread(0.f);
    audio.SetMaxDistance(kFreeMaxDistance);
    o.SetName(kFreeName);
}

ENGINE_STRUCT(SFXDBEntry) {
    t.Field("Name", &SFXDBEntry::Name);
    t.Field("AudioClip", &SFXDBEntry::AudioClip);
    t.Field("Volume", &SFXDBEntry::Volume);
    t.Field("Pitch", &SFXDBEntry::Pitch);
}
ENGINE_ASSET(SFXData, engine::Asset) { t.Field("Entries", &SFXData::Entries); }
ENGINE_COMPONENT(SFXPool, engine::Component) {
    t.Field("SFXData", &SFXPool::SFXData);
    t.Field("soundMixerGroup", &SFXPool::soundMixerGroup);
    t.Field("audioObjectTemplate", &SFXPool::audioObjectTemplate);
    t.Field("poolSize", &SFXPool::poolSize);
    t.Field("maxSoundsPlaying", &SFXPool::maxSoundsPlaying);
}
