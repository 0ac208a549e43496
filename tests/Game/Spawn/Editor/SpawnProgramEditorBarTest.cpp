// The spawn programs' editor bar: its record and three groups, a program chosen in either tree
// shown in the third editor (a folder leaving it), the trees attached again on a new level; the
// browse lists of spawning; and the global programs written to the editor's copy in the profile
// when the editor saves, never in game mode.
#include "Game/Spawn/Editor/SpawnProgramEditorBar.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/NameExtender.h"
#include "Game/Spawn/Programs/GlobalSpawnProgramsDB.h"
#include "Game/Spawn/Programs/SpawnProgram.h"
#include "Game/Spawn/Programs/SpawnProgramCollection.h"
#include "Game/Spawn/SpawnBrowseLists.h"
#include "Game/Spawn/SpawnFixture.h"
#include "engine/core/Event.h"
#include "engine/io/ProfileResource.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/SceneEvents.h"
#include "engine/ui/DDAEditor.h"
#include "engine/ui/Widgets.h"

namespace SpawnTest {
namespace {

// The spawn programs' editor is tested on two sources: a global database owned by the fixture and
// installed for the test, holding "wanderers", and the mission's own collection, holding "raiders"
// and "houses". The bar test chooses programs in the two trees and reads which object the third
// editor then holds. The other tests fill browse lists from the same sources and send the editor's
// save event, reading the result back from the profile.
class SpawnEditorTest : public SpawnFixture {
protected:
    void SetUp() override {
        SpawnFixture::SetUp();
        Game::GlobalSpawnProgramsDB::Install(&global);
        global.Add("wanderers");
        mission = Game::SpawnProgramCollection::Get();
        // A fatal failure here leaves SetUp before the null collection is used, and the test body
        // is then not run.
        ASSERT_NE(mission, nullptr);
        mission->Add("raiders");
        mission->Add("houses");
    }
    void TearDown() override {
        // The installed pointer is to a member of this fixture, so it has to be taken back before
        // that member is destroyed.
        Game::GlobalSpawnProgramsDB::Install(nullptr);
        SpawnFixture::TearDown();
    }

    Game::GlobalSpawnProgramsDB global;
    Game::SpawnProgramCollection* mission = nullptr;
};

TEST_F(SpawnEditorTest, TheBarShowsTheProgramChosenInEitherTree) {
    const xSceneControl::ePanelEditorInfo* record = xSceneControl::FindPanelEditor("mission_editor/spawn_programms");
    ASSERT_NE(record, nullptr);
    // The record's creator returns a plain dialog which the test takes over; the cast below checks
    // that it really is this bar.
    std::unique_ptr<xUi::eDialog> made(record->creator());
    auto* bar = dynamic_cast<xSceneControl::SpawnProgramEditorBar*>(made.get());
    ASSERT_NE(bar, nullptr);
    // The place is set before Create, and the groups are measured against it: the width 294 is 300
    // less 6, and the last group ends at 990, 10 above the bottom.
    bar->SetPlace(0, 0, 300, 1000);
    bar->Create();
    ASSERT_EQ(bar->Children().size(), 3u);
    const auto* groups = bar->Children().data();
    EXPECT_EQ(groups[0]->Name(), "Spawn prog's");
    EXPECT_EQ(groups[1]->Name(), "Global spawn prog's");
    EXPECT_EQ(groups[2]->Name(), "Prog's params");
    EXPECT_EQ(groups[0]->Width(), 294);
    EXPECT_EQ(groups[0]->Y(), 3);
    EXPECT_EQ(groups[0]->Height(), 300);
    // The second group follows the first without a gap: 3 + 300 = 303.
    EXPECT_EQ(groups[1]->Y(), 303);
    EXPECT_EQ(groups[2]->Y(), 613);
    EXPECT_EQ(groups[2]->Y() + groups[2]->Height(), 990);
    EXPECT_EQ(bar->MissionTree()->ExpandFolders(), 0);

    bar->Show(false);
    bar->Show(true);
    EXPECT_EQ(bar->MissionTree()->Object(), mission);
    EXPECT_EQ(bar->GlobalTree()->Object(), &global);
    bar->MissionTree()->Choose({"houses"});
    EXPECT_EQ(bar->Params()->Object(), mission->Find("houses"));
    // The third editor follows the latest choice, whichever tree it was made in.
    bar->GlobalTree()->Choose({"wanderers"});
    EXPECT_EQ(bar->Params()->Object(), global.Find("wanderers"));
    bar->MissionTree()->Choose({"folder"}, xUi::eDDAEditor::FLAG_FOLDER);
    bar->MissionTree()->Choose({});
    EXPECT_EQ(bar->Params()->Object(), global.Find("wanderers")) << "a folder or nothing leaves it";

    bar->MissionTree()->Select({"raiders"});
    // The selected program reaches the third editor through an event and not through a call on the
    // bar, so this also shows that the bar listens for it.
    eEvent(xSceneControl::SpawnProgramEditorBar::EV_SHOW_SELECTION).Send();
    EXPECT_EQ(bar->Params()->Object(), mission->Find("raiders"));
    // The tree is emptied first, so the object found after the event must have been attached again
    // by the bar.
    bar->GlobalTree()->Clear();
    eEvent(xSceneControl::SpawnProgramEditorBar::EV_LEVEL_CHANGED).Send();
    EXPECT_EQ(bar->GlobalTree()->Object(), &global);
}

TEST_F(SpawnEditorTest, TheBrowseListsNameProgramsSpawnersAndSpawnerTypes) {
    xDda::eBrowseItems items;
    Game::GetSpawnPrograms(items, nullptr, xDda::GIR_SHOW);
    // The names come in the order in which the programs were added, not sorted.
    EXPECT_EQ(items, (xDda::eBrowseItems{"raiders", "houses"}));
    items.clear();
    Game::GetGlobalSpawnPrograms(items, nullptr, xDda::GIR_SHOW);
    EXPECT_EQ(items, (xDda::eBrowseItems{"wanderers"}));

    // The den has a spawner and gets a name; the site placed beside it is given no name here, and
    // the list holds the den alone.
    Define("den", R"({extenders {"building"} {"entitynationality"} {"name"} {"spawner_extender"}})");
    xEntity::eEntity* den = Place("den", "red", {20.0f, 20.0f, GROUND});
    Game::NameExtender::FromEntity(den)->SetName("wolf_den", false);
    Place("site", "red", {40.0f, 40.0f, GROUND});
    Of(den).Quant();
    items.clear();
    Game::GetSpawnerNames(items, nullptr, xDda::GIR_SHOW);
    EXPECT_EQ(items, (xDda::eBrowseItems{"wolf_den"}));

    items.clear();
    Game::GetEntitySpawners(items, nullptr, xDda::GIR_SHOW);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0], "") << "the empty choice first";
}

TEST_F(SpawnEditorTest, TheEditorsSaveWritesTheGlobalProgramsToTheProfileOnly) {
    // Game mode has to be tried first: once the editor's save has written the resource, an empty
    // read could no longer show that playing wrote nothing.
    xScene::eScene::the->GameMode(true);
    eEvent(xScene::EV_EDITOR_SAVE_BEGIN).Send();
    EXPECT_TRUE(xIo::ProfileResource("/editor/gameData/spawn/global_spawn_settings.set", true).empty()) << "not while playing";
    xScene::eScene::the->GameMode(false);
    eEvent(xScene::EV_EDITOR_SAVE_BEGIN).Send();
    const std::string written = xIo::ProfileResource("/editor/gameData/spawn/global_spawn_settings.set", true);
    ASSERT_FALSE(written.empty());
    xIo::xSdl::eReader reader(written);
    ASSERT_TRUE(reader.Check(4));
    Game::GlobalSpawnProgramsDB again;
    // The text is read into a fresh database, so the name found comes from what was written and
    // not from the installed one.
    again.LoadPrograms(reader);
    EXPECT_EQ(again.Names(), (std::vector<string>{"wanderers"}));
}

}  // namespace
}  // namespace SpawnTest
