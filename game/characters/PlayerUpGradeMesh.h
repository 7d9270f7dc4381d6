#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
}
class DOMultiplyScale;
class Player;

enum class CharacterUpgrade { Base = 0, UpSize = 1, UpSizeColor = 2, Claws = 3, Teeth = 4, Fangs = 5, Cristal = 6 };

// One switchable part of the player's model.
struct UpGradeMeshTile {
    CharacterUpgrade type = CharacterUpgrade::Base;
    engine::Ref<engine::SceneObject> Mesh;
};

// Whether one part is shown at a stage.
struct UpGradeDataTile {
    CharacterUpgrade type = CharacterUpgrade::Base;
    bool state = false;
};

// One stage of the look.
struct UpGradeDataList {
    std::vector<UpGradeDataTile> data;
    float scale = 1.f;
};

// Dresses the player in more menacing parts, and makes it larger, a stage every five upgrades.
class PlayerUpGradeMesh : public engine::Component {
public:
    static PlayerUpGradeMesh* Instance() { return instance_.get(); }

    static constexpr int kUpgradesPerStage = 5;

    std::vector<UpGradeMeshTile> upGradeMeshTiles;
    std::vector<UpGradeDataList> upGradeDataLists;  // first = least upgraded; at least one
    engine::Ref<engine::ParticleSystem> particlesSystem;
    engine::Ref<::DOMultiplyScale> DOMultiplyScale;
    int level = 0;
    engine::Ref<::Player> Player;
    glm::vec3 Scale{1.f};

    void Init(::Player* player);
    void LevelUp();

private:
    void SetLevelState();

    static engine::Ref<PlayerUpGradeMesh> instance_;
};
