#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/VFXData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

struct VFXInstance {
    engine::Ref<engine::SceneObject> Effect;
    VFXType Type{};
    float Timer = 0.f;
    int Index = 0;
};

// Hands out effect instances by type in a fixed ring per type; instances are reused, never
// destroyed. Effects registered under a string ID can be replaced or stopped later.
class VFXPool : public engine::Component {
public:
    static VFXPool* StaticInstance;
    engine::AssetRef<::VFXData> VFXData;

    static VFXPool* Instance();
    static VFXInstance* GetVFX(VFXType type);
    static VFXInstance* PlayVFX(VFXType type, glm::vec3 position);
    static VFXInstance* PlayVFX(VFXType type, engine::SceneObject& parent);
    static VFXInstance* PlayVFX(VFXType type, glm::vec3 position, const std::string& ID);
    static void StopVFX(const std::string& ID);

    // Runs Init now and ends a frame later; whoever owns the pool starts it.
    engine::Routine GeneratePool();
    void Init();
    void DeactivateVFX(VFXInstance* vfx);
    engine::Routine DeactivateVFX(VFXInstance* vfx, float delayTime);
    void ResetPool();
    bool initialized() const { return m_Instances.has_value(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CreateBatch(size_t index);
    VFXInstance* Next(VFXType type);

    std::optional<std::vector<std::deque<VFXInstance*>>> m_Instances;
    std::vector<std::unique_ptr<VFXInstance>> owned_;  // stable addresses for the queues
    std::map<std::string, VFXInstance*, std::less<>> ActiveVFX;
};
