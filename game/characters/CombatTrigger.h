#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Character;

// The melee volume of the player and of every zombie: attacks each living enemy that stays in
// it and hands each dead one to the horde manager to rise as a zombie.
class CombatTrigger : public engine::Component {
public:
    engine::Ref<::Character> Character;

    void Init(::Character* owner);
    void OnTriggerStay(engine::Collider& other) override;
};
