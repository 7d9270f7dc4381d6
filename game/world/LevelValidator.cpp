/*
 * Checks a level template's whole object tree for faults that no single component can see. Static
 * initialisation hands Check to the engine; Check passes over trees whose root carries no Level
 * and otherwise runs the floor, ladder and pipe passes in turn. The passes share no state but the
 * LoadContext, and each goes on after a fault, so one load reports as many as it can. Missing or
 * contradictory parts are failures, while floors out of order and ladders outside a floor are
 * warnings.
 */
#include "world/LevelValidator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/LoadContext.h"
#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "world/Floor.h"
#include "world/Ladder.h"
#include "world/LadderBottomBorder.h"
#include "world/LadderTopBorder.h"
#include "world/LadderTrigger.h"
#include "world/Level.h"
#include "world/Pipe.h"
#include "world/PipeTrigger.h"
#include "world/Platform.h"
#include "world/SurfacePosition.h"

namespace {

// The comma expression calls AddTemplateCheck for its side effect and then yields true, which
// gives the call a place in static initialisation. Nothing reads the constant itself.
[[maybe_unused]] const bool registered = (engine::AddTemplateCheck(&LevelValidator::Check), true);

std::string Named(const engine::SceneObject& object) { return "object \"" + object.Path() + "\": "; }

void FailAt(engine::LoadContext& ctx, const engine::SceneObject& object, const std::string& expected) {
    ctx.Fail(Named(object) + expected);
}

// The height a floor aligns its platforms to when it initialises: the lowest of their surface
// markers (a platform without one stands at its own origin). Read off the tree, which the
// check may see before any floor has initialised.
float LowestSurface(const Floor& floor) {
    std::vector<Platform*> platforms;
    floor.object().GetComponentsInChildren(platforms);
    float lowest = 0.f;
    for (size_t i = 0; i < platforms.size(); ++i) {
        const engine::SceneObject& p = platforms[i]->object();
        const SurfacePosition* marker = p.GetComponentInChildren<SurfacePosition>();
        const float y = (marker ? marker->object() : p).position().y;
        // The first platform sets the value outright, so the initial 0 can't win: surfaces at 5
        // and 3 give 3, not 0.
        lowest = i == 0 ? y : std::min(lowest, y);
    }
    // A floor without platforms reads as 0. CheckFloors has already failed it by then, but still
    // compares its neighbours with that 0.
    return lowest;
}

void CheckFloors(const engine::SceneObject& root, engine::LoadContext& ctx) {
    std::vector<Floor*> floors;
    root.GetComponentsInChildren(floors);
    if (floors.empty()) FailAt(ctx, root, "a level with at least one active Floor below its root");
    for (const Floor* floor : floors)
        if (!floor->object().GetComponentInChildren<Platform>())
            FailAt(ctx, floor->object(), "a Floor with at least one active Platform below it");
    // The nearest-floor query takes the floors in this order and stops at the first one above.
    for (size_t i = 1; i < floors.size(); ++i) {
        // Each floor is compared with its direct predecessor only: surfaces at 0, 4, 2, 3 warn
        // once, for the 2. Equal heights pass.
        const float below = LowestSurface(*floors[i - 1]), here = LowestSurface(*floors[i]);
        if (here < below)
            ctx.Warn(Named(floors[i]->object()) + "a Floor listed after a higher one (its surface at " +
                     std::to_string(here) + ", below " + std::to_string(below) +
                     "); list floors bottom-up, or characters on it are given the wrong floor");
    }
}

void CheckLadders(const engine::SceneObject& root, engine::LoadContext& ctx) {
    std::vector<Ladder*> ladders;
    root.GetComponentsInChildren(ladders);
    for (const Ladder* ladder : ladders) {
        const engine::SceneObject& o = ladder->object();
        if (!o.GetComponentInParent<Floor>())
            ctx.Warn(Named(o) + "a Ladder outside every Floor is never initialised: nobody climbs it");
        if (!o.GetComponentInChildren<LadderTrigger>()) FailAt(ctx, o, "a Ladder with a LadderTrigger below it");
        const LadderTopBorder* top = ladder->TopBorder();
        const LadderBottomBorder* bottom = ladder->BottomBorder();
        // The comparison below dereferences both borders, so a ladder lacking either is reported
        // and skipped.
        if (!top || !bottom) {
            FailAt(ctx, o, "a Ladder with both _topBorder and _bottomBorder");
            continue;
        }
        // Written as a negated "greater than" so that equal heights fail, and so does a NaN
        // height, which "less or equal" would let through.
        if (!(top->VeritacalPosition() > bottom->VeritacalPosition()))
            FailAt(ctx, o,
                   "a Ladder whose top border is above its bottom border (top at " +
                       std::to_string(top->VeritacalPosition()) + ", bottom at " +
                       std::to_string(bottom->VeritacalPosition()) + ")");
    }
}

void CheckPipes(const engine::SceneObject& root, engine::LoadContext& ctx) {
    std::vector<Pipe*> pipes;
    root.GetComponentsInChildren(pipes);
    for (const Pipe* pipe : pipes) {
        const engine::SceneObject& o = pipe->object();
        // Loops over the addresses of the two references, so that comparing the address tells
        // which end is being reported, even when the reference is empty.
        for (const auto* end : {&pipe->upTrigger, &pipe->downTrigger}) {
            const char* name = end == &pipe->upTrigger ? "upTrigger" : "downTrigger";
            // A missing end is reported at the pipe, a missing exit at the trigger itself; the
            // exit is read only once the trigger is known to exist.
            if (!*end) FailAt(ctx, o, std::string("a Pipe with its ") + name);
            else if (!(*end)->ExitPosition) FailAt(ctx, (*end)->object(), "a PipeTrigger with its ExitPosition");
        }
        if (!pipe->PipeAnimation) FailAt(ctx, o, "a Pipe with its PipeAnimation");
    }
}

}  // namespace

void LevelValidator::Check(engine::SceneObject& root, engine::LoadContext& ctx) {
    if (!root.GetComponent<Level>()) return;
    CheckFloors(root, ctx);
    CheckLadders(root, ctx);
    CheckPipes(root, ctx);
}
