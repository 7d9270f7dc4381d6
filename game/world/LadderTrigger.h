#pragma once
#include "characters/IsCharacterTrigger.h"

class Ladder;

// The volume around a ladder: tells every character that enters that it is near the ladder.
class LadderTrigger : public IsCharacterTrigger {
public:
    engine::Ref<::Ladder> ladder;

    using IsCharacterTrigger::Init;
    void Init(::Ladder& owner);
    void OnCharacterEnter(::Character* character) override;
    void OnCharacterExit(::Character* character) override;
};
