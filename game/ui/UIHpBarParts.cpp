/*
 * Registers the parts component, which adds no fields of its own.
 */
#include "ui/UIHpBarParts.h"

#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(UIHpBarParts, UIHpBarImages) {}
