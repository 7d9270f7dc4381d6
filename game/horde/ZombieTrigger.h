#pragma once
#include "characters/IsCharacterTrigger.h"

// A marker volume on the zombie; it only remembers its owner.
class ZombieTrigger : public IsCharacterTrigger {
public:
    void Init(::Character* owner) override;
    void OnCharacterEnter(::Character* character) override;
    void OnCharacterExit(::Character* character) override;
};
