#include "engine/animation/internal/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// Unregistered animators leave a hole that the next Advance closes, so that order is kept and
// an event may disable any animator while the list is walked.
struct Animators {
    std::vector<Animator*> list;
    bool holes = false;
    std::vector<glm::vec4> poses;
};

Animators& State() { return Runtime::Current().State<Animators>(); }
std::vector<Animator*>& List() { return State().list; }
}  // namespace

void AnimationSystem::Register(Animator& animator) {
    if (animator.systemSlot_ >= 0) return;
    animator.systemSlot_ = static_cast<int>(List().size());
    List().push_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) {
    if (animator.systemSlot_ < 0) return;
    List()[animator.systemSlot_] = nullptr;
    animator.systemSlot_ = -1;
    State().holes = true;
}

void AnimationSystem::Advance(float dt) {
    auto& list = List();
    const size_t count = list.size();  // animators enabled by events start next frame
    // A horde's animators, their arrays and their bones are all far apart: each is asked for a
    // few animators ahead, in the order the addresses become known (an animator's step is
    // shorter than a trip to memory, hence two animators between the stages).
    for (size_t i = 0; i < count; ++i) {
        if (i + 6 < count && list[i + 6]) PrefetchLines(list[i + 6], sizeof(Animator));
        if (i + 4 < count && list[i + 4]) list[i + 4]->PrefetchArrays();
        if (i + 2 < count && list[i + 2]) list[i + 2]->PrefetchBones();
        if (Animator* a = list[i]) a->Advance(dt);
    }
    bool& holes = State().holes;
    if (!holes) return;
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->systemSlot_ = static_cast<int>(i);
    holes = false;
}

glm::vec4* AnimationSystem::PoseBuffers(size_t channels) {
    std::vector<glm::vec4>& poses = State().poses;
    if (poses.size() < 2 * channels) poses.resize(2 * channels);
    return poses.data();
}

int AnimationSystem::Count() {
    return static_cast<int>(std::count_if(List().begin(), List().end(), [](Animator* a) { return a != nullptr; }));
}

}  // namespace engine
