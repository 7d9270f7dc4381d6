#pragma once
#include "engine/scene/Component.h"

// The analytics SDK's start-up object: when created it brings the stand-in up (raising its
// initialised event), as the publisher's own start-up object would. Place it where the SDK
// should become ready in the start-up order.

namespace engine {

class AnalyticsStartup : public Component {
protected:
    void Awake() override;
};

}  // namespace engine
