/*
 * Keeps a ring of ready-made effect objects for each catalogue entry and lends them out in turn.
 * Init builds the rings, and until it has run every request gives null. Next takes the front
 * instance, switches it on and moves it to the back, so nothing has to be handed back. The PlayVFX
 * calls then place or parent the object, and those given an ID are remembered for StopVFX.
 */
#include "audio/VFXPool.h"

#include <string>

#include "audio/GameEffect.h"
#include "engine/assets/Reflect.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

VFXPool* VFXPool::StaticInstance = nullptr;

void VFXData::OnLoaded(engine::LoadContext& ctx) {
    if (Entries.size() < kGameEffectNames.size()) {
        std::string missing;
        // Names the effects left without an entry: with four entries the message lists WallDust
        // and Confetti.
        for (size_t i = Entries.size(); i < kGameEffectNames.size(); ++i)
            missing += std::string(missing.empty() ? "" : ", ") + std::string(kGameEffectNames[i]);
        ctx.Fail("Entries", "an entry for each of the game's " + std::to_string(kGameEffectNames.size()) +
                                " effects, in order (none for " + missing + ")");
    }
    for (size_t i = 0; i < Entries.size(); ++i) {
        // The scopes add the list and the index to the place a failure is reported at.
        engine::LoadContext::Scope entries(ctx, "Entries");
        engine::LoadContext::Scope at(ctx, i);
        if (Entries[i].PoolSize < 1) ctx.Fail("PoolSize", "a pool size of at least 1");
        if (!Entries[i].Template) ctx.Fail("Template", "an effect template");
    }
}

VFXPool* VFXPool::Instance() {
    if (!StaticInstance && engine::Scene::HasCurrent()) StaticInstance = engine::Scene::Current().FindFirst<VFXPool>();
    return StaticInstance;
}

void VFXPool::Awake() { StaticInstance = this; }

void VFXPool::OnDestroy() {
    if (StaticInstance == this) StaticInstance = nullptr;
}

engine::Routine VFXPool::GeneratePool() {
    Init();
    co_await engine::NextFrame{};
}

void VFXPool::Init() {
    const size_t count = VFXData ? VFXData->Entries.size() : 0;
    // Replaces any earlier rings with empty ones, one per catalogue entry; with no catalogue there
    // are none, and each request is then out of range.
    m_Instances.emplace(count);
    for (size_t i = 0; i < count; ++i) CreateBatch(i);
}

void VFXPool::CreateBatch(size_t index) {
    const VFXDBEntry& entry = VFXData->Entries[index];
    if (!entry.Template) return;
    for (int n = 0; n < entry.PoolSize; ++n) {
        engine::SceneObject* effect = engine::Instantiate(*entry.Template);
        if (!effect) return;
        effect->SetParent(&object(), true);
        effect->SetActive(false);
        // The queues hold plain pointers, so each instance is allocated separately and owned_ can
        // grow without moving it.
        auto& instance = *owned_.emplace_back(std::make_unique<VFXInstance>());
        instance.Effect = effect;
        instance.Index = int(index);
        (*m_Instances)[index].push_back(&instance);
    }
}

VFXInstance* VFXPool::Next(VFXType type) {
    if (!m_Instances) return nullptr;
    // The cast turns a negative type into a huge number, so this one test covers both ends.
    if (size_t(type) >= m_Instances->size()) {
        engine::Log::Error("VFXPool: no effect " + std::to_string(int(type)) + " in its catalogue of " +
                           std::to_string(m_Instances->size()));
        return nullptr;
    }
    auto& queue = (*m_Instances)[size_t(type)];
    // Tries once more to fill a ring that is still empty, as when no effect could be instantiated
    // before.
    if (queue.empty()) CreateBatch(size_t(type));
    if (queue.empty()) return nullptr;
    VFXInstance* instance = queue.front();
    queue.pop_front();
    if (instance->Effect) instance->Effect->SetActive(true);
    // Queued again while still in use: with a PoolSize of 6, the seventh request gets the first
    // instance back even if its effect is still showing.
    queue.push_back(instance);
    return instance;
}

VFXInstance* VFXPool::GetVFX(VFXType type) {
    VFXPool* pool = Instance();
    return pool ? pool->Next(type) : nullptr;
}

VFXInstance* VFXPool::PlayVFX(VFXType type, glm::vec3 position) {
    VFXInstance* vfx = GetVFX(type);
    if (vfx && vfx->Effect) vfx->Effect->SetPosition(position);
    return vfx;
}

VFXInstance* VFXPool::PlayVFX(VFXType type, engine::SceneObject& parent) {
    VFXInstance* vfx = GetVFX(type);
    if (vfx && vfx->Effect) {
        vfx->Effect->SetParent(&parent, true);
        // One unit above the parent's origin, in the parent's own space.
        vfx->Effect->SetLocalPosition({0.f, 1.f, 0.f});
    }
    return vfx;
}

VFXInstance* VFXPool::PlayVFX(VFXType type, glm::vec3 position, const std::string& ID) {
    // Switches off the effect held under this ID first, so an ID stands for one effect at a time.
    StopVFX(ID);
    VFXInstance* vfx = PlayVFX(type, position);
    // Instance cannot be null here, because vfx came from that pool.
    if (vfx) Instance()->ActiveVFX[ID] = vfx;
    return vfx;
}

void VFXPool::StopVFX(const std::string& ID) {
    VFXPool* pool = Instance();
    if (!pool) return;
    auto it = pool->ActiveVFX.find(ID);
    if (it == pool->ActiveVFX.end()) return;
    pool->DeactivateVFX(it->second);
    pool->ActiveVFX.erase(it);
}

// Brings the effect back under the pool, as it may have been parented to a game object. The rings
// stay as they are, since the instance never left its own.
void VFXPool::DeactivateVFX(VFXInstance* vfx) {
    if (!vfx || !vfx->Effect) return;
    engine::SceneObject& effect = *vfx->Effect;
    effect.SetPosition(glm::vec3(0.f));
    effect.SetParent(&object(), true);
    effect.SetActive(false);
}

engine::Routine VFXPool::DeactivateVFX(VFXInstance* vfx, float delayTime) {
    // Takes its own reference to the object before waiting and tests it afterwards. Unlike the
    // immediate version, this one leaves parent and position alone.
    engine::Ref<engine::SceneObject> effect = vfx ? vfx->Effect : engine::Ref<engine::SceneObject>();
    co_await engine::WaitSeconds{delayTime};
    if (effect) effect->SetActive(false);
}

void VFXPool::ResetPool() {
    if (!m_Instances) return;
    for (auto& queue : *m_Instances) {
        if (queue.empty()) continue;
        VFXInstance* instance = queue.front();
        queue.pop_front();
        if (instance->Effect) instance->Effect->SetActive(false);
        queue.push_back(instance);
    }
}

ENGINE_STRUCT(VFXDBEntry) {
    t.Field("Name", &VFXDBEntry::Name);
    t.Field("Template", &VFXDBEntry::Template);
    t.Field("PoolSize", &VFXDBEntry::PoolSize);
}
ENGINE_ASSET(VFXData, engine::Asset) { t.Field("Entries", &VFXData::Entries); }
ENGINE_COMPONENT(VFXPool, engine::Component) { t.Field("VFXData", &VFXPool::VFXData); }
