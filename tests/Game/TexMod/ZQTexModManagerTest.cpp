// Random tracery: on spawn every "tracery_" modifier with variants gets one of them, from the local
// generator; other modifiers, modifiers without variants and entities whose data says
// "nrandomizetracery" are left alone; without a texture modder nothing happens. Also the exported
// pair copy with a shorter second list.
#include "Game/TexMod/ZQTexModManager.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/TexMod/CompileShader.h"
#include "Game/TexMod/RegisterTexMod.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/TexModder.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"

namespace {

// Spawns entities from definition text and checks which texture changes were asked of them. Set-up
// clears the definitions, the extender registry, the texture log and the random state, registers
// the classes and only then opens a scene for the entities to live in. The tests read the modder's
// last batch of changes, the shared log and the counter of the synced generator. The shader test
// at the end needs none of this and works on plain lists of pairs.
class TraceryTest : public testing::Test {
protected:
    void SetUp() override {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
        xEntity::ClearTexModLog();
        xRnd::Reset();
        xScene::RegisterScene();
        Game::RegisterTexMod();
        // The pointer is not kept: the scene is reached through eScene::the and ended by
        // xScene::Close.
        new xScene::eScene(true);
    }
    void TearDown() override {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
    }
    // Installs the text under the id before spawning by that same id; a scene must be open, as its
    // world receives the entity.
    static xEntity::eEntity* Spawn(const std::string& id, const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, id + ".def");
        xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
        return xEntity::eSpawn(xEntity::xRaw::eId(id)).World(&xScene::eScene::the->World());
    }
    // One modifier for each case: three variants, a single one, none, and variants under a name
    // without the prefix. Only the first two may change.
    static constexpr const char* kModifiers =
        "{texmodder {variant \"\"} {modifier \"tracery_cloak\" \"plain\" \"runes\" \"stars\"}"
        " {modifier \"tracery_shield\" \"oak\"} {modifier \"tracery_none\"} {modifier \"armour\" \"iron\" \"gold\"}}";
};

TEST_F(TraceryTest, SpawnPicksOneVariantOfEachTraceryModifierLocally) {
    // Read before the spawn, so that the last check shows whether the pick drew from the synced
    // generator.
    const uint32_t synced = xRnd::synced.Counter();
    xEntity::eEntity* knight = Spawn("knight", std::string("{extenders {\"zqtexmodmanager\"}} ") + kModifiers);
    auto* modder = xEntity::Extender<xEntity::eTexModder>(knight);
    ASSERT_NE(modder, nullptr);
    const auto& changes = modder->LastMulti();
    ASSERT_EQ(changes.size(), 2u) << "the modifier without variants and the one without \"tracery_\" are left";
    EXPECT_EQ(changes[0].target.str(), "tracery_cloak");
    // The pick is random, so any of the three defined variants passes.
    EXPECT_TRUE(changes[0].variant == eTag("plain") || changes[0].variant == eTag("runes") || changes[0].variant == eTag("stars"));
    EXPECT_EQ(changes[1].target.str(), "tracery_shield");
    EXPECT_EQ(changes[1].variant.str(), "oak") << "a single variant is always chosen";
    EXPECT_TRUE(changes[0].enabled && changes[1].enabled);
    EXPECT_EQ(xRnd::synced.Counter(), synced) << "no peer sees the pick";
}

TEST_F(TraceryTest, NoRandomizeAndNoModderLeaveEverythingAsDefined) {
    xEntity::eEntity* kept = Spawn("kept", std::string("{extenders {\"zqtexmodmanager\" {nrandomizetracery}}} ") + kModifiers);
    EXPECT_FALSE(xEntity::Extender<Game::ZQTexModManager>(kept)->randomize);
    EXPECT_TRUE(xEntity::Extender<xEntity::eTexModder>(kept)->LastMulti().empty());
    xEntity::eEntity* bare = Spawn("bare", "{extenders {\"zqtexmodmanager\"}}");
    ASSERT_NE(xEntity::Extender<Game::ZQTexModManager>(bare), nullptr);
    // This entity has no modder to ask, so the shared log is read; being empty, it also covers the
    // spawn of "kept".
    EXPECT_TRUE(xEntity::TexModLog().empty());
}

TEST(CompileShader, CopiesFirstIntoSecondAndReportsAShortSecondList) {
    Render::eShaderPairs first = {{"a", ""}, {"b", ""}};
    Render::eShaderPairs second = {{"x", ""}, {"y", ""}, {"z", ""}};
    // In each pair the first string is copied to the second, for indexes 0 and 1 here, so "z"
    // stays without a copy.
    EXPECT_TRUE(Render::CompileShader(first, second, 7));
    EXPECT_EQ(first[1].second, "b");
    EXPECT_EQ(second[1].second, "y");
    EXPECT_EQ(second[2].second, "") << "only the indexes of the first list";

    xDebug::eCapture reports;
    Render::eShaderPairs shorter = {{"x", ""}};
    // Index 0 exists in both lists and is still copied; index 1 is lacking in the shorter one,
    // which gives the single error and the false result.
    EXPECT_FALSE(Render::CompileShader(first, shorter, 0));
    EXPECT_EQ(shorter[0].second, "x");
    EXPECT_EQ(reports.Errors().size(), 1u);
}

}  // namespace
