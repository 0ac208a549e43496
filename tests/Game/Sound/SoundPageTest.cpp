// The sound page: its controls, the single selection it shows ("multiple \ none objects selected"
// otherwise), a sound extender given by "set" (BEHAVIOR: no group), deleted by "del", the title
// marking a change, the texts of an entity gone, events raised and stopped from the page, the
// place it reopens at, and its command refused in a multiplayer game.
#include "Game/Sound/SoundPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntitySoundFixture.h"
#include "Game/Sound/DestroyableBGroup.h"
#include "Game/Sound/SoundEventName.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/entity/Delete.h"
#include "engine/net/Multiplayer.h"
#include "engine/script/Console.h"
#include "engine/ui/DDAEditor.h"
#include "engine/ui/Desktop.h"
#include "engine/ui/EntityManager.h"
#include "engine/ui/Widgets.h"

namespace {

using Game::Sound::SoundPage;

// Drives the page as a user would: Select fills the entity manager's list and sends the event,
// Page creates the page on first use, and the tests press its buttons by name and read back the
// status, title and edited object. The selection may be made before or after the page exists.
class SoundPageTest : public SoundTest::EntitySoundFixture {
protected:
    void SetUp() override {
        EntitySoundFixture::SetUp();
        // The page's place outlives the page itself, so it is forgotten before and after each
        // test; otherwise a place left by one test would decide where the next one opens.
        SoundPage::ForgetLocation();
        // Has no sound extender, so the page has something to add.
        Define("rock", "{skeleton {bone \"root\"}}");
        Define("house", R"({extenders {"building"} {"health" {value_new {max 100.0} {current 100.0}}}
            {"sound" {destroyable_building {building_people_ambient {desc {template "tavern_people"}}}}}})");
        // Null if the current control is not an entity manager; Select dereferences it unchecked.
        manager = dynamic_cast<xSceneControl::eEntityManager*>(xSceneControl::Current(xSceneControl::eEntityManager::NAME));
    }
    void TearDown() override {
        // The page goes first, while the scene controls whose selection it shows still exist.
        page.reset();
        xSceneControl::DestroyControls();
        SoundPage::ForgetLocation();
        EntitySoundFixture::TearDown();
    }
    // Replaces the whole selection; an empty list selects nothing.
    void Select(std::vector<xEntity::eEntity*> entities) {
        manager->Entities().items.clear();
        for (xEntity::eEntity* entity : entities) manager->Entities().items.emplace_back(entity);
        // Sent after the list is filled, so that whoever handles it reads the new selection.
        eEvent(13068).Send();
    }
    // Created on demand and then reused, so repeated calls in one test give the same page.
    SoundPage& Page() {
        if (!page) {
            page = std::make_unique<SoundPage>();
            page->Create();
        }
        return *page;
    }

    // Not owned: the scene controls hold it and destroy it in TearDown.
    xSceneControl::eEntityManager* manager = nullptr;
    std::unique_ptr<SoundPage> page;
};

TEST_F(SoundPageTest, TheControlsAndTheSelectionTheyShow) {
    SoundPage& sounds = Page();
    EXPECT_EQ(sounds.Title(), "Sound workspace");
    const xUi::eDDAEditor* editor = sounds.Editor();
    EXPECT_EQ((std::vector<int>{editor->X(), editor->Y(), editor->Width(), editor->Height()}), (std::vector<int>{5, 25, 450, 250}));
    EXPECT_EQ(sounds.Width(), 460);
    EXPECT_EQ(sounds.KindSelector()->Rows(), (std::vector<std::string>{"GENERIC", "BEHAVIOR", "DESTROYABLE_BUILDING", "ATTACK_HIT_MATERIAL"}));
    EXPECT_EQ(sounds.EventSelector()->Count(), 19);
    EXPECT_EQ(sounds.EventSelector()->SelectedText(), "GENERIC");
    // The last of 19 rows, counted from 0.
    EXPECT_EQ(sounds.EventSelector()->Row(18), "CARAVAN_ARRIVED");
    for (const char* button : {"store", "set", "del", "toggle info", "event start", "event stop", "sound helper"})
        EXPECT_NE(sounds.GetDialog(button), nullptr) << button;
    EXPECT_EQ(sounds.Status(), "multiple \\ none objects selected") << "nothing selected";

    xEntity::eEntity* rock = Spawn("rock");
    xEntity::eEntity* house = Spawn("house");
    // Two entities give the same status as none, and no object to edit, because the page works on
    // a single one.
    Select({rock, house});
    EXPECT_EQ(sounds.Status(), "multiple \\ none objects selected");
    EXPECT_EQ(sounds.Editor()->Object(), nullptr);

    Select({house});
    char id[8];
    // The id is shown in lower-case hexadecimal padded to four digits: 26 would read 001a.
    std::snprintf(id, sizeof id, "%04x", static_cast<unsigned>(house->ActorId()));
    EXPECT_EQ(sounds.Status(), std::string(" id(") + id + ") name(house)");
    // The editor is given the extender, not the group inside it, so an entity whose kind has no
    // group can still be edited.
    EXPECT_EQ(sounds.Editor()->Object(), Game::Sound::eSound::GetGroup(house));
    // Rules out that the line above compared two nulls.
    EXPECT_NE(sounds.Editor()->Object(), nullptr);
}

TEST_F(SoundPageTest, SetGivesTheExtenderOfTheChosenKindAndDelTakesItAway) {
    xEntity::eEntity* rock = Spawn("rock");
    Select({rock});
    SoundPage& sounds = Page();
    EXPECT_EQ(sounds.Editor()->Object(), nullptr) << "no sound extender yet";
    // Row 1 is BEHAVIOR. The extender is made although the kind has no group, and the editor moves
    // to it.
    sounds.KindSelector()->Choose(1);
    ASSERT_TRUE(sounds.Press("set"));
    const Game::Sound::eSound* sound = Game::Sound::eSound::GetGroup(rock);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Group(), nullptr) << "BEHAVIOR has no group";
    EXPECT_EQ(sounds.Editor()->Object(), sound);

    // Row 0 is GENERIC: set on an entity that already has the extender changes its kind.
    sounds.KindSelector()->Choose(0);
    sounds.Press("set");
    ASSERT_NE(GroupOf(rock), nullptr);
    EXPECT_EQ(GroupOf(rock)->Kind(), Game::Sound::SGK_GENERIC);

    // Stands in for an edit made by hand; storing then takes the mark off the title.
    sounds.Editor()->Changed();
    EXPECT_EQ(sounds.Title(), "Sound workspace *changed*");
    sounds.Press("store");
    EXPECT_EQ(sounds.Title(), "Sound workspace");

    sounds.Press("del");
    EXPECT_EQ(Game::Sound::eSound::GetGroup(rock), nullptr);
    EXPECT_EQ(sounds.Editor()->Object(), nullptr);
}

TEST_F(SoundPageTest, AnEntityGoneIsReportedWhenStored) {
    xEntity::eEntity* house = Spawn("house");
    Select({house});
    SoundPage& sounds = Page();
    // Taken while the entity still lives, since the status expected later begins with this text.
    const std::string description = sounds.Description();
    sounds.Editor()->Changed();
    // The page is not told here; it finds out when store looks for the entity, and then drops the
    // object it was editing.
    xEntity::Delete(house);
    sounds.Press("store");
    EXPECT_EQ(sounds.Status(), description + " is DELETED on Store!!!");
    EXPECT_EQ(sounds.Editor()->Object(), nullptr);
    sounds.Press("set");
    EXPECT_EQ(sounds.Status(), description + " is DELETED on Store!!!") << "set does nothing without the entity";
}

TEST_F(SoundPageTest, TheChosenEventIsRaisedAndStopped) {
    xEntity::eEntity* house = Spawn("house");
    Select({house});
    SoundPage& sounds = Page();
    const int ambient = Game::Sound::SE_BUILDING_PEOPLE_AMBIENT;
    // The event's number is used as the row, so the selector must list the events in the order of
    // their numbers.
    sounds.EventSelector()->Choose(ambient);
    auto& group = dynamic_cast<Game::Sound::DestroyableBGroup&>(*GroupOf(house));
    // Checked once here, because the lines below dereference the result.
    ASSERT_NE(group.Find(ambient), nullptr);
    sounds.Press("event start");
    EXPECT_TRUE(group.Find(ambient)->IsPlaying());
    sounds.Press("event stop");
    EXPECT_FALSE(group.Find(ambient)->IsPlaying());
}

TEST_F(SoundPageTest, TheCommandOpensThePageWhereItWasClosedAndIsRefusedInAMultiplayerGame) {
    // The desktop must exist before its size is read or the command can open a dialog on it.
    xUi::Init();
    int width = 0, height = 0;
    xUi::DesktopSize(width, height);
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    {
        xConsole::eCapture console;
        xConsole::ExecString("zqSound");
        EXPECT_NE(console.Text().find("refused in a multiplayer game"), std::string::npos);
        // The refusal comes before the page is made, so no dialog is left on the desktop.
        EXPECT_EQ(xUi::GetDesktop()->GetDialog(SoundPage::NAME), nullptr);
    }
    // Ends the multiplayer game, after which the same command is accepted.
    Game::Multiplayer::Done();
    xConsole::ExecString("zqSound");
    xUi::eDialog* opened = xUi::GetDesktop()->GetDialog(SoundPage::NAME);
    ASSERT_NE(opened, nullptr);
    // The page is 460 wide, so 470 leaves a gap of 10 at the right edge. On a desktop of 1024 by
    // 768 it would open at 554, 318.
    EXPECT_EQ(opened->X(), width - 470);
    EXPECT_EQ(opened->Y(), height - 450);
    opened->SetPlace(30, 40, opened->Width(), opened->Height());
    // Closing the page is what has to keep its place: 30, 40 must survive until the command opens
    // it again.
    xUi::GetDesktop()->RemoveChild(opened);
    xConsole::ExecString("zqSound");
    // Looked up again, as the earlier pointer belongs to the page that was closed.
    opened = xUi::GetDesktop()->GetDialog(SoundPage::NAME);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->X(), 30);
    EXPECT_EQ(opened->Y(), 40);
    xUi::Done();
}

}  // namespace
