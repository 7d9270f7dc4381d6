/*
 * Binds the placement name, the component's one field, for reflection.
 */
#include "core/ZelkoAdsManager.h"

#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(ZelkoAdsManager, engine::Component) {
    t.Field("interstitialPlacement", &ZelkoAdsManager::interstitialPlacement);
}
