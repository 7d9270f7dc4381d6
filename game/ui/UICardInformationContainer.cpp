#include "game/ui/UICardInformationContainer.h"

#include "engine/assets/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/animation/DOClickHandlerAnimation.h"
#include "game/animation/DOMultiplyScale.h"
#include "game/animation/DOScaleAnim.h"

ENGINE_COMPONENT(UICardInformationContainer, engine::Component) {
    t.Field("LevelText", &UICardInformationContainer::LevelText);
    t.Field("Level", &UICardInformationContainer::Level);
    t.Field("SpawnAnim", &UICardInformationContainer::SpawnAnim);
    t.Field("DisableAnim", &UICardInformationContainer::DisableAnim);
    t.Field("DOMultiplyScale", &UICardInformationContainer::DOMultiplyScale);
    t.Field("Button", &UICardInformationContainer::Button);
    t.Field("dOClickHandlerAnimation", &UICardInformationContainer::dOClickHandlerAnimation);
}
