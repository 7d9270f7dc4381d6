#pragma once
// Template fields of a collider's shape read as their values.
#include "engine/assets/Reflect.h"
#include "engine/physics/ShapeField.h"

namespace engine {

template <class T>
struct FieldReader<ShapeField<T>> {
    static void Read(const json& value, ShapeField<T>& out, LoadContext& ctx) {
        T read = out;
        FieldReader<T>::Read(value, read, ctx);
        out = read;
    }
};

}  // namespace engine
