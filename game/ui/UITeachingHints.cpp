/*
 * Runs the teaching hints from one Update. Each frame it first notices a change of level and
 * reloads which hints were already shown, then handles the drag hand, then either ages the hint on
 * screen or looks for the next one due. The table's order decides priority, and a hint's index
 * there is also its bit in the seen mask. At most one table hint is up at a time, while the drag
 * hand runs beside them on its own.
 */
#include "ui/UITeachingHints.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <glm/geometric.hpp>

#include "characters/Player.h"
#include "core/SeenHints.h"
#include "enemies/Enemy.h"
#include "engine/assets/Reflect.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "ui/GameUI.h"
#include "ui/UIGradeScreen.h"
#include "ui/UIZombieCount.h"
#include "world/BreakingWall.h"
#include "world/Level.h"
#include "world/Pipe.h"
#include "world/PipeTrigger.h"

namespace {

// The stored name of the drag hand, which has no entry in the table.
constexpr const char* kDragHint = "drag";

// The comparison is strict: an object exactly at the distance does not count as near.
bool Near(const engine::SceneObject& a, const engine::SceneObject& b, float distance) {
    return glm::distance(a.position(), b.position()) < distance;
}

// The game runs and nothing holds it: no start, settings or pause screen is up.
bool Playing(const Level* level) { return level && level->LevelStarted() && engine::Time::timeScale() > 0.f; }

}  // namespace

// In the order they win when several are due at once.
const UITeachingHints::Hint UITeachingHints::kHints[] = {
    {"guard", &UITeachingHints::guardHint, Cue::Guard, false},
    {"cards", &UITeachingHints::cardsHint, Cue::Cards, true},
    {"trader", &UITeachingHints::traderHint, Cue::Trader, true},
    {"ladder", &UITeachingHints::ladderHint, Cue::Ladder, false},
    {"pipe", &UITeachingHints::pipeHint, Cue::Pipe, false},
    {"wall", &UITeachingHints::wallHint, Cue::Wall, false},
    {"horde", &UITeachingHints::hordeHint, Cue::Horde, false},
};

// The table holds a pointer to the Ref member, so this reads that field on this instance; null
// means the hint has no object.
engine::SceneObject* UITeachingHints::ObjectOf(int hint) const { return (this->*kHints[hint].object).get(); }

// Bit 0 is the guard hint, bit 5 (value 32) the wall, and bit 7 (value 128) the drag hand.
bool UITeachingHints::Seen(int hint) const { return seen_ & (1u << hint); }

void UITeachingHints::MarkSeen(int hint) {
    static_assert(std::size(kHints) == kDrag, "the hand's bit follows the hints'");
    // Both records are needed: the bit answers Seen for the rest of this level, the stored name
    // answers it for later ones.
    seen_ |= 1u << hint;
    SeenHints::MarkShown(hint == kDrag ? kDragHint : kHints[hint].name);
}

void UITeachingHints::WatchLevel(Level* level) {
    // The work below is done once per level; on other frames the call ends here.
    if (level == level_.get()) return;
    level_.Reset(level);
    walls_.clear();
    if (!level) return;
    // Gathered once, so the wall cue does not search the level's children each frame. The
    // references may go empty later, so Due checks each.
    for (BreakingWall* wall : level->object().GetComponentsInChildren<BreakingWall>()) walls_.emplace_back(wall);
    const UIZombieCount* counter = UIZombieCount::Instance();
    hordeAtStart_ = counter ? counter->shownCount() : 0;
    // Read once a level, so the frames ask no file and build no path.
    const std::vector<std::string> seen = SeenHints::Load();
    auto stored = [&seen](std::string_view name) { return std::find(seen.begin(), seen.end(), name) != seen.end(); };
    // Assigned, not merged, so the mask starts afresh from the stored names for each level.
    seen_ = stored(kDragHint) ? 1u << kDrag : 0u;
    for (int i = 0; i < kDrag; ++i)
        if (stored(kHints[i].name)) seen_ |= 1u << i;
}

// Tests one cue against the present state and changes nothing, so it can be asked both before a
// hint is shown and while it is up.
bool UITeachingHints::Due(Cue cue, const Level& level, const Player& player) const {
    const engine::SceneObject& at = player.object();
    switch (cue) {
        case Cue::Guard: {
            const Enemy* enemy = level.GetClosestObject(player);
            return enemy && Near(enemy->object(), at, guardDistance);
        }
        case Cue::Ladder: return player.IsNearLadder();
        case Cue::Pipe:
            for (const auto& ref : level.Pipes) {
                const Pipe* pipe = ref.get();
                if (!pipe) continue;
                // Either end of the pipe will do, and a missing end is skipped.
                for (const PipeTrigger* end : {pipe->upTrigger.get(), pipe->downTrigger.get()})
                    if (end && Near(end->object(), at, nearDistance)) return true;
            }
            return false;
        case Cue::Wall:
            for (const auto& ref : walls_) {
                const BreakingWall* wall = ref.get();
                // A wall counts only while its count is short of the full one. The reach is one
                // unit longer than for pipes: 3.5 with the default 2.5.
                if (wall && wall->object().activeInHierarchy() && wall->currentCount < wall->Count &&
                    Near(wall->object(), at, nearDistance + 1.f))
                    return true;
            }
            return false;
        case Cue::Trader: {
            const GameUI* ui = GameUI::Instance();
            return ui && ui->GradeScreen && ui->GradeScreen->object().activeInHierarchy();
        }
        // Playing looks at the time scale and not at this flag, so the cards hint can come up
        // while the level itself is paused.
        case Cue::Cards: return level.Pause();
        case Cue::Horde: {
            // When the counter first moves up: the moment "2/4" turning "3/4" means something.
            const UIZombieCount* counter = UIZombieCount::Instance();
            return counter && counter->shownCount() > hordeAtStart_;
        }
    }
    return false;
}

void UITeachingHints::UpdateDrag(bool running) {
    engine::SceneObject* drag = dragHint.get();
    if (!drag) return;
    bool show = running && !Seen(kDrag);
    if (show) {
        const GameUI* ui = GameUI::Instance();
        const engine::Joystick* stick = ui ? ui->joystick.get() : nullptr;
        // Movement on either axis ends the hand for good. With no joystick found, it keeps
        // showing.
        if (stick && (stick->Horizontal() != 0.f || stick->Vertical() != 0.f)) {
            MarkSeen(kDrag);
            show = false;
        }
    }
    drag->SetActive(show);
    if (!show) return;
    handPhase_ += engine::Time::unscaledDeltaTime();
    // A full swing takes 2π / 2.4, about 2.6 seconds, and x runs from -handSwing to +handSwing.
    if (engine::RectTransform* h = hand.get()) h->anchoredPosition.x = handSwing * std::sin(handPhase_ * 2.4f);
}

void UITeachingHints::HideAll() {
    // Covers the table's hints only; UpdateDrag has already set the hand's state this frame.
    for (int i = 0; i < kDrag; ++i)
        if (engine::SceneObject* o = ObjectOf(i)) o->SetActive(false);
}

void UITeachingHints::Update() {
    Level* level = Level::Instance();
    // Must come before anything that reads the seen mask, the walls or the horde baseline, since
    // they belong to the level.
    WatchLevel(level);
    const Player* player = Player::Instance();
    const bool running = Playing(level) && player;
    UpdateDrag(running);
    if (!running) {
        // Held or between levels: the hint waits out of sight and resumes with play.
        HideAll();
        // With a started level the index and its time are kept, so a hint held at 1.5 s goes on
        // from 1.5 s. Otherwise it is dropped, and being marked as seen already, it does not
        // return.
        if (!level || !level->LevelStarted()) current_ = -1;
        return;
    }
    if (current_ >= 0) {
        shownFor_ += engine::Time::unscaledDeltaTime();
        const Hint& hint = kHints[current_];
        // With the default 0.6, a press 0.4 s after the hint appears is ignored and one at 0.7 s
        // dismisses it.
        const bool touched = engine::Input::GetMouseButtonDown(0) && shownFor_ >= touchAfterSeconds;
        if (shownFor_ >= showSeconds || touched || (hint.onlyWhileDue && !Due(hint.cue, *level, *player))) {
            if (engine::SceneObject* o = ObjectOf(current_)) o->SetActive(false);
            current_ = -1;
        } else if (engine::SceneObject* o = ObjectOf(current_)) {
            // Brings the hint back after HideAll put it away during a hold.
            o->SetActive(true);
        }
        // No new hint is sought in this frame, even if the last one has just gone.
        return;
    }
    for (int i = 0; i < kDrag; ++i) {
        // Hints without an object are passed over unmarked, so they do not block those after them.
        if (!ObjectOf(i) || Seen(i) || !Due(kHints[i].cue, *level, *player)) continue;
        // Marked on appearing, not on dismissal, so a hint cut short still counts as shown.
        MarkSeen(i);
        ObjectOf(i)->SetActive(true);
        current_ = i;
        shownFor_ = 0.f;
        return;
    }
}

ENGINE_COMPONENT(UITeachingHints, engine::Component) {
    t.Field("dragHint", &UITeachingHints::dragHint);
    t.Field("hand", &UITeachingHints::hand);
    t.Field("guardHint", &UITeachingHints::guardHint);
    t.Field("ladderHint", &UITeachingHints::ladderHint);
    t.Field("pipeHint", &UITeachingHints::pipeHint);
    t.Field("wallHint", &UITeachingHints::wallHint);
    t.Field("traderHint", &UITeachingHints::traderHint);
    t.Field("cardsHint", &UITeachingHints::cardsHint);
    t.Field("hordeHint", &UITeachingHints::hordeHint);
    t.Field("showSeconds", &UITeachingHints::showSeconds);
    t.Field("touchAfterSeconds", &UITeachingHints::touchAfterSeconds);
    t.Field("guardDistance", &UITeachingHints::guardDistance);
    t.Field("nearDistance", &UITeachingHints::nearDistance);
    t.Field("handSwing", &UITeachingHints::handSwing);
}
