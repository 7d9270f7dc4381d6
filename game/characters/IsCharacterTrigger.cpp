/*
 * Looks for a Character on the touching collider's own object and forwards enter and exit to the
 * pure virtual handlers; a contact without one is dropped.
 */
#include "characters/IsCharacterTrigger.h"

#include "characters/Character.h"
#include "engine/assets/Reflect.h"
#include "engine/physics/Collider.h"

ENGINE_ABSTRACT_COMPONENT(IsCharacterTrigger, engine::Component) {}

// The member Character hides the class name here, hence the leading :: on the type.
void IsCharacterTrigger::Init(::Character* owner) { Character.Reset(owner); }

void IsCharacterTrigger::OnTriggerEnter(engine::Collider& other) {
    if (::Character* character = other.object().GetComponent<::Character>()) OnCharacterEnter(character);
}

void IsCharacterTrigger::OnTriggerExit(engine::Collider& other) {
    if (::Character* character = other.object().GetComponent<::Character>()) OnCharacterExit(character);
}
