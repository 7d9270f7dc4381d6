/*
 * Lays out the registered canvases, routes the pointer to the objects under it and gathers the
 * triangles to draw. UpdateLayout sorts the canvases, walks their trees and fills the item list in
 * drawing order; Raycast reads that list backwards and BuildDrawList forwards, so both depend on a
 * layout pass having run. Dispatch turns button states into press, drag, release and click calls
 * on the object captured at the press. Everything is kept in one State obtained from the current
 * Runtime.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <typeinfo>

#include <glm/matrix.hpp>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/internal/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/internal/LabelStacking.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/UiRenderer.h"

namespace engine {

namespace {

// One graphic of the last layout pass, in drawing order.
struct Item {
    // Held by Ref and checked before use, since the graphic may be gone by the time the list is
    // read.
    Ref<Graphic> graphic;
    bool world;
    // The product of the alphas of the enabled groups from the canvas root down to this graphic.
    float alpha;
    // False as soon as one enabled group on that way has blocksRaycasts off.
    bool blocks;
};

// Carries the projection so that sorting and ComputeRootAt share one camera calculation.
struct SortEntry {
    Canvas* canvas;
    glm::vec3 projected;  // world canvases: the screen point and distance of their position
};

// A world canvas that stacks: its items of the pass and the screen rectangle they cover.
struct Stacked {
    Canvas* canvas;
    // A half-open range of indices into State::items.
    size_t firstItem, endItem;
    UiRect bounds;
};

// The stage of a tap asked for by PressByName: one Process call presses, the next releases.
enum class Tap { None, Press, Release };

struct State {
    // Raw pointers, so a canvas must be unregistered before it is destroyed; the same goes for
    // joysticks.
    std::vector<Canvas*> canvases;
    std::vector<SortEntry> sorted;
    std::vector<Joystick*> joysticks;
    std::vector<Item> items;
    std::vector<Stacked> stacked;
    std::vector<UiRect> placed;
    UiDrawList drawList;
    glm::vec2 screenOverride{0.f, 0.f};

    // The button state of the last Dispatch, from which ProcessPointer derives presses and
    // releases.
    bool prevHeld = false;
    // True from a press to its release, even when the press hit nothing.
    bool pressActive = false;
    // Whether the press landed on a graphic. It survives the call that handles the release and is
    // cleared by the next Dispatch.
    bool taken = false;
    // Captured at the press, so drags and the release go to this object wherever the pointer
    // moves.
    Ref<SceneObject> target;
    glm::vec2 pressPosition{0.f, 0.f};
    glm::vec2 lastPosition{0.f, 0.f};
    Ref<InputField> focus;

    Tap tap = Tap::None;
    glm::vec2 tapPosition{0.f, 0.f};
};

State& S() { return Runtime::Current().State<State>(); }

// Compares the exact type, which spares a dynamic_cast and makes the static_cast valid; a class
// derived from RectTransform would not be found.
RectTransform* RectOf(const SceneObject& o) {
    for (const auto& c : o.components())
        if (typeid(*c) == typeid(RectTransform) && !c->destroyed()) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

template <class T>
T* Enabled(const Ref<T>& ref) {
    T* t = ref.get();
    return t && t->enabled() ? t : nullptr;
}

// Works depth first and adds an object's graphic before its children's, so children draw over
// their parent. Alpha and blocks are passed by value, so a group affects its own subtree and not
// its siblings. For the root, the rectangle and matrix computed by the caller are taken as they
// are.
void LayoutTree(SceneObject& o, const UiRect& parentRect, const glm::mat3& parentMatrix, float alpha, bool blocks,
                bool world, bool root) {
    // Returning here drops the whole subtree from drawing and raycasts.
    if (o.destroyed() || !o.activeSelf()) return;
    UiRect r = parentRect;
    glm::mat3 m = parentMatrix;
    Graphic* graphic = nullptr;
    const CanvasGroup* group = nullptr;
    if (RectTransform* rt = RectOf(o)) {
        const UiSiblings& siblings = rt->siblings();
        // A disabled nested canvas hides everything below it.
        if (const Canvas* canvas = siblings.canvas.get(); canvas && !root && !canvas->enabled()) return;
        if (!root) rt->ComputeIn(parentRect, parentMatrix, r, m);
        rt->SetLayout(r, m);
        graphic = Enabled(siblings.graphic);
        group = Enabled(siblings.group);
    } else {
        // Rare: a plain object inside a UI tree passes its parent's rectangle on.
        if (const Canvas* canvas = o.GetComponent<Canvas>(); canvas && !root && !canvas->enabled()) return;
        graphic = o.GetComponent<Graphic>();
        group = o.GetComponent<CanvasGroup>();
        if (graphic && !graphic->enabled()) graphic = nullptr;
        if (group && !group->enabled()) group = nullptr;
    }
    if (group) {
        // Groups multiply: 0.5 inside 0.5 draws at 0.25.
        alpha *= group->alpha;
        blocks = blocks && group->blocksRaycasts;
    }
    if (graphic) S().items.push_back(Item{Ref<Graphic>(graphic), world, alpha, blocks});
    for (SceneObject* child : o.children()) LayoutTree(*child, r, m, alpha, blocks, world, false);
}

// The screen rectangle that the items [first, end) of the pass cover.
UiRect Bounds(size_t first, size_t end) {
    // Starts inside out so that the first corner replaces all four sides.
    UiRect bounds{1e30f, 1e30f, -1e30f, -1e30f};
    for (size_t i = first; i < end; ++i) {
        const Graphic* g = S().items[i].graphic.get();
        const RectTransform* rt = g ? g->rectTransform() : nullptr;
        if (!rt) continue;
        // Two opposite corners give the full extent as long as the matrix neither rotates nor
        // shears.
        for (glm::vec2 corner : {rt->layoutRect().min(), rt->layoutRect().max()}) {
            const glm::vec2 p = Apply(rt->layoutMatrix(), corner);
            bounds = {std::min(bounds.xMin, p.x), std::min(bounds.yMin, p.y), std::max(bounds.xMax, p.x),
                      std::max(bounds.yMax, p.y)};
        }
    }
    return bounds;
}

// Moves a laid-out tree up the screen by lift pixels.
void ShiftLayout(SceneObject& o, float lift) {
    if (o.destroyed() || !o.activeSelf()) return;
    if (RectTransform* rt = RectOf(o)) {
        glm::mat3 m = rt->layoutMatrix();
        // Column 2 holds the translation, so this moves y and leaves scale and rotation alone.
        m[2][1] += lift;
        rt->SetLayout(rt->layoutRect(), m);
    }
    // The stored matrices map straight to the screen, so children do not inherit the lift and have
    // to be moved themselves.
    for (SceneObject* child : o.children()) ShiftLayout(*child, lift);
}

// Stacking canvases that would cover each other: in the order they were enabled, so that the
// same one stays on top frame after frame, each goes just clear above those before it.
void StackOverlaps() {
    State& s = S();
    std::sort(s.stacked.begin(), s.stacked.end(),
              [](const Stacked& a, const Stacked& b) { return a.canvas->order() < b.canvas->order(); });
    s.placed.clear();
    for (Stacked& label : s.stacked) {
        // Its bounds are still inside out and must not join the placed ones.
        if (label.firstItem == label.endItem) continue;  // nothing drawn
        const float lift = LiftClear(label.bounds, s.placed);
        if (lift > 0.f) ShiftLayout(label.canvas->object(), lift);
        // The raised bounds are recorded, so later canvases clear the place where this one ended
        // up.
        label.bounds.yMin += lift;
        label.bounds.yMax += lift;
        s.placed.push_back(label.bounds);
    }
}

// A world canvas with nothing active below its root and no graphic of its own draws nothing: a
// crowd's full, hidden health bars cost no projection, sorting or layout.
bool ShowsNothing(const Canvas& canvas) {
    const SceneObject& o = canvas.object();
    for (const SceneObject* child : o.children())
        if (child->activeSelf() && !child->destroyed()) return false;
    const RectTransform* rt = RectOf(o);
    // A root without a RectTransform is not reported as empty and goes through the normal layout.
    return rt && !Enabled(rt->siblings().graphic);
}

bool IsNested(const Canvas& canvas) {
    // A disabled canvas above does not count; the search goes on past it.
    for (const SceneObject* o = canvas.object().parent(); o; o = o->parent())
        if (const Canvas* above = o->GetComponent<Canvas>(); above && above->enabled()) return true;
    return false;
}

// The object whose pointer targets get a press on hit: the nearest one up to the canvas.
SceneObject* FindTargetObject(Graphic* hit) {
    if (!hit) return nullptr;
    for (SceneObject* o = &hit->object(); o; o = o->parent()) {
        // A disabled target is passed over in favour of an ancestor. AcceptsPointer is not asked
        // here, so an unwilling target still captures the press.
        for (const auto& c : o->components())
            if (dynamic_cast<PointerTarget*>(c.get()) && !c->destroyed() && c->enabled()) return o;
        // Comes after the component check, so targets on the canvas object itself can be found.
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// Calls fn on every enabled pointer target of the object (all of them hear the pointer).
template <class Fn>
void ForEachTarget(SceneObject& o, Fn&& fn) {
    // Indexed, with the size read again each time, because a callback may add components and so
    // invalidate iterators.
    for (size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (auto* t = dynamic_cast<PointerTarget*>(c); t && !c->destroyed() && c->enabled()) fn(*t);
    }
}

// Checks an object before its children and returns the first match; inactive subtrees are skipped
// whole.
SceneObject* FindActive(SceneObject& o, std::string_view name) {
    if (o.destroyed() || !o.activeInHierarchy()) return nullptr;
    if (o.name() == name) return &o;
    for (SceneObject* child : o.children())
        if (SceneObject* found = FindActive(*child, name)) return found;
    return nullptr;
}

// Handles one pointer sample. The release is tested apart from the press, so a call with both down
// and up still gives a press followed by a click.
void Dispatch(bool down, bool held, bool up, glm::vec2 position) {
    State& s = S();
    if (!s.pressActive) s.taken = false;
    // pressPosition still holds the previous press at this point, so a new press uses its own
    // position.
    const PointerEvent event{position, down ? position : s.pressPosition};
    if (down) {
        Graphic* hit = UiSystem::Raycast(position);
        SceneObject* target = FindTargetObject(hit);
        s.pressActive = true;
        s.taken = hit != nullptr;
        s.pressPosition = position;
        s.target.Reset(target);
        // A press elsewhere, even on empty space, ends editing. This comes before OnPointerDown,
        // so the old field has finished when the new target reacts.
        if (InputField* focused = s.focus.get(); focused && &focused->object() != target) focused->EndEdit();
        if (target)
            ForEachTarget(*target, [&](PointerTarget& t) {
                if (t.AcceptsPointer()) t.OnPointerDown(event);
            });
    } else if (held && s.pressActive && position != s.lastPosition) {
        // Dragging has no threshold: a change of position while held is enough.
        if (SceneObject* target = s.target.get())
            ForEachTarget(*target, [&](PointerTarget& t) {
                if (t.AcceptsPointer()) t.OnDrag(event);
            });
    }
    if (up && s.pressActive) {
        if (SceneObject* target = s.target.get()) {
            // Every target hears the release (a pressed look must clear); only the willing click.
            const bool over = FindTargetObject(UiSystem::Raycast(position)) == target;
            ForEachTarget(*target, [&](PointerTarget& t) {
                t.OnPointerUp(event);
                if (over && t.AcceptsPointer()) t.OnPointerClick(event);
            });
        }
        s.pressActive = false;
        s.target.Reset();
    }
    s.lastPosition = position;
    s.prevHeld = held;
    // Joysticks come last, when taken is settled for this press, and they are called whether or
    // not the button is down.
    for (size_t i = 0; i < s.joysticks.size(); ++i) s.joysticks[i]->ProcessPointer(down, held, position, s.taken);
}

}  // namespace

// Rebuilds the item list from nothing: choose the canvases, sort them, lay out each tree, then
// lift the stacking ones apart. The vectors are cleared, not freed, so their capacity is reused.
void UiSystem::UpdateLayout() {
    State& s = S();
    s.items.clear();
    s.sorted.clear();
    s.stacked.clear();
    const Camera* camera = Camera::main();
    for (Canvas* canvas : s.canvases) {
        const bool world = canvas->renderMode == RenderMode::WorldSpace;
        if (world && ShowsNothing(*canvas)) {
            canvas->SetVisible(false);
            continue;
        }
        // Adding it here as well would lay out and draw its tree twice.
        if (IsNested(*canvas)) continue;  // laid out with the canvas above it
        glm::vec3 projected(0.f);
        if (world && camera) projected = camera->WorldToScreenPoint(canvas->object().position());
        s.sorted.push_back({canvas, projected});
    }
    // World canvases under screen ones, farthest first; screen canvases by sortingOrder.
    std::sort(s.sorted.begin(), s.sorted.end(), [](const SortEntry& a, const SortEntry& b) {
        const bool aWorld = a.canvas->renderMode == RenderMode::WorldSpace;
        const bool bWorld = b.canvas->renderMode == RenderMode::WorldSpace;
        // Raycast relies on world items forming the front of the list, since it stops at the first
        // one it meets.
        if (aWorld != bWorld) return aWorld;
        // A larger z is farther away and is drawn earlier, so nearer canvases cover it.
        if (aWorld && a.projected.z != b.projected.z) return a.projected.z > b.projected.z;
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        // The last tie-break keeps equal canvases from swapping places, as std::sort is not
        // stable.
        return a.canvas->order() < b.canvas->order();
    });
    for (const SortEntry& e : s.sorted) {
        Canvas& canvas = *e.canvas;
        UiRect rect;
        glm::mat3 matrix;
        const bool world = canvas.renderMode == RenderMode::WorldSpace;
        // Without a main camera no world canvas is visible.
        const bool visible = world ? camera && canvas.ComputeRootAt(e.projected, camera->nearClip, rect, matrix)
                                   : canvas.ComputeRoot(rect, matrix);
        canvas.SetVisible(visible);
        if (!visible) continue;
        const size_t first = s.items.size();
        LayoutTree(canvas.object(), rect, matrix, 1.f, true, world, true);
        if (world && canvas.stackOverlaps)
            s.stacked.push_back({&canvas, first, s.items.size(), Bounds(first, s.items.size())});
    }
    // Runs after the loop because lifting needs the bounds of all the stacking canvases. It
    // changes matrices and leaves the item order as it is.
    StackOverlaps();
}

// Walks from the last drawn item to the first, so the topmost graphic wins. Alpha plays no part: a
// fully transparent graphic can still be hit.
Graphic* UiSystem::Raycast(glm::vec2 point) {
    const State& s = S();
    for (size_t i = s.items.size(); i-- > 0;) {
        const Item& item = s.items[i];
        if (item.world) break;  // world canvases come first and take no presses
        Graphic* g = item.graphic.get();
        // The active state is checked again, as it may have changed since the layout pass.
        if (!g || !g->raycastTarget || !item.blocks || !g->isActiveAndEnabled()) continue;
        const RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        const glm::mat3& m = rt->layoutMatrix();
        // A matrix with zero scale has no inverse.
        if (glm::determinant(m) == 0.f) continue;
        // The point is taken into the graphic's own space, so rotated and scaled rectangles are
        // tested exactly.
        if (rt->layoutRect().Contains(Apply(glm::inverse(m), point))) return g;
    }
    return nullptr;
}

void UiSystem::Process() {
    State& s = S();
    // Puts the pending tap into Input before Dispatch reads it below. Press and release fall in
    // successive calls, so each is seen as a separate change.
    if (s.tap == Tap::Press) {
        Input::SetPointer(true, s.tapPosition);
        s.tap = Tap::Release;
    } else if (s.tap == Tap::Release) {
        Input::SetPointer(false, s.tapPosition);
        s.tap = Tap::None;
    }
    // Hit tests need this frame's rectangles.
    UpdateLayout();
    Dispatch(Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
             Input::mousePosition());
}

// Takes the pointer from the caller instead of Input. With the previous state up, held means a
// press; with it down, not held means a release.
void UiSystem::ProcessPointer(bool held, glm::vec2 position) {
    const bool prev = S().prevHeld;
    UpdateLayout();
    Dispatch(held && !prev, held, !held && prev, position);
}

bool UiSystem::PointerTaken() { return S().taken; }

// Lays out again, so changes made since the last Process show in this frame. The returned list is
// shared and is overwritten by the next call.
const UiDrawList& UiSystem::BuildDrawList() {
    State& s = S();
    UpdateLayout();
    s.drawList.Clear();
    // Must precede the drawing, as flat shapes copy this coordinate into their vertices.
    s.drawList.SetWhiteUv(Font::Shared().whiteUv());
    for (const Item& item : s.items)
        if (const Graphic* g = item.graphic.get()) g->Draw(s.drawList, item.alpha);
    return s.drawList;
}

void UiSystem::Draw(int framebufferWidth, int framebufferHeight) {
    // Without a usable framebuffer size, the screen's own size is taken.
    if (framebufferWidth <= 0 || framebufferHeight <= 0) {
        framebufferWidth = Screen::width();
        framebufferHeight = Screen::height();
    }
    const UiDrawList& list = BuildDrawList();
    UiRenderer::Render(list, Font::Shared(), framebufferWidth, framebufferHeight);
}

// Uses the object's own RectTransform or that of the nearest ancestor with one, and the origin if
// there is none.
glm::vec2 UiSystem::ScreenCenterOf(SceneObject& object) {
    for (SceneObject* o = &object; o; o = o->parent())
        if (const RectTransform* rt = o->GetComponent<RectTransform>()) return rt->screenCenter();
    return {0.f, 0.f};
}

// World canvases are passed over: they take no taps, and a horde's health bars are most of them.
SceneObject* UiSystem::FindByName(std::string_view name) {
    for (Canvas* canvas : S().canvases)
        if (canvas->renderMode == RenderMode::ScreenSpaceOverlay)
            if (SceneObject* found = FindActive(canvas->object(), name)) return found;
    return nullptr;
}

// Only records the tap; the next two Process calls play it. The position is fixed now, and the
// press goes to whatever lies on top there, so true means that the object was found, not that it
// was pressed. A second call replaces a tap still waiting.
bool UiSystem::PressByName(std::string_view name) {
    SceneObject* o = FindByName(name);
    if (!o) return false;
    S().tapPosition = ScreenCenterOf(*o);
    S().tap = Tap::Press;
    return true;
}

glm::vec2 UiSystem::screenSize() {
    const State& s = S();
    // Both sides must be positive, so a zero size switches the override off.
    if (s.screenOverride.x > 0.f && s.screenOverride.y > 0.f) return s.screenOverride;
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void UiSystem::SetScreenSizeOverride(glm::vec2 size) { S().screenOverride = size; }

InputField* UiSystem::focused() { return S().focus.get(); }
void UiSystem::SetFocus(InputField* field) {
    InputField* previous = S().focus.get();
    // The new focus is stored before the old field's EndEdit runs, so code called from there
    // already sees the new one. Passing null clears the focus.
    S().focus.Reset(field);
    if (previous && previous != field) previous->EndEdit();
}

void UiSystem::Register(Canvas& canvas) {
    auto& list = S().canvases;
    // Registering twice has no effect; a duplicate would be laid out and drawn twice.
    if (std::find(list.begin(), list.end(), &canvas) == list.end()) list.push_back(&canvas);
}
// Does nothing for a canvas that is not in the list.
void UiSystem::Unregister(Canvas& canvas) { std::erase(S().canvases, &canvas); }
void UiSystem::Register(Joystick& joystick) {
    auto& list = S().joysticks;
    // A duplicate would hear each pointer sample twice.
    if (std::find(list.begin(), list.end(), &joystick) == list.end()) list.push_back(&joystick);
}
void UiSystem::Unregister(Joystick& joystick) { std::erase(S().joysticks, &joystick); }

}  // namespace engine
