#pragma once
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

class CameraThirdPerson;
struct ControllerSettingsContainer;
struct EnemySettingsContainer;
class GameplayConfig;
class GradeHandler;
struct LadderSettingsContainer;
class Level;
class LevelsDataSO;
class UpgradeDataSO;
struct XPMapContainer;
struct ZombieSettingsContainter;

// The spine of the game: at creation it builds the upgrade tracks and the UI and loads the
// level for the stored level number; it owns the level cycle (start, win, lose, next, restart)
// and hands out the tuning containers.
class GameCore : public engine::Component {
public:
    engine::Ref<CameraThirdPerson> Camera;  // authored; not read
    engine::AssetRef<LevelsDataSO> levelsData;
    bool DebugLevel = false;
    int debugLevelNumber = 1;
    engine::Ref<::Level> Level;  // the level built last
    engine::AssetRef<GameplayConfig> gameplayConfig;
    engine::AssetRef<UpgradeDataSO> upgradeData;
    engine::Ref<::GradeHandler> gradeHandler;
    bool UseClickhandle = true;

    // The cached instance, or the first active GameCore of the scene.
    // The tuning accessors read the authored assets; with none authored (small test scenes) they
    // give the container defaults and log that once.
    static GameCore* Instance();
    static const ::ControllerSettingsContainer& ControllerSettings();
    static const ::LadderSettingsContainer& LadderSettings();
    static const ::ZombieSettingsContainter& ZombieSettings();
    static const ::EnemySettingsContainer& EnemySettingsContainer();
    static const ::XPMapContainer& XPMap();
    static const ::UpgradeDataSO& UpgradeData();
    static ::GradeHandler* GradeHandler();  // null when none is authored

    void StartGame();
    // Starts the level-loading routine unless one is running.
    void LoadLevel();
    void StartLevel();
    void LevelWin();
    void LevelLose();
    void NextLevel();
    void RestartLevel();
    // The template number (1..count) for a level number: ((level - 1) mod count) + 1 beyond
    // count, the number itself otherwise.
    static int GetFull(int level, int count);

    int CheatNextGamma();
    int CheatPreviousGamma();
    void CheatNextLevel();
    void CheatPreviousLevel();

    bool isLevelLoading() const { return isLevelLoading_; }
    int colorGamma() const { return colorGamma_; }
    // The root of the level built last (also when its template has no Level component).
    engine::SceneObject* levelRoot() const { return levelRoot_.get(); }

protected:
    void Awake() override;

private:
    engine::Routine LoadLevelRoutine();
    void DestroyLevel();

    bool isLevelLoading_ = false;
    int colorGamma_ = 1;
    engine::Ref<engine::SceneObject> levelRoot_;
};
