/*
 * Tests IsPlayerTrigger, which turns trigger contacts into player enter and exit calls, through a
 * subclass that counts them. One test passes colliders to the trigger methods by hand with no
 * modules running; the other switches physics on and moves the player in and out of the volume.
 */
#include <gtest/gtest.h>

#include "CharacterScene.h"
#include "characters/IsPlayerTrigger.h"

namespace {

class PlayerCounter : public IsPlayerTrigger {
public:
    int enters = 0;
    int exits = 0;
    void OnPlayerEnter(Player*) override { ++enters; }
    void OnPlayerExit(Player*) override { ++exits; }
};

class Bystander : public Character {
public:
    void CreateAttackController() override {}
};

struct TriggerScene : CharacterScene {
    Player& player;
    PlayerCounter& counter;
    explicit TriggerScene(uint32_t modules = engine::Modules::None)
        : CharacterScene(modules), player(AddPlayer()), counter(MakeVolume()) {
        AddFloor(0.f);
    }
    // Runs from the constructor's initialiser list: the base class is already built, so scene and
    // root can be used, but counter is not yet bound.
    PlayerCounter& MakeVolume() {
        engine::SceneObject& v = scene.CreateObject("Volume", &root);
        v.SetLayer(engine::Layers::NameToLayer("Trigger"));
        v.SetPosition(glm::vec3(4.f, 1.f, 0.f));
        engine::BoxCollider& box = v.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = glm::vec3(2.f);
        return v.AddComponent<PlayerCounter>();
    }
};

TEST(PlayerVolume, PassesOnThePlayerAloneWhateverItsState) {
    TriggerScene s;
    s.Start();
    engine::SceneObject& other = s.AddCharacterRoot("Zombie", glm::vec3(0.f));
    other.AddComponent<Bystander>();
    s.counter.OnTriggerEnter(*other.GetComponent<engine::BoxCollider>());
    // A bone belongs to the player's hierarchy but must not count, or each limb could report an
    // entry of its own.
    engine::BoxCollider& bone = *s.player.object().Find("Body/Hips")->GetComponent<engine::BoxCollider>();
    s.counter.OnTriggerEnter(bone);  // no Character on the bone's own object
    EXPECT_EQ(s.counter.enters, 0);
    s.player.CharacterMovingState = CharacterMovingState::Dead;
    s.counter.OnTriggerEnter(*s.player.Collider);
    s.counter.OnTriggerExit(*s.player.Collider);
    EXPECT_EQ(s.counter.enters, 1);
    EXPECT_EQ(s.counter.exits, 1);
}

TEST(PlayerVolume, WalkingInAndOutReportsOnceEach) {
    TriggerScene s(engine::Modules::Physics);
    s.Start();
    s.Frames(3);
    s.player.object().SetPosition(glm::vec3(4.f, 0.f, 0.f));
    // Ten frames inside must still give a single enter, since staying in the volume is not a new
    // entry.
    s.Frames(10);
    EXPECT_EQ(s.counter.enters, 1);
    EXPECT_EQ(s.counter.exits, 0);
    s.player.object().SetPosition(glm::vec3(-4.f, 0.f, 0.f));
    s.Frames(3);
    EXPECT_EQ(s.counter.exits, 1);
}

}  // namespace
