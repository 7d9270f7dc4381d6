#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Canvas;
class Joystick;
}  // namespace engine
class UIStartScreen;
class UIGameScreen;
class UIWinScreen;
class UILoseScreen;
class UIUpgradeScreen;
class UILevelBar;
class UIResourceBar;
class UIGradeScreen;
class UIZombieCount;
class UIXPScreen;

// The root of the user interface: every screen and heads-up widget is reached through its
// fields. Initialize wires the start, win and lose screens to the game core.
class GameUI : public engine::Component {
public:
    engine::Ref<engine::Canvas> _cameraCanvas;  // authored; not read
    engine::Ref<UIStartScreen> StartScreen;
    engine::Ref<UIGameScreen> GameScreen;
    engine::Ref<UIWinScreen> WinScreen;
    engine::Ref<UILoseScreen> LoseScreen;
    engine::Ref<UIUpgradeScreen> UpgradeScreen;
    engine::Ref<UILevelBar> LevelBar;
    engine::Ref<UIResourceBar> MoneyBar;
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<UIGradeScreen> GradeScreen;
    engine::Ref<UIZombieCount> uiZombieCount;
    engine::Ref<UIXPScreen> XPScreen;

    // The cached instance, or the first active GameUI of the scene.
    static GameUI* Instance();

    // Once, at game start, after the upgrade tracks and before the first level.
    void Initialize();
    void SetGradeScreenEnabled(bool enabled);
    void ShowGameScreen();
    void ShowStartScreen();
    void ShowWinScreen();
    void ShowLoseScreen();

protected:
    void Awake() override;

private:
    void SetLevelBarActive(bool active);
};
