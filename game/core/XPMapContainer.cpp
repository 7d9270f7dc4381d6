/*
 * Binds the level's threshold map and its XPPerUnit for reflection.
 */
#include "core/XPMapContainer.h"

#include "engine/assets/Reflect.h"

ENGINE_STRUCT(XPMapContainer) {
    t.Field("xPMap", &XPMapContainer::xPMap);
    t.Field("XPPerUnit", &XPMapContainer::XPPerUnit);
}
