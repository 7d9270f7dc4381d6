#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// Culls the renderers and mesh parts below its object as one: when a sphere around the object
// (`center` in the object's space, `radius` times its largest world scale) is outside the view,
// none of them is drawn and none of their world transforms is computed. A character of a few
// dozen animated parts thus costs one test off screen. The sphere must hold everything the
// parts may draw; while disabled (a ragdoll flung apart) the parts are culled one by one. A
// renderer (or a bone's mesh parts) belongs to the nearest group on or above its object when it
// is enabled.
//
// The group also holds its character's tint: the colour its tinted mesh parts draw in place of
// their materials' colour once it is set (a damage flash), one value for the whole body. It
// stays set when the flash ends, as a renderer's material instance keeps the colour last set.
class RenderGroup : public Component {
public:
    glm::vec3 center{0.f};
    float radius = 1.f;

    ~RenderGroup() override;

    // Set by the render queue each frame: the sphere was outside the view.
    bool outsideView() const { return outsideView_; }
    void SetOutsideView(bool outside) { outsideView_ = outside; }

    // The tint, or null until something sets it.
    const Color* tint() const { return hasTint_ ? &tint_ : nullptr; }
    void SetTint(const Color& tint) {
        tint_ = tint;
        hasTint_ = true;
    }

    // Every enabled group on an active object, in no particular order.
    static const std::vector<RenderGroup*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool outsideView_ = false;
    bool hasTint_ = false;
    int registryIndex_ = -1;
    Color tint_;
};

}  // namespace engine
