#pragma once
#include "engine/scene/Component.h"

namespace PoolSystem {

// The parent of every pooled item.
class PoolController : public engine::Component {
public:
    static PoolController* _Instance;
    static PoolController* Instance();

protected:
    void OnDestroy() override;
};

}  // namespace PoolSystem
