/*
 * Hands each end of a pipe its owner and, when an end asks for a ride, decides whether it may
 * start and which end is entry and which exit.
 */
#include "world/Pipe.h"

#include "characters/Character.h"
#include "engine/assets/Reflect.h"
#include "world/Level.h"
#include "world/PipeAnimation.h"
#include "world/PipeTrigger.h"

ENGINE_ENUM(Pipe::PipeAnimationType, "Up", "Down");

ENGINE_COMPONENT(Pipe, engine::Component) {
    t.Field("upTrigger", &Pipe::upTrigger);
    t.Field("downTrigger", &Pipe::downTrigger);
    t.Field("PipeAnimation", &Pipe::PipeAnimation);
}

void Pipe::Init() {
    if (upTrigger) upTrigger->Init(*this);
    if (downTrigger) downTrigger->Init(*this);
}

void Pipe::SetAnimation(Character& player, PipeAnimationType pipeAnimation) {
    const Level* level = Level::Instance();
    // A dead body never rides: the ride's end would hand it back as a free character.
    if (player.IsOnAnim() || player.IsDead() || !level || !level->LevelStarted()) return;
    // Tested before the animation state is set: the ride's completion is what clears that state,
    // so returning after setting it would leave the character stuck.
    if (!PipeAnimation || !upTrigger || !downTrigger) return;
    player.SetAnimStateEnabled(true);
    const bool up = pipeAnimation == PipeAnimationType::Up;
    // Riding up goes in at the lower end and comes out at the upper one; riding down swaps them.
    PipeTrigger& entry = up ? *downTrigger : *upTrigger;
    PipeTrigger& exit = up ? *upTrigger : *downTrigger;
    PipeAnimation->StartAnimation(pipeAnimation, player, exit, entry);
}
