/*
 * Registers the Camera field and defines the singleton reference, which Init fills.
 */
#include "characters/PlayerCameraHanlder.h"

#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(PlayerCameraHanlder, engine::Component) { t.Field("Camera", &PlayerCameraHanlder::Camera); }

engine::Ref<PlayerCameraHanlder> PlayerCameraHanlder::instance_;
