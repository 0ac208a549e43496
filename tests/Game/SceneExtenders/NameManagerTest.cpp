// The name manager: unique names entered, moved and removed by Rename, entities found by name (a
// deleted entity's name finds nothing and is free again), the editor's list of names,
// and the empty block a level keeps for it.
#include "Game/SceneExtenders/NameManager.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/SceneExtenders/WorldManagersFixture.h"

namespace {

using Game::NameManager;

// Runs the scene's name manager against spawned entities: names go in and out through Rename and
// are read back by FindEntityByName, by the free functions in Game and by the editor's list. SetUp
// adds the orc type that the tests spawn from. The manager lives with the scene, so Names() may be
// used only while one is open; after xScene::Close, Get() answers null.
class NameManagerTest : public WorldModelTest::WorldManagersFixture {
protected:
    void SetUp() override {
        WorldManagersFixture::SetUp();
        Define("orc", "{skeleton {bone \"root\"}}");
    }
    static NameManager& Names() { return *NameManager::Get(); }
};

TEST_F(NameManagerTest, RenameEntersMovesAndRemovesNames) {
    xEntity::eEntity* grom = Spawn("orc");
    xEntity::eEntity* mug = Spawn("orc");
    EXPECT_TRUE(Names().Rename(grom, "", "grom"));
    EXPECT_TRUE(Names().Rename(mug, "", "mug"));
    // The second argument is the name held now, the third the name wanted. A refused call leaves
    // the old entry alone, so mug is still found by its first name below.
    EXPECT_FALSE(Names().Rename(mug, "mug", "grom")) << "held by another entity";
    EXPECT_FALSE(Names().Rename(grom, "", "grom")) << "held already, by the same entity too";
    EXPECT_EQ(Names().FindEntityByName("mug"), mug);
    EXPECT_TRUE(Names().Rename(mug, "mug", "mug")) << "equal names change nothing";
    EXPECT_TRUE(Names().Rename(mug, "mug", "chief"));
    EXPECT_EQ(Names().FindEntityByName("mug"), nullptr);
    EXPECT_EQ(Game::FindEntityByName("chief"), mug);
    EXPECT_EQ(Names().FindEntityByName("Chief"), nullptr) << "names keep their case";

    // By now mug holds "chief" and grom holds "grom", so the sorted list has two names and the
    // given up "mug" is absent.
    xDda::eBrowseItems listed;
    Game::GetNames(listed, nullptr, xDda::GIR_SHOW);
    EXPECT_EQ(listed, (xDda::eBrowseItems{"chief", "grom"}));

    EXPECT_TRUE(Names().Rename(nullptr, "chief", ""));
    EXPECT_EQ(Names().FindEntityByName("chief"), nullptr) << "renamed to nothing: removed";
    // No Rename releases "grom" here: the deletion alone has to make the name unfindable and free
    // for mug.
    Game::DeleteEntity(grom);
    EXPECT_EQ(Names().FindEntityByName("grom"), nullptr) << "its entity is gone";
    EXPECT_TRUE(Names().Rename(mug, "", "grom")) << "a deleted entity gives its name back";
    EXPECT_EQ(Game::FindEntityByName(""), nullptr);
}

TEST_F(NameManagerTest, WithoutASceneNothingIsFound) {
    xScene::Close();
    EXPECT_EQ(NameManager::Get(), nullptr);
    EXPECT_EQ(Game::FindEntityByName("grom"), nullptr);
    xDda::eBrowseItems listed;
    Game::GetNames(listed, nullptr, xDda::GIR_SHOW);
    EXPECT_TRUE(listed.empty());
}

TEST_F(NameManagerTest, ALevelKeepsAnEmptyBlockForIt) {
    Names().Rename(Spawn("orc"), "", "grom");
    EXPECT_EQ(Names().StorePlace(), xScene::PLACE_MAP | xScene::PLACE_MISSION | xScene::PLACE_STATE);
    EXPECT_EQ(StoreBlock(Names()), "") << "the names come back with the entities' name extenders";
}

}  // namespace
