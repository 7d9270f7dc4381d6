#pragma once

namespace engine {
class LoadContext;
class SceneObject;
}  // namespace engine

// Whole-tree checks of a level template that the field readers cannot make: every failure (what
// would break the level) and every warning (what it survives) is reported through ctx with the
// object path it concerns. Trees without a Level on their root are left alone.
class LevelValidator {
public:
    static void Check(engine::SceneObject& root, engine::LoadContext& ctx);
};
