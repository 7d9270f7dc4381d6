/*
 * Fills the cached references to an object's UI components, using the number of components to tell
 * whether a new search is needed.
 */
#include "engine/ui/UiSiblings.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Outline.h"
#include "engine/ui/internal/SafeArea.h"
#include "engine/ui/UIEffect.h"

namespace engine {

void UiSiblings::Refresh(const SceneObject& object) {
    // count_ starts at the largest size_t, so the first call does the search.
    if (object.components().size() == count_) return;
    count_ = object.components().size();
    graphic.Reset(object.GetComponent<Graphic>());
    group.Reset(object.GetComponent<CanvasGroup>());
    canvas.Reset(object.GetComponent<Canvas>());
    outline.Reset(object.GetComponent<Outline>());
    effect.Reset(object.GetComponent<UIEffect>());
    safeArea.Reset(object.GetComponent<SafeArea>());
}

}  // namespace engine
