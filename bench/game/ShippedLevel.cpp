#include "bench/game/ShippedLevel.h"

#include <vector>

#include "characters/Character.h"
#include "characters/Player.h"
#include "core/GameCore.h"
#include "core/LevelsDataSO.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "upgrades/GradeHandler.h"
#include "world/Level.h"

namespace bench {

void UseShippedAssets() {
    engine::Assets::SetRoot(HORDE_ASSETS_DIR);
    // The templates name layers; each benchmark's runtime applies the matrix itself.
    if (const engine::PhysicsSettings* settings = engine::PhysicsSettings::Default()) settings->DefineLayers();
}

GradeHandler& AddGameCore(engine::Scene& scene) {
    // Built as a template is, so that the core wakes with its grade handler set; with no level
    // list it loads no level of its own (and says so), the benchmark builds one.
    scene.BeginBuild();
    engine::SceneObject& core = scene.CreateObject("GameCore");
    GradeHandler& grades = core.AddComponent<GradeHandler>();
    core.AddComponent<GameCore>().gradeHandler.Reset(&grades);
    scene.EndBuild(core);
    return grades;
}

engine::SceneObject* BuildLevel(const engine::Template& level, int characters) {
    engine::SceneObject* root = engine::Instantiate(level);
    Level* built = root ? root->GetComponent<Level>() : nullptr;
    if (!built) return root;
    const int present = static_cast<int>(root->GetComponentsInChildren<Character>().size());
    const Player* player = root->GetComponentInChildren<Player>();
    const engine::Template* zombie = built->ZombieTemplate.get();
    if (player && zombie) {
        const glm::vec3 start = player->object().position();
        for (int i = 0; i < characters - present; ++i)  // the horde's formation, 1.3 units a zombie
            engine::Instantiate(*zombie, root)
                ->SetPosition(start - glm::vec3(1.3f * static_cast<float>(i + 1), 0.f, 0.f));
    }
    built->Initialize();
    return root;
}

const engine::Template* LargestLevel(size_t& objects) {
    const auto* list = engine::Assets::Get<LevelsDataSO>("config/levels.json");
    const engine::Template* largest = nullptr;
    objects = 0;
    if (!list) return nullptr;
    for (const engine::TemplateRef& ref : list->Levels) {
        if (!ref.get()) continue;
        engine::Runtime runtime({.modules = engine::Modules::None});
        BuildLevel(*ref.get());
        if (runtime.scene().ObjectCount() > objects) {
            objects = runtime.scene().ObjectCount();
            largest = ref.get();
        }
    }
    return largest;
}

}  // namespace bench
