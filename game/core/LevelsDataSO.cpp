/*
 * Binds the ordered list of level templates to the key "Levels".
 */
#include "core/LevelsDataSO.h"

#include "engine/assets/Reflect.h"

ENGINE_ASSET(LevelsDataSO, engine::Asset) { t.Field("Levels", &LevelsDataSO::Levels); }
