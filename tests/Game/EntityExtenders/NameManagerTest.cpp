// The name manager: unique names entered, moved and removed by Rename, entities found by name (a
// deleted entity's name finds nothing and is free again), the editor's list of names,
// and the empty block a level keeps for it.
#include "Game/EntityExtenders/NameManager.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/SceneExtenders/WorldManagersFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/entity/Spawn.h"
#include "engine/ui/CameraControl.h"
#include "engine/ui/EntityManager.h"
#include "engine/ui/SceneControl.h"

namespace {

using Game::NameManager;

// The manager is driven directly here: the definitions have no name extender, so a name enters or
// leaves through the tests' own calls to Rename. What was entered is then read back by lookup,
// through the list of names, in the stored block and on the page. The page test also needs the
// scene's entity editor and a camera, because picking a name acts on both.
class NameManagerTest : public WorldModelTest::WorldManagersFixture {
protected:
    void SetUp() override {
        WorldManagersFixture::SetUp();
        Define("orc", "{skeleton {bone \"root\"}}");
        Define("hut", R"({skeleton {bone "root"}} {volumes {volume "body" {attributes select} {box 1.0 1.0 1.0} {at 0.0 0.0 1.0}}})");
    }
    // Needs an open scene, since Get returns null without one.
    static NameManager& Names() { return *NameManager::Get(); }
};

TEST_F(NameManagerTest, RenameEntersMovesAndRemovesNames) {
    xEntity::eEntity* grom = Spawn("orc");
    xEntity::eEntity* mug = Spawn("orc");
    // The arguments are the entity, the name it gives up and the name it takes. An empty old name
    // means there is nothing to give up.
    EXPECT_TRUE(Names().Rename(grom, "", "grom"));
    EXPECT_TRUE(Names().Rename(mug, "", "mug"));
    EXPECT_FALSE(Names().Rename(mug, "mug", "grom")) << "held by another entity";
    EXPECT_FALSE(Names().Rename(grom, "", "grom")) << "held already, by the same entity too";
    // The refused rename has not cost the entity the name it held.
    EXPECT_EQ(Names().FindEntityByName("mug"), mug);
    // Equal names succeed before the check for a holder, unlike the call above that passes an
    // empty old name and is refused.
    EXPECT_TRUE(Names().Rename(mug, "mug", "mug")) << "equal names change nothing";
    EXPECT_TRUE(Names().Rename(mug, "mug", "chief"));
    EXPECT_EQ(Names().FindEntityByName("mug"), nullptr);
    EXPECT_EQ(Game::FindEntityByName("chief"), mug);
    EXPECT_EQ(Names().FindEntityByName("Chief"), nullptr) << "names keep their case";

    xDda::eBrowseItems listed;
    Game::GetNames(listed, nullptr, xDda::GIR_SHOW);
    // The list is in alphabetical order, not in order of entry: "grom" was entered first.
    EXPECT_EQ(listed, (xDda::eBrowseItems{"chief", "grom"}));

    // Removal goes by the old name alone, so no entity is needed.
    EXPECT_TRUE(Names().Rename(nullptr, "chief", ""));
    EXPECT_EQ(Names().FindEntityByName("chief"), nullptr) << "renamed to nothing: removed";
    Game::DeleteEntity(grom);
    // The deleted entity has not been freed yet and nobody renamed it, so the lookup itself must
    // leave it out.
    EXPECT_EQ(Names().FindEntityByName("grom"), nullptr) << "its entity is gone";
    EXPECT_TRUE(Names().Rename(mug, "", "grom")) << "a deleted entity gives its name back";
    EXPECT_EQ(Game::FindEntityByName(""), nullptr);
}

TEST_F(NameManagerTest, WithoutASceneNothingIsFound) {
    // With the scene gone the manager is gone too; the two free functions must cope with that and
    // give null and an empty list.
    xScene::Close();
    EXPECT_EQ(NameManager::Get(), nullptr);
    EXPECT_EQ(Game::FindEntityByName("grom"), nullptr);
    xDda::eBrowseItems listed;
    Game::GetNames(listed, nullptr, xDda::GIR_SHOW);
    EXPECT_TRUE(listed.empty());
}

TEST_F(NameManagerTest, ALevelKeepsAnEmptyBlockForIt) {
    // A name is entered first, so the empty block is not merely that of an empty manager.
    Names().Rename(Spawn("orc"), "", "grom");
    EXPECT_EQ(Names().StorePlace(), xScene::PLACE_MAP | xScene::PLACE_MISSION | xScene::PLACE_STATE);
    EXPECT_EQ(StoreBlock(Names()), "") << "the names come back with the entities' name extenders";
}

TEST_F(NameManagerTest, ThePagePicksANameSelectsItsEntityAndMovesTheCamera) {
    xEntity::eEntity* hut = xEntity::eSpawn(xEntity::xRaw::eId("hut")).World(&xScene::eScene::the->World()).Position(Vec3(12.0f, 20.0f, 0.0f));
    xEntity::eEntity* other = Spawn("hut");
    Names().Rename(hut, "", "north_hut");
    Names().Rename(other, "", "south_hut");
    auto* editor = static_cast<xSceneControl::eEntityManager*>(xSceneControl::Current("entity_manager"));
    ASSERT_NE(editor, nullptr);
    // The other hut is selected beforehand, so finding the first one alone afterwards shows that
    // the old selection was replaced.
    editor->Entities().SelectEntity(other, true, xSceneControl::eSelectionEntity::DEFAULT_MASK);
    xSceneControl::eCameraControl camera;
    xSceneControl::current_cc = &camera;

    const xDda::ePage page = xDda::ShowPage(Names());
    const xDda::ePageRow* row = page.Find(xDda::MakePath({"FindEntityByName"}));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->info.browse, nullptr);
    xDda::eBrowseItems choices;
    row->info.browse(choices, nullptr, xDda::GIR_EDIT);
    EXPECT_EQ(choices, (xDda::eBrowseItems{"north_hut", "south_hut"}));

    xDebug::eCapture warnings;
    // Editing the row runs the search with selection on: the hut at (12, 20) becomes the selection
    // and the camera moves over it.
    EXPECT_TRUE(xDda::EditValue(Names(), xDda::MakePath({"FindEntityByName"}), xDda::eValue::Of(string("north_hut"))));
    EXPECT_EQ(editor->Entities().Entities(), std::vector<xEntity::eEntity*>{hut}) << "the selection is the entity found alone";
    EXPECT_EQ(camera.Position().x, 12.0f);
    EXPECT_EQ(camera.Position().y, 20.0f);
    EXPECT_TRUE(warnings.Texts().empty());
    EXPECT_EQ(Names().FindEntityByName("south_hut"), other) << "without select nothing moves";
    EXPECT_EQ(editor->Entities().Entities(), std::vector<xEntity::eEntity*>{hut});

    // An unknown name leaves one warning, the first since capturing began.
    xDda::EditValue(Names(), xDda::MakePath({"FindEntityByName"}), xDda::eValue::Of(string("west_hut")));
    EXPECT_EQ(warnings.Texts(), std::vector<string>{"Entity with name \"west_hut\" not found!"});
    // The global pointer is cleared before the local camera it points to is destroyed.
    xSceneControl::current_cc = nullptr;
}

}  // namespace
