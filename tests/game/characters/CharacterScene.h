/*
 * Builds a playable level from code, so that character tests need no authored level. The
 * constructor makes the level root with its handlers and camera rig; the Add functions then hang
 * floors, ladders, characters and UI in the scene, and Start initialises the level. Objects that
 * the level or the characters look up at the start must therefore be added before Start.
 * Characters are put together from shared helpers: a root with a box and a rigid body, and below
 * it a visible body with bones.
 */
#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "../../engine/scene/SceneTestUtil.h"
#include "characters/AnimationFeedback.h"
#include "characters/CombatTrigger.h"
#include "characters/MeshHandler.h"
#include "characters/Player.h"
#include "characters/PlayerController.h"
#include "characters/PlayerJoystickHandler.h"
#include "characters/PlayerMeshController.h"
#include "characters/RagdollColliders.h"
#include "characters/RagdollController.h"
#include "characters/KamrigGameCamera.h"
#include "characters/PlayerCameraHanlder.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationFeedback.h"
#include "horde/ZombieHandler.h"
#include "engine/ui/Image.h"
#include "ui/GameUI.h"
#include "ui/UIHpBar.h"
#include "ui/UIGradeScreen.h"
#include "world/XPHandler.h"
#include "characters/EnemyMeshController.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Joystick.h"
#include "world/Floor.h"
#include "world/Ladder.h"
#include "world/LadderBottomBorder.h"
#include "world/LadderTopBorder.h"
#include "world/LadderTrigger.h"
#include "world/Level.h"
#include "world/Platform.h"
#include "world/SurfacePosition.h"

// A level built in code: floors, ladders, a player and enemies made of the parts the character
// code looks up (root box and body, a body with mesh handler, animator, feedback and a two-bone
// ragdoll). Physics and animation run only where a test asks for them (modules).
struct CharacterScene : SceneFixture {
    // Declared before level because members are initialised in this order, and level is a
    // component added to root.
    engine::SceneObject& root;
    Level& level;
    // Null until AddUI is called.
    engine::Joystick* joystick = nullptr;

    KamrigGameCamera* rig = nullptr;

    explicit CharacterScene(uint32_t modules = engine::Modules::None)
        : SceneFixture(modules), root(scene.CreateObject("Level")), level(root.AddComponent<Level>()) {
        // Loaded before this fixture makes any collider or rigid body.
        engine::PhysicsSettings::LoadDefault();
        root.AddComponent<ZombieHandler>();
        root.AddComponent<XPHandler>();
        engine::SceneObject& cameras = scene.CreateObject("Cameras", &root);
        rig = &cameras.AddComponent<KamrigGameCamera>();
        cameras.AddComponent<PlayerCameraHanlder>();
    }

    // Ends every object the normal way, so that systems holding components let go of them.
    ~CharacterScene() {
        // A copy of the list, so the loop does not depend on what Destroy does to the scene's own
        // list.
        const std::vector<engine::SceneObject*> roots = scene.roots();
        for (engine::SceneObject* o : roots) scene.Destroy(*o);
        // Runs while the scene is still alive: the base class that holds it is destroyed only
        // after this body ends.
        scene.EndFrame();
    }

    // Makes a floor holding a platform with a surface marker, where surface is the marker's height
    // in world space. No collider is added here, so a test that needs solid ground must add one.
    Floor& AddFloor(float surface) {
        engine::SceneObject& f = scene.CreateObject("Floor", &root);
        Floor& floor = f.AddComponent<Floor>();
        engine::SceneObject& platform = scene.CreateObject("Platform", &f);
        platform.AddComponent<Platform>();
        engine::SceneObject& marker = scene.CreateObject("Surface", &platform);
        marker.AddComponent<SurfacePosition>();
        marker.SetPosition(glm::vec3(0.f, surface, 0.f));
        return floor;
    }

    // A ladder at x between two heights, below floor; its trigger volume is a plain box.
    Ladder& AddLadder(Floor& floor, float x, float bottom, float top) {
        engine::SceneObject& l = scene.CreateObject("Ladder", &floor.object());
        l.SetPosition(glm::vec3(x, bottom, 0.f));
        engine::SceneObject& b = scene.CreateObject("Bottom", &l);
        engine::SceneObject& t = scene.CreateObject("Top", &l);
        // These are world positions, set after the ladder itself was placed. With x = 2, bottom =
        // 0 and top = 3, the ladder and its lower border are both at (2, 0, 0) and the upper
        // border is at (2, 3, 0).
        b.SetPosition(glm::vec3(x, bottom, 0.f));
        t.SetPosition(glm::vec3(x, top, 0.f));
        Ladder& ladder = l.AddComponent<Ladder>();
        // The borders are linked by hand, so the ladder has both ends as soon as this function
        // returns.
        ladder._bottomBorder.Reset(&b.AddComponent<LadderBottomBorder>());
        ladder._topBorder.Reset(&t.AddComponent<LadderTopBorder>());
        engine::SceneObject& trigger = scene.CreateObject("Trigger", &l);
        trigger.AddComponent<LadderTrigger>();
        return ladder;
    }

    // The body below a character root: the visible part with its presentation components.
    template <class Controller, class Feedback>
    engine::SceneObject& AddBody(engine::SceneObject& character, const char* animations = "animations/player.json") {
        engine::SceneObject& body = scene.CreateObject("Body", &character);
        body.SetActive(false);  // the animator binds its controller when it is first enabled
        // The eye point is 1.6 above the body's origin, inside the 1.8 height of the character's
        // box.
        engine::SceneObject& eye = scene.CreateObject("Eye", &body);
        eye.SetLocalPosition(glm::vec3(0.f, 1.6f, 0.f));
        body.AddComponent<MeshHandler>().eyePoint.Reset(&eye);
        body.AddComponent<Controller>();
        body.AddComponent<engine::Animator>().controller.asset =
            engine::Assets::Get<engine::AnimatorController>(animations);
        body.AddComponent<Feedback>();
        body.AddComponent<RagdollController>();
        // The shared rig's bone paths; two of them carry ragdoll bones.
        engine::SceneObject& hips = AddBone(body, "Hips", glm::vec3(0.f, 1.f, 0.f), nullptr);
        // Spine is a plain object without a rigid body, so the chest's joint connects past it to
        // the hips. With the local offsets, the hips are 1 above the body's origin and the chest
        // 1.4.
        engine::SceneObject& spine = scene.CreateObject("Spine", &hips);
        engine::SceneObject& chest =
            AddBone(spine, "Chest", glm::vec3(0.f, 0.4f, 0.f), hips.GetComponent<engine::Rigidbody>());
        scene.CreateObject("Head", &chest);
        // Makes UpperArmL with LowerArmL below it, the matching legs, and then the same for R. The
        // inner CreateObject is an argument of the outer one, so the upper limb exists before the
        // lower one needs it as parent.
        for (const char* side : {"L", "R"}) {
            scene.CreateObject(std::string("LowerArm") + side,
                               &scene.CreateObject(std::string("UpperArm") + side, &chest));
            scene.CreateObject(std::string("LowerLeg") + side,
                               &scene.CreateObject(std::string("UpperLeg") + side, &hips));
        }
        // Switched on only when all components and bones are in place, so whatever runs on first
        // enabling finds the full hierarchy.
        body.SetActive(true);
        return body;
    }

    // Makes one ragdoll bone: a rigid body, a box and the ragdoll component, at a position
    // relative to its parent. Pass null for jointTo to make the bone that the others hang from.
    engine::SceneObject& AddBone(engine::SceneObject& parent, const std::string& name, glm::vec3 local,
                                 engine::Rigidbody* jointTo) {
        engine::SceneObject& bone = scene.CreateObject(name, &parent);
        // Bones get their own layer, apart from the "Character" layer of the root, so the two can
        // be told apart by layer.
        bone.SetLayer(engine::Layers::NameToLayer("Ragdoll"));
        bone.SetLocalPosition(local);
        bone.AddComponent<engine::Rigidbody>();
        bone.AddComponent<engine::BoxCollider>().size = glm::vec3(0.4f);
        // The joint sits on the child bone and points at the body that holds it. It is added after
        // this bone's own rigid body.
        if (jointTo) bone.AddComponent<engine::CharacterJoint>().connectedBody.Reset(jointTo);
        // Added last, when the bone's rigid body, box and joint already exist.
        bone.AddComponent<RagdollColliders>();
        return bone;
    }

    engine::SceneObject& AddCharacterRoot(const std::string& name, glm::vec3 position) {
        engine::SceneObject& o = scene.CreateObject(name, &root);
        o.SetLayer(engine::Layers::NameToLayer("Character"));
        o.SetPosition(position);
        engine::BoxCollider& box = o.AddComponent<engine::BoxCollider>();
        box.size = glm::vec3(0.8f, 1.8f, 0.8f);
        // The centre is half the height, so the box reaches from 0 to 1.8 above the origin and the
        // given position is where the feet stand.
        box.center = glm::vec3(0.f, 0.9f, 0.f);
        engine::Rigidbody& body = o.AddComponent<engine::Rigidbody>();
        // Keeps contacts from tipping the character over. Gravity is off as well, so a character
        // left alone does not fall.
        body.freezeRotation = true;
        body.useGravity = false;
        return o;
    }

    // A health bar below a character: a background with its fill.
    UIHpBar& AddHpBar(engine::SceneObject& character) {
        engine::SceneObject& barObject = scene.CreateObject("HpBar", &character);
        UIHpBar& bar = barObject.AddComponent<UIHpBar>();
        // The fill hangs below the background, so it moves and hides together with it.
        engine::SceneObject& back = scene.CreateObject("Back", &barObject);
        bar.background.Reset(&back.AddComponent<engine::Image>());
        bar.filled.Reset(&scene.CreateObject("Fill", &back).AddComponent<engine::Image>());
        return bar;
    }

    // Puts together a complete player, at the origin unless told otherwise. The root gets its
    // control components first, then the body with the default player animations, and last a
    // separate child for the combat trigger. Call it before Start.
    Player& AddPlayer(glm::vec3 position = glm::vec3(0.f)) {
        engine::SceneObject& o = AddCharacterRoot("Player", position);
        Player& player = o.AddComponent<Player>();
        o.AddComponent<PlayerController>();
        o.AddComponent<PlayerJoystickHandler>();
        AddBody<PlayerMeshController, PlayerAnimationFeedback>(o);
        engine::SceneObject& combat = scene.CreateObject("Combat", &o);
        combat.AddComponent<CombatTrigger>();
        return player;
    }

    // Like the player but with the enemy's mesh controller, feedback and animations, and without
    // control components or a combat child. It has no health bar; use AddHpBar if a test needs
    // one.
    Enemy& AddEnemy(glm::vec3 position) {
        engine::SceneObject& o = AddCharacterRoot("Enemy", position);
        Enemy& enemy = o.AddComponent<Enemy>();
        AddBody<EnemyMeshController, EnemyAnimationFeedback>(o, "animations/enemy/enemy_controller.json");
        return enemy;
    }

    // The UI root with the game screen's stick (driven by tests through SetAxes) and the grade
    // screen (hidden); before Start, so the player's joystick handler finds them.
    GameUI* ui = nullptr;
    engine::SceneObject* gradeScreen = nullptr;
    engine::Joystick& AddUI() {
        engine::SceneObject& uiRoot = scene.CreateObject("UI");
        ui = &uiRoot.AddComponent<GameUI>();
        joystick = &scene.CreateObject("Joystick", &uiRoot).AddComponent<engine::Joystick>();
        gradeScreen = &scene.CreateObject("GradeScreen", &uiRoot);
        // Hidden before UIGradeScreen is added below, so the component is attached to an object
        // that is already inactive.
        gradeScreen->SetActive(false);
        ui->joystick.Reset(joystick);
        ui->GradeScreen.Reset(&gradeScreen->AddComponent<UIGradeScreen>());
        return *joystick;
    }

    // Kept out of the constructor so that a test can first add what the level should find.
    void Start() { level.Initialize(); }
};
