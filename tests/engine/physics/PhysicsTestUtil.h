#pragma once
#include <string>
#include <vector>

#include "../scene/SceneTestUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/internal/CapsuleCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/SphereCollider.h"
#include "engine/scene/Layers.h"

// A scene whose frame steps the physics world (and any other module asked for), with the shipped
// layers and matrix.
struct PhysicsFixture : SceneFixture {
    explicit PhysicsFixture(uint32_t modules = engine::Modules::Physics) : SceneFixture(modules) {
        engine::PhysicsSettings::LoadDefault();
    }

    engine::SceneObject& Object(const std::string& name, glm::vec3 position, const char* layer = "Default") {
        engine::SceneObject& o = scene.CreateObject(name);
        o.SetPosition(position);
        o.SetLayer(engine::Layers::NameToLayer(layer));
        return o;
    }
    engine::BoxCollider& Box(engine::SceneObject& o, glm::vec3 size, bool trigger = false) {
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return box;
    }
    // A static platform box: top face at top, spanning x0..x1.
    engine::SceneObject& Platform(const std::string& name, float x0, float x1, float top, float thickness = 0.5f) {
        engine::SceneObject& o = Object(name, {(x0 + x1) * 0.5f, top - thickness * 0.5f, 0.f});
        Box(o, {x1 - x0, thickness, 4.f});
        return o;
    }
    // A character: a dynamic box 0.5 x 1.8 x 0.5 with frozen rotation, its pivot at the feet.
    engine::Rigidbody& Character(const std::string& name, glm::vec3 feet) {
        engine::SceneObject& o = Object(name, feet, "Character");
        auto& box = Box(o, {0.5f, 1.8f, 0.5f});
        box.center = {0.f, 0.9f, 0.f};
        auto& rb = o.AddComponent<engine::Rigidbody>();
        rb.freezeRotation = true;
        return rb;
    }
};

// Records the trigger hooks its object receives as "<name>.<Hook>(<other object>)".
class ContactRecorder : public engine::Component {
public:
    ContactRecorder(std::vector<std::string>& trace, std::string name) : trace_(trace), name_(std::move(name)) {}
    void OnTriggerEnter(engine::Collider& other) override { Log("Enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Log("Stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Log("Exit", other); }

private:
    void Log(const char* hook, engine::Collider& other) {
        trace_.push_back(name_ + "." + hook + "(" + other.object().name() + ")");
    }
    std::vector<std::string>& trace_;
    std::string name_;
};
