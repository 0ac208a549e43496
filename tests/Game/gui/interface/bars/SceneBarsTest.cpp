// The bars over units: which entities show them in each view mode, a unit in a building, a dead
// unit, a video, the scale at equal camera limits, a mana-only entity and the relation colours.
#include "Game/gui/interface/bars/SceneBars.h"

#include <gtest/gtest.h>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/Death/Death.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/SaveLoad/GameSpecificOptions.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "Game/Units/Unit.h"
#include "Game/Utility/SelectionEvents.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/core/SetRegistry.h"

namespace {

using Game::Ui::SceneBars;

// Tests place entities of two small definitions, fetch their bar entries, drive the bars through
// updates, events or mode changes, and then read the properties of the GUI components. SceneBars
// belongs to the scene as an extender, so it is registered before SetUp replaces the scene, and
// closing the scene ends it. Red is the current player, so relations and colours are seen from
// red's side. Tunables are global and are reset after each test.
class SceneBarsTest : public MainGameWindowTest::LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        // Registration has to come before the new scene is created below, because the bars are
        // then fetched from that scene.
        Utility::RegisterSceneExtender<SceneBars>(1);
        SceneBars::RegisterTunables();
        xScene::Close();
        new xScene::eScene(true);
        Game::Kingdoms::Get()->AddKingdom(red);
        Game::Kingdoms::Get()->AddKingdom(blue);
        Game::PlayerManager::Get()->SetCurrentPlayer(Game::PlayerManager::Get()->CreatePlayer("p1", red));
        // Full health of 100 and mana of 5 out of 10 give progress values of 100 and 50, which the
        // layout test expects.
        Define("bar_unit", R"({extenders {"entitynationality"} {"entityclasses" "unit"} {"unit"} {"ideath.unitdeath"}
            {"health" {value_new {max 100.0}}} {"mana" {value {{value 5.0} {usemin true} {min 0.0} {usemax true} {max 10.0}}}}})");
        // Without a health extender this entity gets a mana bar alone.
        Define("spirit", R"({extenders {"entitynationality"} {"ideath.unitdeath"}
            {"mana" {value {{value 5.0} {usemin true} {min 0.0} {usemax true} {max 10.0}}}}})");
        ASSERT_TRUE(Window().OpenInGame());
        ASSERT_NE(Bars(), nullptr);
    }
    void TearDown() override {
        // Camera limits set by one test would otherwise scale the bars of the next.
        xSet::ResetAll();
        LordsFixture::TearDown();
    }
    static SceneBars* Bars() { return SceneBars::Get(); }
    // Adds an entry only when the entity has none; an existing one is returned without a refresh.
    // Callers keep the reference while further entries are added, so entries must not move in
    // their container.
    static SceneBars::Entry& Entry(xEntity::eEntity* entity) {
        if (!Bars()->FindEntry(entity)) Bars()->AddOrRefresh(entity, SceneBars::KIND_UNIT);
        return *Bars()->FindEntry(entity);
    }
    // A missing bar counts as hidden, so a false answer does not prove that the bar exists; tests
    // that care check the pointer as well.
    static bool Visible(const GUI::BaseComponent* bar) { return bar && bar->GetPropertyValue<bool>("visible"); }
    static int Int(const GUI::BaseComponent* bar, const char* property) { return bar->GetPropertyValue<int>(property); }
    // Stands in for the mouse by sending the hover event directly, so no cursor position or
    // picking is involved.
    static void Hover(xEntity::eEntity* entity, bool entered) {
        eEvent(entered ? Game::EntitySelect::EV_HOVER_ENTERED : Game::EntitySelect::EV_HOVER_LEFT,
               new Game::EntitySelect::SelectionItemEventData(Game::EntitySelect::MakeItem(entity)))
            .Send();
    }
};

TEST_F(SceneBarsTest, AllShowsEveryBarCursorTheHoveredAndTheSelectedOne) {
    xEntity::eEntity* unit = Place("bar_unit", "red");
    xEntity::eEntity* other = Place("bar_unit", "red", Vec3(5.0f, 0.0f, 0.0f));
    SceneBars::Entry& entry = Entry(unit);
    Entry(other);
    Bars()->UpdateAll(true);
    EXPECT_TRUE(Visible(entry.healthBar));
    EXPECT_TRUE(Visible(entry.manaBar));

    // No update runs between the mode change, the hover events and the checks: each must change
    // visibility at once.
    Bars()->ApplyModeName("cursor");
    EXPECT_EQ(Bars()->GetMode(), Game::Ui::HBVM_OVER_CURSORS);
    EXPECT_FALSE(Visible(entry.healthBar));
    Hover(unit, true);
    EXPECT_TRUE(Visible(entry.healthBar));
    EXPECT_FALSE(Visible(Entry(other).healthBar));
    Hover(unit, false);
    EXPECT_FALSE(Visible(entry.healthBar));

    // Selection, unlike hovering, is checked only after an update, which also marks the entry as
    // forced.
    Window().SelectDescriptor(Game::EntitySelect::MakeItem(other), false, false);
    Bars()->UpdateAll(true);
    EXPECT_TRUE(Visible(Entry(other).healthBar)) << "the selected entity always";
    EXPECT_TRUE(Entry(other).forced);

    Bars()->SetMode(Game::Ui::HBVM_ALL);
    EXPECT_TRUE(Visible(entry.healthBar));
    xConsole::eCapture console;
    Bars()->ApplyModeName("in_combat");
    EXPECT_EQ(Bars()->GetMode(), Game::Ui::HBVM_ALL);
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{
                                   "unknown bars view mode, \"all\", \"cursor\" or \"in_combat\" mode expected"}));
}

// The first call only brings the option to a known value, so its result is ignored: it may have
// held that value already. The second is a real change and must return true. The mode is read
// without an update in between.
TEST_F(SceneBarsTest, TheOptionsModeReachesTheBars) {
    Game::ZQOptions* options = Game::ZQOptions::Instance();
    ASSERT_NE(options, nullptr);
    options->GameSpecific().SetOption("healthbar_mode", Game::Ui::HBVM_ALL);
    ASSERT_TRUE(options->GameSpecific().SetOption("healthbar_mode", Game::Ui::HBVM_OVER_CURSORS));
    EXPECT_EQ(Bars()->GetMode(), Game::Ui::HBVM_OVER_CURSORS);
    options->GameSpecific().SetOption("healthbar_mode", Game::Ui::HBVM_ALL);
    EXPECT_EQ(Bars()->GetMode(), Game::Ui::HBVM_ALL);
}

// Entering a building is checked after an update, but leaving must show the bars immediately; the
// further update proves that they stay. After death the entry itself remains and only its two bar
// pointers become null, so code holding an entry must test them.
TEST_F(SceneBarsTest, AUnitInABuildingHasNoBarsUntilItLeavesAndADeadOnesGo) {
    xEntity::eEntity* unit = Place("bar_unit", "red");
    SceneBars::Entry& entry = Entry(unit);
    Game::Unit::FromEntity(unit)->EnterBuilding();
    Bars()->UpdateAll(true);
    EXPECT_FALSE(Visible(entry.healthBar));
    EXPECT_FALSE(entry.shown);
    Game::Unit::FromEntity(unit)->LeaveBuilding();
    EXPECT_TRUE(Visible(entry.healthBar)) << "shown again as it leaves";
    Bars()->UpdateAll(true);
    EXPECT_TRUE(Visible(entry.healthBar));

    Game::FindExtender<Game::Death>(unit)->Die();
    ASSERT_NE(entry.healthBar, nullptr) << "until the next update";
    Bars()->UpdateAll(true);
    EXPECT_EQ(entry.healthBar, nullptr);
    EXPECT_EQ(entry.manaBar, nullptr);
}

// The first event suspends the bars and the second resumes them. Resuming sets the entry active by
// itself, while visibility is checked only after the next update.
TEST_F(SceneBarsTest, AVideoSuspendsAllBarsUntilItEndsAlsoAfterDestroy) {
    SceneBars::Entry& entry = Entry(Place("bar_unit", "red"));
    Bars()->UpdateAll(true);
    eEvent(7200072).Send();
    EXPECT_FALSE(Bars()->IsEnabled());
    EXPECT_FALSE(entry.active);
    EXPECT_FALSE(Visible(entry.healthBar));
    eEvent(7200073).Send();
    EXPECT_TRUE(Bars()->IsEnabled());
    EXPECT_TRUE(entry.active);
    Bars()->UpdateAll(true);
    EXPECT_TRUE(Visible(entry.healthBar));

    // Destroy empties the entries, so the reference taken above must not be used from here on.
    Bars()->Destroy();
    EXPECT_TRUE(Bars()->GetEntries().empty());
    eEvent(7200072).Send();
    EXPECT_FALSE(Bars()->IsEnabled()) << "the video events outlive Destroy";
    eEvent(7200073).Send();
    xScene::Close();
    eEvent(7200072).Send();  // the extender is gone with its subscriptions
}

// Equal limits leave no range to place the camera distance in, so the expected scale is the fixed
// maximum of 4. The product is cut to a whole number: a base width of 10.3 would give 41.
TEST_F(SceneBarsTest, EqualCameraLimitsScaleByTheMaximumAndAManaOnlyBarSitsAtTheHealthTop) {
    xSet::RegisterFloat("cam_distanceMin", 30.0f).Set(30.0f);
    xSet::RegisterFloat("cam_distanceMax", 30.0f).Set(30.0f);
    // Both entities stand at the same default position, which makes their bar tops comparable.
    xEntity::eEntity* unit = Place("bar_unit", "red");
    xEntity::eEntity* spirit = Place("spirit", "red");
    SceneBars::Entry& both = Entry(unit);
    SceneBars::Entry& manaOnly = Entry(spirit);
    Bars()->UpdateAll(true);
    EXPECT_EQ(Int(both.healthBar, "width"), static_cast<int>(both.healthBarWidth * 4.0f));
    EXPECT_EQ(Int(both.manaBar, "width"), static_cast<int>(both.manaBarWidth * 4.0f));
    EXPECT_EQ(manaOnly.healthBar, nullptr);
    ASSERT_NE(manaOnly.manaBar, nullptr);
    EXPECT_EQ(Int(manaOnly.manaBar, "top"), Int(both.healthBar, "top")) << "no health bar: h = 0";
    // The mana bar starts two health bar heights below the health top. With a top of 40 and a
    // height of 6 that is 52; with no health bar the height is 0 and it stays at 40.
    EXPECT_EQ(Int(both.manaBar, "top"), Int(both.healthBar, "top") + 2 * Int(both.healthBar, "height"));
    EXPECT_EQ(Int(both.healthBar->FindChild(SceneBars::HEALTH_PROGRESS, true), "value"), 100);
    EXPECT_EQ(Int(both.manaBar->FindChild(SceneBars::MANA_PROGRESS, true), "value"), 50);
}

// Relation 1 gives the enemy colour and 2 the ally colour, while red's own unit needs no relation.
// The colour is read with no update, so it must be set when the bar is made.
TEST_F(SceneBarsTest, HealthBarsTakeTheColourOfTheRelation) {
    Game::Diplomacy::Diplomacy::Get()->SetRelation(red, blue, 1);
    const struct {
        const char* kingdom;
        const char* colour;
    } cases[] = {{"red", "ZQ_BAR_HEALTH_PLAYER"}, {"blue", "ZQ_BAR_HEALTH_ENEMY"}};
    for (const auto& c : cases) {
        SceneBars::Entry& entry = Entry(Place("bar_unit", c.kingdom));
        const GUI::BaseComponent* progress = entry.healthBar->FindChild(SceneBars::HEALTH_PROGRESS, true);
        EXPECT_EQ(progress->GetPropertyValue<std::string>("bar_color"), c.colour) << c.kingdom;
    }
    Game::Diplomacy::Diplomacy::Get()->SetRelation(red, blue, 2);
    // A new unit is placed after the relation changes, so this checks the colour of a fresh bar,
    // not the recolouring of an existing one.
    xEntity::eEntity* ally = Place("bar_unit", "blue");
    SceneBars::Entry& entry = Entry(ally);
    EXPECT_EQ(entry.healthBar->FindChild(SceneBars::HEALTH_PROGRESS, true)->GetPropertyValue<std::string>("bar_color"),
              "ZQ_BAR_HEALTH_ALLY");
}

}  // namespace
