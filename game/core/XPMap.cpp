/*
 * Binds the threshold list and each tile's XP for reflection.
 */
#include "core/XPMap.h"

#include "engine/assets/Reflect.h"

ENGINE_STRUCT(XPTileMap) { t.Field("XP", &XPTileMap::XP); }
ENGINE_STRUCT(XPMap) { t.Field("Map", &XPMap::Map); }
