#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

// Culls the renderers and mesh parts below its object as one: when a sphere around the object
// (`center` in the object's space, `radius` times its largest world scale) is outside the view,
// none of them is drawn and none of their world transforms is computed. A character of a few
// dozen animated parts thus costs one test off screen. The sphere must hold everything the
// parts may draw; while disabled (a ragdoll flung apart) the parts are culled one by one. A
// renderer (or a bone's mesh parts) belongs to the nearest group on or above its object when it
// is enabled.
class RenderGroup : public Component {
public:
    glm::vec3 center{0.f};
    float radius = 1.f;

    ~RenderGroup() override;

    // Set by the render queue each frame: the sphere was outside the view.
    bool outsideView() const { return outsideView_; }
    void SetOutsideView(bool outside) { outsideView_ = outside; }

    // Every enabled group on an active object, in no particular order.
    static const std::vector<RenderGroup*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool outsideView_ = false;
    int registryIndex_ = -1;
};

}  // namespace engine
