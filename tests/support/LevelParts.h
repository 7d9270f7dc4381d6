#pragma once
// Parts of a level built in code, shared by the horde tests and the frame benchmarks so that
// both run the same player on the same floors.
#include <glm/vec3.hpp>

#include "characters/MeshHandler.h"
#include "characters/Player.h"
#include "characters/PlayerSphere.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "world/Floor.h"
#include "world/Platform.h"
#include "world/SurfacePosition.h"

namespace LevelParts {

// A floor under root whose walking surface is at height y, on one solid platform width long.
inline Floor& AddFloor(engine::Scene& scene, engine::SceneObject& root, float y, float width) {
    engine::SceneObject& f = scene.CreateObject("Floor", &root);
    Floor& floor = f.AddComponent<Floor>();
    engine::SceneObject& p = scene.CreateObject("Platform", &f);
    p.SetPosition({0.f, y - 0.25f, 0.f});
    p.AddComponent<Platform>();
    p.AddComponent<engine::BoxCollider>().size = {width, 0.5f, 3.f};
    engine::SceneObject& marker = scene.CreateObject("Surface", &p);
    marker.AddComponent<SurfacePosition>();
    marker.SetPosition({0.f, y, 0.f});
    return floor;
}

// The player: a kinematic box with a body and an eye, and a sensing sphere over the floor that
// finds the enemies.
inline Player& AddPlayer(engine::Scene& scene, engine::SceneObject& root, const glm::vec3& position) {
    engine::SceneObject& p = scene.CreateObject("Player", &root);
    p.SetLayer(engine::Layers::NameToLayer("Character"));
    p.SetPosition(position);
    auto& box = p.AddComponent<engine::BoxCollider>();
    box.center = {0.f, 0.9f, 0.f};
    box.size = {0.6f, 1.8f, 0.6f};
    auto& body = p.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    body.useGravity = false;
    Player& player = p.AddComponent<Player>();
    engine::SceneObject& mesh = scene.CreateObject("Body", &p);
    auto& handler = mesh.AddComponent<MeshHandler>();
    engine::SceneObject& eye = scene.CreateObject("Eye", &mesh);
    eye.SetLocalPosition({0.f, 1.5f, 0.f});
    handler.eyePoint.Reset(&eye);
    engine::SceneObject& sensing = scene.CreateObject("Sphere", &p);
    sensing.SetLocalPosition({0.f, 2.f, 0.f});
    auto& sphere = sensing.AddComponent<PlayerSphere>();
    sphere.radius = 2.5f;
    sphere.maxDistance = 2.f;
    sphere.layerMask = engine::Layers::Mask("Enemy");
    return player;
}

}  // namespace LevelParts
