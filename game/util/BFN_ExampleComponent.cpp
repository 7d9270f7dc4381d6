/*
 * Registers the component's four fields with the engine under their own names, and on Start joins
 * them into one log line of the form "a operator b = result".
 */
#include "util/BFN_ExampleComponent.h"

#include "engine/assets/Reflect.h"
#include "engine/core/Log.h"

// The names stand in the order of OP's values, 0 to 3.
ENGINE_ENUM(BFN_ExampleComponent::OP, "Add", "Subtract", "Multiply", "Divide");

ENGINE_COMPONENT(BFN_ExampleComponent, engine::Component) {
    t.Field("_a", &BFN_ExampleComponent::_a);
    t.Field("_b", &BFN_ExampleComponent::_b);
    t.Field("_operator", &BFN_ExampleComponent::_operator);
    t.Field("_result", &BFN_ExampleComponent::_result);
}

namespace {
const char* OperatorName(BFN_ExampleComponent::OP op) {
    switch (op) {
        case BFN_ExampleComponent::OP::Add: return "Add";
        case BFN_ExampleComponent::OP::Subtract: return "Subtract";
        case BFN_ExampleComponent::OP::Multiply: return "Multiply";
        case BFN_ExampleComponent::OP::Divide: return "Divide";
    }
    // Reached only when op holds a number outside the four named values.
    return "";
}
}  // namespace

void BFN_ExampleComponent::Start() {
    engine::Log::Info(_a.ToString() + " " + OperatorName(_operator) + " " + _b.ToString() + " = " + _result.ToString());
}
