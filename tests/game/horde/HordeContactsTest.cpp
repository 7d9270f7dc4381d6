#include <gtest/gtest.h>

#include <algorithm>

#include "HordeScene.h"
#include "characters/PlayerSphere.h"

namespace {

// The objects whose colliders touched this one's volume, once each.
class MetRecorder : public engine::Component {
public:
    std::vector<engine::SceneObject*> met;

    void OnTriggerEnter(engine::Collider& other) override { Note(other); }
    void OnTriggerStay(engine::Collider& other) override { Note(other); }

    bool Met(const Component& c) const { return std::ranges::find(met, &c.object()) != met.end(); }
    template <class T>
    bool MetOnly() const {
        return std::ranges::all_of(met, [](engine::SceneObject* o) { return o->GetComponent<T>() != nullptr; });
    }

private:
    void Note(engine::Collider& other) {
        if (!std::ranges::count(met, &other.object())) met.push_back(&other.object());
    }
};

// The shipped player, a packed horde and two guards, one of them dead, all inside each other's
// volumes: the layers let every volume meet exactly the bodies it acts on.
struct HordeContactsTest : ::testing::Test, HordeScene {
    Player* player = nullptr;
    std::vector<Zombie*> zombies;
    Enemy* living = nullptr;
    Enemy* dead = nullptr;

    HordeContactsTest() {
        AddFloor(0.f);
        player = Spawn("templates/characters/player.json", {0.f, 0.f, 0.f}).GetComponent<Player>();
        for (int i = 0; i < 8; ++i) zombies.push_back(&AddZombie({-0.2f * static_cast<float>(i), 0.f, 0.f}));
        living = &AddEnemy({0.6f, 0.f, 0.f});
        dead = &AddEnemy({-0.6f, 0.f, 0.f});
    }
    // The level runs with the horde's maximum at max; the living guard stays where it stands.
    void Begin(int max) {
        Start();
        living->enemyController->SetEnabled(false);
        SetMax(max);
        Kill(*dead);
    }
    void Kill(Character& character) { character.HP(0.f); }
    MetRecorder& Record(engine::SceneObject& owner, const char* child) {
        return owner.Find(child)->AddComponent<MetRecorder>();
    }
};

TEST_F(HordeContactsTest, EachVolumeMeetsOnlyTheBodiesItActsOn) {
    ASSERT_NE(player, nullptr);
    std::vector<MetRecorder*> combats{&Record(player->object(), "Combat")};
    std::vector<MetRecorder*> markers;
    for (Zombie* zombie : zombies) {
        combats.push_back(&Record(zombie->object(), "Combat"));
        markers.push_back(&Record(zombie->object(), "Marker"));
    }
    MetRecorder& sight = Record(living->object(), "Sight");
    Begin(1);  // a full horde: the dead guard stays where it lies
    Frames(6);

    for (const MetRecorder* combat : combats) {
        EXPECT_TRUE(combat->MetOnly<Enemy>());
        EXPECT_TRUE(combat->Met(*living) && combat->Met(*dead));
    }
    for (const MetRecorder* marker : markers) EXPECT_TRUE(marker->met.empty());
    EXPECT_TRUE(sight.MetOnly<Character>());
    EXPECT_FALSE(sight.MetOnly<Enemy>() || sight.Met(*dead));
    EXPECT_TRUE(sight.Met(*player) && sight.Met(*zombies.back()));
    // The sensing sphere lists the guards, the dead one too.
    const std::vector<engine::Ref<Character>>& sensed = player->playerSphere->enemies;
    EXPECT_EQ(sensed.size(), 2u);
}

TEST_F(HordeContactsTest, TheHordeRaisesTheDeadGuardItStandsOn) {
    Begin(20);
    const int before = horde.ZombieCount();
    Frames(3);
    EXPECT_TRUE(dead->IsDeadAnimation());
    Play(1.f);
    EXPECT_FALSE(dead->object().activeInHierarchy());  // risen: its zombie has joined
    EXPECT_GT(horde.ZombieCount(), before);
}

}  // namespace
