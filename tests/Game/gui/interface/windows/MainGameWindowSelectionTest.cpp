// The main game window's selection over the lords' scene: the menu group of an own hero and of a
// zone, the warning for what may not be selected, the camera on a double click, the quick flag of
// the right mouse button and the markers a selection leaves, all local to this peer.
#include <gtest/gtest.h>

#include "GUI/SystemLevel/Interfaces/System.h"
#include "Game/CameraControl/CameraEvents.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/Flags/Flag.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/RegisterFlags.h"
#include "Game/Utility/SelectionEvents.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/gui/dynamic/ControlGroup.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/interface/ui_controls/FlagControl.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "Game/gui/interface/windows/SelectedGold.h"
#include "Game/gui/interface/windows/SelectionMarkers.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/TexModder.h"
#include "engine/scene/Zone.h"
#include "support/EventRecorder.h"
#include "support/RecordingSounds.h"

namespace {

using Game::EntitySelect::SelectionItem;
using GUI::Dynamic::ControlGroup;
using GUI::Dynamic::ControlGroupManager;

// Window() is the main game window here, opened over the lords' scene. Some tests send a selection
// event, as a click would, and others call the selection methods directly; what follows is read
// from the selection, the menu groups, the flag control and the recorded sounds. The sound manager
// and the mouse locks are shared by the whole process, so TearDown puts them back for the next
// test.
class MainGameWindowSelectionTest : public MainGameWindowTest::LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        // A living soldier that can be flagged and carries a marker.
        Define("soldier", R"({skeleton {bone "root" {bone "head" {at 0.0 0.0 1.8}}}}
            {extenders {"entitynationality"} {"entityclasses" "unit" "hero"} {"health" {value_new {max 100.0}}}
                       {"ideath.unitdeath"} {"unit"}})");
        ASSERT_TRUE(Window().OpenInGame());
        // The interface is given a pointer to the fixture's own recorder under a name of its own,
        // then told to use it in place of the real manager.
        GUI::System::RegisterSoundManager("selection_sounds", &sounds);
        GUI::System::SelectSoundManager("selection_sounds");
    }
    void TearDown() override {
        // Switched back before the fixture is destroyed, because the recorder is a member of it
        // and later sounds would otherwise reach a dead object.
        GUI::System::SelectSoundManager("ZQ_SoundManager");
        Game::Ui::MouseLocks::Instance().Reset();
        LordsFixture::TearDown();
    }
    // The interface's shut-down after each test releases the groups.
    static ControlGroup& Group(const char* name) {
        // The manager takes ownership, and the test keeps a reference to the group, which lives on
        // until the interface shuts down.
        return ControlGroupManager::Instance().AddGroup(std::make_unique<ControlGroup>(name));
    }
    // Sends a selection of one item as an event, so it passes the window's own handler, which
    // SelectDescriptor does not. The tests use code 2 for a double click and 0 for a single one.
    static void Gesture(const SelectionItem& item, int code) {
        eEvent(Game::EntitySelect::EV_SELECTION_MADE, new Game::EntitySelect::SelectionListEventData({item}, code)).Send();
    }

    TestSupport::RecordingSounds sounds;
};

TEST_F(MainGameWindowSelectionTest, AnOwnHeroAndAZoneShowTheirMenuGroups) {
    // The names decide which menu opens. The hero's is its definition's name with "_main", and the
    // zone "a@W" leads through the part after "@" to "W_zone_main". Both groups have to exist
    // before the selection looks for them.
    ControlGroup& heroMenu = Group("hero_lord_main");
    ControlGroup& zoneMenu = Group("W_zone_main");
    xEntity::eEntity* hero = PlaceLord("m1");
    Window().SelectDescriptor(Game::EntitySelect::MakeItem(hero), 0, false);
    EXPECT_EQ(Window().GetSelection().GetEntity(), hero);
    EXPECT_TRUE(heroMenu.IsActive());

    const xHelper::eZone zone(eTag("a@W"), Vec3(5.0f, 5.0f, 0.0f), 2.0f);
    Window().SelectDescriptor(Game::EntitySelect::MakeItem(&zone), 0, false);
    EXPECT_EQ(Window().GetSelection().GetKind(), Game::EntitySelect::KIND_ZONE);
    EXPECT_FALSE(heroMenu.IsActive()) << "the hero's menu went with it";
    EXPECT_TRUE(zoneMenu.IsActive());
    // Deselecting hides the zone's menu, and it happens while the local zone still exists.
    Window().Deselect();
    EXPECT_FALSE(zoneMenu.IsActive());
}

TEST_F(MainGameWindowSelectionTest, WhatMayNotBeSelectedIsRefusedWithAWarning) {
    xEntity::eEntity* hero = PlaceLord("m1");
    SelectionItem item = Game::EntitySelect::MakeItem(hero);
    // The same kind of hero is selected without trouble in the test above. Here the item alone is
    // changed, so the refusal comes from its type and not from the entity.
    item.type.kind = Game::EntitySelect::KIND_UNSELECTABLE;
    item.type.Flag(Game::EntitySelect::FLAG_SELECTABLE, false);
    // Set up before the call to catch the warning. Its count is asserted first, because the line
    // after it reads the first text.
    xDebug::eCapture warnings;
    Window().SelectDescriptor(item, 0, false);
    EXPECT_FALSE(Window().GetSelection().IsZoneOrEntitySelected());
    ASSERT_EQ(warnings.Texts().size(), 1u);
    EXPECT_EQ(warnings.Texts()[0], "attempt to select unselectable entity or zone: 'hero_lord', type=128");
}

TEST_F(MainGameWindowSelectionTest, ADoubleClickFollowsTheSelectionAndASingleClickStopsFollowing) {
    xEntity::eEntity* hero = PlaceLord("m1");
    TestSupport::EventRecorder camera{Game::Camera::EV_LOOK_AT};
    // A double click does three things at once: it selects the hero, makes the camera follow it
    // and sends a single look-at event.
    Gesture(Game::EntitySelect::MakeItem(hero), 2);
    EXPECT_EQ(Window().GetSelection().GetEntity(), hero);
    EXPECT_TRUE(Window().CameraFollowsSelection());
    EXPECT_EQ(camera.received, std::vector<int>{Game::Camera::EV_LOOK_AT});
    // A single click on the hero already selected still ends the following, so the click itself
    // counts and not a change of selection.
    Gesture(Game::EntitySelect::MakeItem(hero), 0);
    EXPECT_FALSE(Window().CameraFollowsSelection());
}

TEST_F(MainGameWindowSelectionTest, WhileABuildingIsPlacedClicksSelectNothing) {
    xEntity::eEntity* hero = PlaceLord("m1");
    // The same click selects the hero when no building is being placed; the active building
    // control is what holds it back.
    Window().GetBuildingControl().Activate();
    Gesture(Game::EntitySelect::MakeItem(hero), 0);
    EXPECT_FALSE(Window().GetSelection().IsZoneOrEntitySelected());
    Window().GetBuildingControl().Deactivate(false);
}

TEST_F(MainGameWindowSelectionTest, TheRightButtonFlagsAnEnemyForAttackAnOwnUnitForProtectionAndTheDeadForExploring) {
    // Relation 1 makes blue an enemy of red. The flag type depends on it: a soldier of blue gets
    // an attack flag, one of red a protection flag.
    Game::Diplomacy::Diplomacy::Get()->SetRelation(red, blue, 1);
    struct Case {
        const char* definition;
        const char* kingdom;
        int startedType;
        const char* sound;
    };
    // A case with a sound expects the flag to be posted at once. The one without expects the flag
    // control to stay active until a point is chosen, and it is there that startedType is
    // compared: 3 for the dead lord.
    for (const Case& c : {Case{"soldier", "blue", 0, "flag_attack"}, Case{"soldier", "red", 1, "flag_protect"},
                          Case{"dead_lord", "blue", 3, nullptr}}) {
        // Emptied for each case, because the first sound played is the one compared.
        sounds.played.clear();
        xEntity::eEntity* target = Place(c.definition, c.kingdom);
        Window().SelectEntityRef(target);
        Window().RightClickFlagCommand();
        Game::Ui::FlagControl& flags = Window().GetFlagControl();
        if (c.sound) {
            ASSERT_FALSE(sounds.played.empty()) << c.definition << " of " << c.kingdom;
            EXPECT_EQ(sounds.played.front(), c.sound) << "posted at once";
            EXPECT_FALSE(flags.IsActive());
        } else {
            EXPECT_TRUE(flags.IsActive()) << "waits for the point";
            EXPECT_EQ(flags.GetFlagType(), c.startedType);
            // Ends the pending flag, which would otherwise still be active after the test.
            flags.Deactivate(false);
        }
        // Sets the cooldown to zero, so the command of the next case does not have to wait for
        // this one's to run out.
        Window().SetControlCooldown(0.0f);
        Window().Deselect();
    }
}

TEST_F(MainGameWindowSelectionTest, APlacedFlagSelectsWhatItHangsOnOrShowsItsPrizeWhenThatIsSelected) {
    // The fixtures do not register the flags, and the two definitions below use flag extenders, so
    // this has to come before them.
    Game::RegisterFlags();
    Define("flagged_soldier", R"({extenders {"entitynationality"} {"entityclasses" "unit"} {"health" {value_new {max 100.0}}}
                                 {"ideath.unitdeath"} {"unit"} {"flagview"}})");
    Define("fear_pole", R"({extenders {"fearflag"} {"flagview"} {"entitynationality"}})");
    Game::Diplomacy::Diplomacy::Get()->SetRelation(red, blue, 1);
    // Checks the flag before dereferencing it and posts it with red's money. A failed ASSERT
    // leaves the lambda only, so the test goes on to its next check.
    auto post = [this](Game::Flags::Flag* flag, float prize) {
        ASSERT_NE(flag, nullptr);
        ASSERT_TRUE(Game::Flags::PlaceOrderWithPrize(*Kingdom(), *flag, prize));
    };
    // The selected flag itself: its prize is shown.
    xEntity::eEntity* pole = Place("fear_pole", "red");
    post(Game::Flags::FindFlag(pole), 120.0f);
    // Posting selects nothing by itself: it leaves one delayed event, which the window's updates
    // work off later.
    ASSERT_EQ(Window().GetDelayedEvents().Size(), 1u) << "a new order waits to be selected";
    Window().SelectEntityRef(pole);
    // Empties the text first, so the "120" read below can come only from the updates.
    Game::Ui::ShowSelectedGold("");
    Update(2);
    EXPECT_EQ(Window().GetSelection().GetEntity(), pole);
    EXPECT_EQ(WindowText("select_obj_gold_text"), "120");

    // Posted while something else is selected: the flagged entity becomes the selection.
    xEntity::eEntity* enemy = Place("flagged_soldier", "blue");
    post(Game::Flags::AttachOrderFlag(*Kingdom(), enemy, Game::Flags::KIND_ATTACK), 80.0f);
    // Two updates count as 0.4 s for the window. The pole was selected until now, and the new
    // order moves the selection to the flagged enemy instead of showing a prize.
    Update(2);
    EXPECT_EQ(Window().GetSelection().GetEntity(), enemy);

    // Another kingdom's flag, or an entity whose view holds none of the kinds asked, selects nothing.
    Window().DoSelectFlag(pole, blue);
    Window().DoSelectFlag(Place("flagged_soldier", "blue"), red);
    Window().DoSelectFlag(Place("soldier", "blue"), red);
    EXPECT_EQ(Window().GetSelection().GetEntity(), enemy);
}

TEST_F(MainGameWindowSelectionTest, MarkersAreLocalColouredByRelationAndScaledOnce) {
    Game::Diplomacy::Diplomacy::Get()->SetRelation(red, blue, 1);
    xEntity::eEntity* enemy = Place("soldier", "blue");
    // Read after the soldier is placed, so draws made by the placing do not count. Markers exist
    // on this peer alone; a draw from the synchronised sequence for them would put this peer out
    // of step with the others.
    const uint32_t afterPlace = xRnd::synced.Counter();
    Game::Ui::MarkerLink unitMarker;
    Game::Ui::SpawnUnitMarker(unitMarker, enemy);
    ASSERT_NE(unitMarker.Get(), nullptr);
    EXPECT_TRUE(unitMarker.Get()->Local());
    EXPECT_EQ(xRnd::synced.Counter(), afterPlace) << "no synchronised draw";
    EXPECT_EQ(xEntity::Extender<xEntity::eTexModder>(unitMarker.Get())->Single(), eTag("enemy"));
    // Deletes the marker and empties the link, so the same link can take the next marker.
    Game::Ui::DeleteAttachedMarker(unitMarker);
    EXPECT_EQ(unitMarker.Get(), nullptr);

    xEntity::eEntity* own = Place("soldier", "red");
    Game::Ui::SpawnUnitMarker(unitMarker, own);
    ASSERT_NE(unitMarker.Get(), nullptr);
    EXPECT_EQ(xEntity::Extender<xEntity::eTexModder>(unitMarker.Get())->Single(), eTag()) << "allied and own: the default";
    Game::Ui::DeleteAttachedMarker(unitMarker);

    Game::Ui::MarkerLink ring;
    ring = xEntity::eSpawn(xEntity::xRaw::eId("selection_building")).World(&xScene::eScene::the->World()).Local().Entity();
    ASSERT_NE(ring.Get(), nullptr);
    // Scaling twice has to reuse the bone made the first time. The second call sets the scale and
    // does not multiply it: x ends at 4, not at 2 times 4 = 8.
    Game::Ui::SetMarkerScale(ring.Get(), Vec3(2.0f, 3.0f, 1.0f));
    Game::Ui::SetMarkerScale(ring.Get(), Vec3(4.0f, 3.0f, 1.0f));
    int scaleBones = 0;
    for (int i = 0; i < ring.Get()->Skeleton()->Count(); ++i) scaleBones += ring.Get()->Skeleton()->At(i)->Name() == eTag("##scaleBone##");
    EXPECT_EQ(scaleBones, 1);
    // The ring's own bone hangs below the scale bone, which is how the scale reaches the ring.
    EXPECT_EQ(Game::Ui::GetScaleBone(ring.Get())->Children().front()->Name(), eTag("ring"));
    EXPECT_FLOAT_EQ(Game::Ui::GetScaleBone(ring.Get())->MatrixBase().rot.row[0].x, 4.0f);
    Game::Ui::DeleteMarker(ring);
}

TEST_F(MainGameWindowSelectionTest, AUnitInABuildingHasNoMarkerAndABuildAreaServesWithoutASelectionArea) {
    xEntity::eEntity* inside = Place("soldier", "red");
    // A unit inside a building gets no marker, and the link stays empty.
    Game::Unit::FromEntity(inside)->EnterBuilding();
    Game::Ui::MarkerLink marker;
    Game::Ui::SpawnUnitMarker(marker, inside);
    EXPECT_EQ(marker.Get(), nullptr);

    // The hut has a "build_area" but no "selection_area", and the shed has neither. This separates
    // falling back to the other area from having nothing to measure.
    Define("marker_hut", R"({extenders {"entitynationality"} {"building"}}
                            {zones {zone "build_area" {area obb2 {center 0 0} {extent 2 1} {axis 1 0} {rotate}}}})");
    Define("marker_shed", R"({extenders {"entitynationality"} {"building"}})");
    // The shed comes first, while the link is still empty, so a null afterwards shows that no
    // marker was made.
    Game::Ui::SpawnBuildingMarker(marker, Place("marker_shed", "red"));
    EXPECT_EQ(marker.Get(), nullptr) << "no area, no marker";
    Game::Ui::SpawnBuildingMarker(marker, Place("marker_hut", "red"));
    ASSERT_NE(marker.Get(), nullptr);
    EXPECT_EQ(marker.Get()->RawId(), xEntity::xRaw::eId("selection_building"));
    EXPECT_TRUE(marker.Get()->Local());
    Game::Ui::DeleteMarker(marker);
}

TEST_F(MainGameWindowSelectionTest, ATurnedBuildingsRingIsScaledAlongItsAreasOwnAxes) {
    Define("marker_long_hall", R"({extenders {"entitynationality"} {"building"}}
                                  {zones {zone "selection_area" {area obb2 {center 0 0} {extent 4 1} {axis 1 0} {rotate}}}})");
    xEntity::eEntity* hall = Place("marker_long_hall", "red");
    const Vec3 turned(0.0f, 1.0f, 0.0f);
    // Turns the hall from the x axis to the y axis, so its long side now lies along y in the
    // world. A ring measured along the world's axes would get the two factors swapped, 1 and 4.
    hall->SetPlacement(nullptr, &turned);
    Game::Ui::MarkerLink ring;
    Game::Ui::SpawnBuildingMarker(ring, hall);
    ASSERT_NE(ring.Get(), nullptr);
    // The ring is 2 m across and turns with the building: 8 m along it, 2 m across it.
    const Matrix34& scale = Game::Ui::GetScaleBone(ring.Get())->MatrixBase();
    // The extents 4 and 1 are half sizes: 2 * 4 = 8 m over the ring's 2 m gives 4 along the
    // building, and 2 * 1 = 2 m over 2 m gives 1 across it.
    EXPECT_FLOAT_EQ(scale.rot.row[0].x, 4.0f);
    EXPECT_FLOAT_EQ(scale.rot.row[1].y, 1.0f);
    Game::Ui::DeleteMarker(ring);
}

}  // namespace
