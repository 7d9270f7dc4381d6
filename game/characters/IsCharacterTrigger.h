#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Character;

// Turns raw trigger contacts into calls that carry a Character: only a collider whose own
// object holds a Character counts (a character's root box), never bones or child volumes.
class IsCharacterTrigger : public engine::Component {
public:
    // The character that owns this volume; none for volumes of level objects.
    engine::Ref<::Character> Character;

    virtual void Init(::Character* owner);
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    virtual void OnCharacterEnter(::Character* character) = 0;
    virtual void OnCharacterExit(::Character* character) = 0;
};
