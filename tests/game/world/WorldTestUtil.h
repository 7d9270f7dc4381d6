#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "../../engine/scene/SceneTestUtil.h"
#include "characters/Character.h"
#include "engine/scene/Scene.h"
#include "game/world/Floor.h"
#include "game/world/Level.h"
#include "game/world/Platform.h"
#include "game/world/SurfacePosition.h"

// A bare character: a body at a position, with the hooks the world pieces call recorded.
class TestCharacter : public Character {
public:
    int hiddenCount = 0;
    bool bodyShown = true;
    void CreateAttackController() override {}
    void SetCharacterEnabled(bool enabled) override {
        bodyShown = enabled;
        hiddenCount += !enabled;
    }
};

// Builds level pieces in code: a level root, floors with one platform each.
struct LevelBuilder {
    engine::Scene& scene;
    engine::SceneObject& root;
    Level& level;

    explicit LevelBuilder(engine::Scene& s)
        : scene(s), root(s.CreateObject("Level")), level(root.AddComponent<Level>()) {}

    // A platform whose surface marker sits at world height surface.
    Platform& AddPlatform(engine::SceneObject& parent, float surface, const std::string& name = "Platform") {
        engine::SceneObject& p = scene.CreateObject(name, &parent);
        Platform& platform = p.AddComponent<Platform>();
        engine::SceneObject& marker = scene.CreateObject("Surface", &p);
        marker.AddComponent<SurfacePosition>();
        marker.SetPosition(glm::vec3(0.f, surface, 0.f));
        return platform;
    }

    Floor& AddFloor(float surface, const std::string& name = "Floor") {
        engine::SceneObject& f = scene.CreateObject(name, &root);
        Floor& floor = f.AddComponent<Floor>();
        AddPlatform(f, surface);
        return floor;
    }

    TestCharacter& AddCharacter(const glm::vec3& position, const std::string& name = "Character") {
        engine::SceneObject& o = scene.CreateObject(name, &root);
        o.SetPosition(position);
        return o.AddComponent<TestCharacter>();
    }
};
