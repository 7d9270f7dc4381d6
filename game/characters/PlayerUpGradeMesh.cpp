/*
 * Turns an upgrade level into a visible stage by switching model parts on or off and scaling the
 * player. Init takes the level from the grade handler and applies it without effects; LevelUp
 * raises the local count, applies the stage again and then plays the particles and the scale
 * animation. The count is a copy, and nothing here writes it back to the handler.
 */
#include "characters/PlayerUpGradeMesh.h"

#include <algorithm>

#include "animation/DOMultiplyScale.h"
#include "characters/Player.h"
#include "engine/assets/Reflect.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "upgrades/GradeHandler.h"
#include "util/SaturatingMath.h"

ENGINE_ENUM(CharacterUpgrade, "Base", "UpSize", "UpSizeColor", "Claws", "Teeth", "Fangs", "Cristal");
ENGINE_STRUCT(UpGradeMeshTile) {
    t.Field("type", &UpGradeMeshTile::type);
    t.Field("Mesh", &UpGradeMeshTile::Mesh);
}
ENGINE_STRUCT(UpGradeDataTile) {
    t.Field("type", &UpGradeDataTile::type);
    t.Field("state", &UpGradeDataTile::state);
}
ENGINE_STRUCT(UpGradeDataList) {
    t.Field("data", &UpGradeDataList::data);
    t.Field("scale", &UpGradeDataList::scale);
}
ENGINE_COMPONENT(PlayerUpGradeMesh, engine::Component) {
    t.Field("upGradeMeshTiles", &PlayerUpGradeMesh::upGradeMeshTiles);
    t.Field("upGradeDataLists", &PlayerUpGradeMesh::upGradeDataLists);
    t.Field("particlesSystem", &PlayerUpGradeMesh::particlesSystem);
    t.Field("DOMultiplyScale", &PlayerUpGradeMesh::DOMultiplyScale);
}

engine::Ref<PlayerUpGradeMesh> PlayerUpGradeMesh::instance_;

void PlayerUpGradeMesh::Init(::Player* player) {
    Player.Reset(player);
    instance_.Reset(this);
    const GradeHandler* grades = GradeHandler::Instance();
    level = grades ? grades->GetLevel() : 0;
    SetLevelState();
}

void PlayerUpGradeMesh::SetLevelState() {
    // With no stage, last would be -1, and std::clamp is undefined when its upper bound lies below
    // the lower one.
    if (upGradeDataLists.empty()) {
        engine::Log::Error(object().Path() + ": PlayerUpGradeMesh.upGradeDataLists needs at least one stage");
        return;
    }
    const int last = static_cast<int>(upGradeDataLists.size()) - 1;
    // With three stages, level 4 gives stage 0, level 5 gives stage 1, and level 23 gives 4, which
    // is held at the last stage, 2.
    const UpGradeDataList& stage = upGradeDataLists[std::clamp(level / kUpgradesPerStage, 0, last)];
    for (const UpGradeMeshTile& tile : upGradeMeshTiles) {
        // A part whose type the stage does not list keeps its current visibility. If a type is
        // listed twice, the first entry counts.
        auto data = std::find_if(stage.data.begin(), stage.data.end(),
                                 [&](const UpGradeDataTile& d) { return d.type == tile.type; });
        if (data != stage.data.end() && tile.Mesh) tile.Mesh->SetActive(data->state);
    }
    // The scale is set outright, not multiplied onto the old one, so applying a stage repeatedly
    // does not add up.
    Scale = glm::vec3(1.f) * stage.scale;
    if (Player) Player->object().SetLocalScale(Scale);
}

void PlayerUpGradeMesh::LevelUp() {
    level = SaturatingMath::Add(level, 1);
    SetLevelState();
    if (particlesSystem) particlesSystem->Play();
    if (DOMultiplyScale) DOMultiplyScale->PlayAnim();
}
