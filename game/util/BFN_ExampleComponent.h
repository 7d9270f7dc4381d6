#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "util/BFN.h"

// Writes one worked line of big-number arithmetic to the log before its first frame.
class BFN_ExampleComponent : public engine::Component {
public:
    enum class OP : uint8_t { Add = 0, Subtract = 1, Multiply = 2, Divide = 3 };

    BFN _a{101.2423085208, 102};
    BFN _b{123.124251412431, 105};
    OP _operator = OP::Add;
    BFN _result{0.0, 0};  // shown as authored; not computed

protected:
    void Start() override;
};
