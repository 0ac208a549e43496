// The selection control: the hover events of the frame update, and what a button release picks
// and tells the interface.
#include <vector>

#include "SelectFixture.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "engine/scene/Fog.h"
#include "engine/ui/Input.h"

namespace {

using namespace Game::EntitySelect;
using Game::GameEntitySelectionControl;

// Drives the selection control directly, without a main window or real input, and compares the
// events it sends. MouseAt places the mouse over a world point, after which RefreshHover updates
// the hovered item, or Click sends a press and a release. Two recorders turn the resulting events
// into plain lists, so a test can compare their kind, order and number in one step. A test with
// several phases clears the release list between them.
class GameEntitySelectionControlTest : public SelectTest::SelectFixture {
protected:
    void SetUp() override {
        SelectFixture::SetUp();
        xScene::eScene::the->GameMode(true);
        control = dynamic_cast<GameEntitySelectionControl*>(xSceneControl::Current(GameEntitySelectionControl::NAME));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(control, nullptr);
    }
    void MouseAt(const Vec3& world) { mouse->MoveTo(Screen(world)); }
    // The mouse has to be in place first, because the pick is made around its position. Both
    // halves are sent: the press begins a selection and the release finishes it.
    void Click(const Vec3& world) {
        MouseAt(world);
        xUi::xInput::eEvent press;
        press.code = xUi::xInput::MOUSE_LEFT;
        press.flags = xUi::xInput::F_PRESSED;
        control->Scene_Keydown(press);
        xUi::xInput::eEvent release;
        release.code = xUi::xInput::MOUSE_LEFT;
        release.flags = xUi::xInput::F_RELEASED;
        control->Scene_Keyup(release);
    }

    GameEntitySelectionControl* control = nullptr;
    // {id, entity of the item} of the hover events.
    std::vector<std::pair<int, const xEntity::eEntity*>> hovers;
    // Declared after the list it writes to. Members are destroyed in reverse order, so the
    // recorder goes before its list does.
    KingdomsTest::EventRecorder hoverLog{{EV_HOVER_ENTERED, EV_HOVER_LEFT}, [this](const eEvent& event) {
                                             hovers.emplace_back(event.Id(), event.DataAs<SelectionItemEventData>()->item.Entity());
                                         }};
    // {id, pick mode, did something} of the release events.
    struct Release {
        int id;
        int mode;
        bool did;
        bool operator==(const Release&) const = default;
    };
    std::vector<Release> releases;
    // The three events carry different data, and DataAs gives null for a type that does not match,
    // so one handler can try them in turn. The first two kinds have no outcome to report and are
    // entered with false.
    KingdomsTest::EventRecorder releaseLog{{EV_SELECTION_DROPPED, EV_SELECTION_MADE, EV_RELEASE_HANDLED}, [this](const eEvent& event) {
                                               if (const auto* d = event.DataAs<PickModeEventData>()) releases.push_back({event.Id(), d->mode, false});
                                               if (const auto* d = event.DataAs<SelectionListEventData>()) releases.push_back({event.Id(), d->mode, false});
                                               if (const auto* d = event.DataAs<ReleaseEventData>()) releases.push_back({event.Id(), d->mode, d->didSomething});
                                           }};
};

TEST_F(GameEntitySelectionControlTest, MovingFromOneItemToAnotherLeavesTheFirstThenEntersTheSecond) {
    xEntity::eEntity* a = SpawnOf("hero", "blue", Vec3(4.0f, 10.0f, 0.0f));
    xEntity::eEntity* b = SpawnOf("hero", "blue", Vec3(16.0f, 10.0f, 0.0f));
    // Narrows the pick box so that it holds one hero at a time; they stand 12 units apart.
    xConsole::ExecString("zqMagnetCursorArea 10");
    MouseAt(a->Position());
    control->RefreshHover();
    // A repeated refresh over the same item must send nothing, which is why the expected list has
    // a single entry for entering a.
    control->RefreshHover();
    MouseAt(b->Position());
    control->RefreshHover();
    MouseAt(Vec3(10.0f, 18.0f, 0.0f));
    control->RefreshHover();
    using Hover = std::pair<int, const xEntity::eEntity*>;
    EXPECT_EQ(hovers, (std::vector<Hover>{{EV_HOVER_ENTERED, a}, {EV_HOVER_LEFT, a}, {EV_HOVER_ENTERED, b}, {EV_HOVER_LEFT, b}}));
    EXPECT_EQ(GameEntitySelectionControl::HoveredEntity(), nullptr);
}

TEST_F(GameEntitySelectionControlTest, WithoutTheMainWindowOnTopNothingIsHovered) {
    xEntity::eEntity* hero = SpawnOf("hero", "blue", Vec3(10.0f, 10.0f, 0.0f));
    MouseAt(hero->Position());
    // UpdateHover is the whole frame update, which depends on the main window. The other tests
    // call RefreshHover, which does its work without that window.
    control->UpdateHover();
    EXPECT_TRUE(hovers.empty());
}

TEST_F(GameEntitySelectionControlTest, SwitchingOffLeavesTheHoveredItemOnce) {
    xEntity::eEntity* hero = SpawnOf("hero", "blue", Vec3(10.0f, 10.0f, 0.0f));
    MouseAt(hero->Position());
    control->RefreshHover();
    // The three calls together may send one leave event: once the item has been left, neither a
    // refresh while switched off nor a second switch-off repeats it.
    control->Enable(false);
    control->RefreshHover();
    control->Enable(false);
    using Hover = std::pair<int, const xEntity::eEntity*>;
    // Switching off runs the whole frame update, which stops without the main window on top.
    EXPECT_EQ(hovers, (std::vector<Hover>{{EV_HOVER_ENTERED, hero}, {EV_HOVER_LEFT, hero}}));
}

TEST_F(GameEntitySelectionControlTest, AReleaseOverGroundAfterASelectionDropsItOnce) {
    xEntity::eEntity* hero = SpawnOf("hero", "blue", Vec3(10.0f, 10.0f, 0.0f));
    // With the default box the ground click at (2, 18) could still catch the hero at (10, 10).
    xConsole::ExecString("zqMagnetCursorArea 10");
    Click(hero->Position());
    ASSERT_EQ(control->Entities().List().size(), 1u);
    EXPECT_EQ(control->Entities().List()[0].Entity(), hero);
    // The selection is announced before the release is reported as handled, and the report says
    // true because something was selected.
    EXPECT_EQ(releases, (std::vector<Release>{{EV_SELECTION_MADE, 4, false}, {EV_RELEASE_HANDLED, 4, true}}));
    releases.clear();
    Click(Vec3(2.0f, 18.0f, 0.0f));
    EXPECT_EQ(releases, (std::vector<Release>{{EV_SELECTION_DROPPED, 4, false}, {EV_RELEASE_HANDLED, 4, true}}));
    releases.clear();
    // Nothing is left to drop on this second ground click, so the dropped event is missing and the
    // release reports false.
    Click(Vec3(2.0f, 18.0f, 0.0f));
    EXPECT_EQ(releases, (std::vector<Release>{{EV_RELEASE_HANDLED, 4, false}}));
    EXPECT_EQ(control->SelectionPhase(), 0);
}

// The event changes the mode of the next release to 1, and the one after it is back at 4. Both
// clicks hit bare ground with nothing selected, so each gives just the handled event.
TEST_F(GameEntitySelectionControlTest, TheInterfacesPickModeLastsForOneRelease) {
    eEvent(GameEntitySelectionControl::EV_RIGHT_CLICK).Send();
    Click(Vec3(2.0f, 18.0f, 0.0f));
    Click(Vec3(2.0f, 18.0f, 0.0f));
    EXPECT_EQ(releases, (std::vector<Release>{{EV_RELEASE_HANDLED, 1, false}, {EV_RELEASE_HANDLED, 4, false}}));
}

TEST_F(GameEntitySelectionControlTest, ALockedButtonNeitherBeginsNorFinishesASelection) {
    xEntity::eEntity* hero = SpawnOf("hero", "blue", Vec3(10.0f, 10.0f, 0.0f));
    eEvent(Game::Ui::MouseLocks::EV_LOCK, new Game::Ui::LockEventData({"BuildingControl", 1})).Send();
    // Without the lock this click would select the hero. Not even the handled event is sent while
    // the button is locked.
    Click(hero->Position());
    EXPECT_TRUE(control->Entities().List().empty());
    EXPECT_TRUE(releases.empty());
    // The locks live in a shared instance that outlasts the test; a lock left behind would swallow
    // the clicks of later tests.
    eEvent(Game::Ui::MouseLocks::EV_UNLOCK, new Game::Ui::UnlockEventData("BuildingControl")).Send();
    Game::Ui::MouseLocks::Instance().Reset();
}

TEST_F(GameEntitySelectionControlTest, SetSelectionSelectsTheEntitysItemAndAnnouncesIt) {
    xEntity::eEntity* castle = SpawnOf("castle", "red", Vec3(10.0f, 10.0f, 0.0f));
    // The fixture's recorders do not listen for this event, so the test brings its own, created
    // before the call it observes.
    KingdomsTest::EventRecorder set{{EV_SELECTION_SET}};
    control->SetSelection(castle);
    EXPECT_EQ(set.received.size(), 1u);
    ASSERT_EQ(control->Entities().List().size(), 1u);
    EXPECT_EQ(control->Entities().List()[0].type.kind, KIND_BUILDING);
    // Setting a selection from code counts as a hit, although no click took place.
    EXPECT_TRUE(control->Entities().LastClickHit());
    eEvent(GameEntitySelectionControl::EV_CLEAR_SELECTION).Send();
    EXPECT_TRUE(control->Entities().List().empty());
}

TEST_F(GameEntitySelectionControlTest, AnItemUnderTheFogIsNeitherPickedNorSelected) {
    xEntity::eEntity* hero = SpawnOf("hero", "blue", Vec3(10.0f, 10.0f, 0.0f));
    xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    ASSERT_NE(fog, nullptr);
    Kingdom("red").GetFogmap().SetKingdom(Game::KingdomDescriptor(eTag("red"), true));
    fog->Enabled(true);
    // Makes sure the fog really covers the hero; otherwise the checks below would not be about
    // fog.
    ASSERT_TRUE(Game::FogOfWar::IsEntityHidden(hero, Kingdom("red")));
    Click(hero->Position());
    EXPECT_EQ(releases, (std::vector<Release>{{EV_RELEASE_HANDLED, 4, false}}));
    // Goes past the pick and offers the item to the list directly, which shows that the list makes
    // its own check for hidden entities.
    control->Entities().PushSelection(MakeItem(hero));
    EXPECT_TRUE(control->Entities().List().empty()) << "a hidden entity is not pushed either";
    fog->Enabled(false);
}

}  // namespace
