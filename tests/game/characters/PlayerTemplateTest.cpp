/*
 * Loads the shipped player template into a level with one floor and checks what the game code
 * relies on: references between components, layers, ragdoll bones, the upgrade look, and the
 * reactions to a win and to a hit. Each test builds its own scene, which starts itself in its
 * constructor, so the test only has to act, run frames and read state. If the template cannot be
 * loaded the player stays null, which is why each test asserts the pointer first.
 */
#include <gtest/gtest.h>

#include "CharacterScene.h"
#include "characters/PlayerSphere.h"
#include "characters/PlayerUpGradeMesh.h"
#include "engine/assets/Template.h"
#include "engine/tween/Tweens.h"
#include "world/WinLevelCollider.h"

namespace {

// The shipped player template placed in a level built in code.
struct ShippedPlayer : CharacterScene {
    Player* player = nullptr;
    ShippedPlayer() : CharacterScene(engine::Modules::Tweens) {
        AddFloor(0.f);
        auto* tmpl = engine::Assets::Get<engine::Template>("templates/characters/player.json");
        if (tmpl) player = engine::Instantiate(*tmpl, &root)->GetComponent<Player>();
        Start();
    }
};

TEST(PlayerTemplate, WiresEveryPartTheCodeLooksUp) {
    ShippedPlayer s;
    ASSERT_NE(s.player, nullptr);
    Player& p = *s.player;
    EXPECT_EQ(Player::Instance(), &p);
    EXPECT_TRUE(p.Collider && p.RB && p.meshHandler && p.meshHandler->EyePoint());
    EXPECT_EQ(p.object().layer(), engine::Layers::NameToLayer("Character"));
    ASSERT_TRUE(p.AnimationController && p.AnimationController->animator());
    EXPECT_TRUE(p.animationFeedback && p.onTakeDamageEffects && p.controller && p.joystickHandler);
    EXPECT_EQ(p.CombatTrigger->Character.get(), &p);
    EXPECT_EQ(p.playerSphere->player.get(), &p);
    ASSERT_EQ(p.RagdollController->colliders.size(), 11u);  // hips, chest, head, two arms and legs of two bones
    for (auto& bone : p.RagdollController->colliders) {
        EXPECT_EQ(bone->object().layer(), engine::Layers::NameToLayer("Ragdoll"));
        EXPECT_TRUE(bone->RB->isKinematic());
        EXPECT_FALSE(bone->Collider->enabled());
        // The hips are the root of the bone chain and hang on nothing, so they must have no joint
        // while the other ten bones must have one.
        EXPECT_EQ(bone->joint.get() != nullptr, bone->object().name() != "Hips");
    }
    EXPECT_EQ(PlayerUpGradeMesh::Instance(), p.PlayerUpGradeMesh.get());
    EXPECT_FALSE(p.object().Find("Body/Hips/Spine/Chest/Crystal")->activeSelf());  // first stage
    EXPECT_TRUE(p.object().Find("Body/Hips/Spine/Chest/Mesh")->activeSelf());
}

TEST(PlayerTemplate, TheWinMarkerShowsAndTheBodyHoldsStillOnceTheLevelEnds) {
    ShippedPlayer s;
    ASSERT_NE(s.player, nullptr);
    engine::SceneObject& marker = *s.player->object().Find("WinMarker");
    s.Frames(1);
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_FALSE(s.player->RB->isKinematic());
    s.level.LevelWin();
    // State is read one frame after the win, so the marker and the body may react in their next
    // update rather than inside LevelWin.
    s.Frames(1);
    EXPECT_TRUE(marker.activeSelf());
    EXPECT_TRUE(s.player->RB->isKinematic());
}

TEST(PlayerTemplate, AHitFlashesAndPulsesTheBody) {
    ShippedPlayer s;
    ASSERT_NE(s.player, nullptr);
    s.Frames(1);
    s.player->AddHP(9.f);
    s.player->HP(5.f);
    // Three frames in, the pulse must have visibly enlarged the hips; thirty frames later the
    // scale must be back at 1, so repeated hits leave no lasting growth.
    s.Frames(3);
    EXPECT_GT(s.player->object().Find("Body/Hips")->localScale().x, 1.01f);
    s.Frames(30);
    EXPECT_NEAR(s.player->object().Find("Body/Hips")->localScale().x, 1.f, 1e-4f);
}

}  // namespace
