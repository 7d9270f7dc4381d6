#include <gtest/gtest.h>

#include "../horde/HordeScene.h"
#include "animation/DOMaterialColor.h"
#include "animation/DoSequenceJoin.h"
#include "engine/render/RenderGroup.h"
#include "engine/render/internal/MeshParts.h"

namespace {

struct CharacterFlash : ::testing::Test, HordeScene {};

// A shipped character's damage flash is one tint on its render group: the body's sequence plays
// it, every flashing part is a tinted part of that group, and no part keeps a colour record.
TEST_F(CharacterFlash, TheBodysSequenceTintsEveryFlashingPartOfTheCharacter) {
    for (const char* path : {kZombie, kEnemy, kBigEnemy}) {
        engine::SceneObject* character = engine::Instantiate(*engine::Assets::Get<engine::Template>(path), &root);
        ASSERT_NE(character, nullptr) << path;
        EXPECT_TRUE(character->GetComponentsInChildren<DOMaterialColor>(true).empty()) << path;
        auto* group = character->GetComponentInChildren<engine::RenderGroup>();
        ASSERT_NE(group, nullptr) << path;
        int tinted = 0;
        for (const engine::MeshParts* set : character->GetComponentsInChildren<engine::MeshParts>(true))
            for (const engine::MeshPart& part : set->parts())
                if (part.tinted) {
                    ++tinted;
                    EXPECT_EQ(set->object().GetComponentInParent<engine::RenderGroup>(), group) << path;
                }
        EXPECT_GE(tinted, 12) << path;

        EXPECT_EQ(group->tint(), nullptr) << path << ": its materials' colours until the first flash";
        character->Find("Body")->GetComponent<DoSequenceJoin>()->PlayAnim();
        Frames(4, 0.01f);
        ASSERT_NE(group->tint(), nullptr) << path;
        EXPECT_LT(group->tint()->g, 0.7f) << path << ": reddened half-way";
        Frames(30, 0.01f);
        EXPECT_EQ(group->tint()->g, 1.f) << path << ": white again";
        scene.Destroy(*character);
    }
}

}  // namespace
