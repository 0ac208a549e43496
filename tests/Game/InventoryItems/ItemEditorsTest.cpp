// The item editors: the selected item found by its tree path, and ending the bottle editor with
// "ok" (the file written to the editor data root) or "cancel" (the edits dropped).
#include "Game/InventoryItems/Editors/InventoryItemsEditor.h"

#include <gtest/gtest.h>

#include "Game/InventoryItems/Bottle/BottleWrap.h"
#include "Game/InventoryItems/Collections/BottlesCollection.h"
#include "Game/InventoryItems/RegisterInventoryItems.h"
#include "Game/RPG/RegisterRPG.h"
#include "engine/io/ProfileResource.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Reader.h"
#include "support/SampleData.h"

namespace {

// The editor's callback captures nothing and reaches the fixture's collection through this
// pointer, which is set only while a test runs.
Game::BottlesCollection* g_bottles = nullptr;

class ItemEditorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::RegisterRPG();
        Game::RegisterInventoryItems();
        // A failed mount leaves SetUp here, before the reload, with g_bottles still null.
        ASSERT_TRUE(TestSupport::MountSampleData());
        bottles.Reload();
        g_bottles = &bottles;
    }
    void TearDown() override { g_bottles = nullptr; }

    // Declared before the editor, so it is destroyed after it.
    Game::BottlesCollection bottles;
    Game::InventoryItemsEditor editor{"Bottle editor", []() -> Game::InventoryItemsCollection* { return g_bottles; }};
};

TEST_F(ItemEditorsTest, APathSelectsItsItemAndAFolderNothing) {
    editor.Create();
    EXPECT_EQ(editor.Width(), 640);
    editor.Select("health_small");
    ASSERT_NE(editor.GetCurrent(), nullptr);
    EXPECT_EQ(editor.GetCurrent()->GetClassName(), "HealthPotion") << "the wrap's concrete bottle";
    // The same path with the second argument true is taken as a folder. The item selected just
    // before makes this a real check that the old selection is cleared.
    editor.Select("health_small", true);
    EXPECT_EQ(editor.GetCurrent(), nullptr);
    editor.Select("");
    EXPECT_EQ(editor.GetCurrent(), nullptr);
}

TEST_F(ItemEditorsTest, CancelDropsTheEditsAndOkWritesTheEditorCopy) {
    editor.Create();
    bottles.NewItem("ManaPotion");
    editor.OnNotify(xUi::eBox::NOTIFY_CANCEL);
    EXPECT_EQ(editor.Result(), xUi::eBox::NOTIFY_CANCEL);
    // The sample data gives three bottles, so the count shows that the added potion is gone again.
    EXPECT_EQ(bottles.Count(), 3);

    bottles.NewItem("ManaPotion");
    editor.OnNotify(xUi::eBox::NOTIFY_OK);
    EXPECT_EQ(editor.Result(), xUi::eBox::NOTIFY_OK);
    const std::string written = xIo::ProfileResource("/editor/set/inventory/bottles.set", true);
    ASSERT_FALSE(written.empty()) << "in the profile's editor folder";
    // The written text is loaded into a fresh collection, so the checks below concern the file and
    // not the bottles still in memory.
    xIo::xSdl::eReader reader(written);
    Game::BottlesCollection again;
    again.LoadFrom(reader);
    // Three sample bottles plus the one added after the cancel; had the cancelled potion survived,
    // there would be five.
    EXPECT_EQ(again.Count(), 4);
    EXPECT_NE(again.FindItem("ManaPotion_3"), nullptr);
}

}  // namespace
