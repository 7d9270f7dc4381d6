#pragma once
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSiblings.h"

namespace engine {

class Canvas;

// The layout of one UI element inside its parent's rectangle. The anchors are fractions of the
// parent's rectangle; with both anchors equal the element has the size sizeDelta and sits with
// its pivot at the anchor point plus anchoredPosition; with anchors apart sizeDelta is added to
// the anchored span. Units are the canvas's reference pixels. The object's local scale (x, y)
// and its rotation about z apply around the pivot. A SafeArea on the object first narrows the
// parent's rectangle to the screen's safe area.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.f, 0.f};
    glm::vec2 sizeDelta{100.f, 100.f};

    // The rectangle in its own units, relative to the pivot.
    UiRect rect() const;
    // Its own units to screen pixels (origin bottom-left).
    glm::mat3 localToScreen() const;
    // The screen-space bounds of the rectangle and its centre.
    UiRect screenRect() const;
    glm::vec2 screenCenter() const;
    // A screen point in its own units (relative to the pivot).
    glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // Stretches to fill the parent (anchors 0..1, no offsets).
    void Stretch();

    // The rectangle and map computed by the last layout pass of the UI system.
    const UiRect& layoutRect() const { return layoutRect_; }
    const glm::mat3& layoutMatrix() const { return layoutMatrix_; }

    // The UI components on this object.
    const UiSiblings& siblings() const {
        siblings_.Refresh(object());
        return siblings_;
    }

    // Layout of this element inside a parent rectangle with its map; used by the layout pass.
    void ComputeIn(const UiRect& parentRect, const glm::mat3& parentMatrix, UiRect& rectOut,
                   glm::mat3& matrixOut) const;
    void SetLayout(const UiRect& r, const glm::mat3& m) {
        layoutRect_ = r;
        layoutMatrix_ = m;
    }

private:
    void Compute(UiRect& rectOut, glm::mat3& matrixOut) const;

    mutable UiSiblings siblings_;
    UiRect layoutRect_;
    glm::mat3 layoutMatrix_{1.f};
};

}  // namespace engine
