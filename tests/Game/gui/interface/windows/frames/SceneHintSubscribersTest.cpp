// The scene hints: names, monster kinds and levels; a unit's attacks and defences; a building's
// gold and its hint refused without a player kingdom; flags; zones; and a unit's hint through the
// main window's panel.
#include "Game/gui/interface/windows/frames/SceneHintSubscribers.h"

#include <gtest/gtest.h>

#include "GUI/StdControls/ControlsListWrap.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Utility/SelectionEvents.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/Flags/FlagView.h"
#include "Game/Flags/RegisterFlags.h"
#include "Game/Units/RPGParamsDB.h"
#include "Game/Units/TableText.h"
#include "Game/gui/interface/windows/ListItems.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/frames/HintContent.h"
#include "Game/gui/interface/windows/frames/HintPanel.h"
#include "engine/core/Event.h"
#include "engine/scene/Zone.h"

namespace {

using Game::Ui::HintContent;
using MainGameWindowTest::LordsFixture;

// Opening tag of a left-aligned paragraph. The expected names are put together from it, one tag
// for each line of the hint.
constexpr const char* kLeft = "<block align=\"TAL_LEFT\">";

// Adds three small entity types and a units table to the lords fixture. Most tests fill a
// HintContent directly through one subscriber, and the last two go through the main window's
// panel.
class SceneHintSubscribersTest : public LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        Game::RegisterFlags();
        // The table must be in place before the swordsman is defined, because the definition takes
        // its record from it.
        Game::RPGParamsDB::SetInstance(&Table());
        Define("hint_swordsman", R"({extenders {"entitynationality"} {"entityclasses" "unit"} {"health" {value_new {max 100.0}}} {"rpgmodule"} {"unit"}})");
        // Undead stands before beast in this list on purpose: the hint must still name beast, so
        // the order of kinds is not that of the definition. The type has no level extender either.
        Define("hint_wolf", R"({extenders {"entitynationality"} {"entityclasses" "unit" "monster" "undead" "beast"} {"health" {value_new {max 10.0}}} {"unit"}})");
        Define("hint_marker", R"({extenders {"entitynationality"} {"flagview"}})");
    }
    void TearDown() override {
        // Clears the pointer only. The table itself stays alive for the definitions that refer to
        // it.
        Game::RPGParamsDB::SetInstance(nullptr);
        LordsFixture::TearDown();
    }

    // The definitions are installed once per process and keep their record: the table lives as
    // long.
    static Game::RPGParamsDB& Table() {
        // Built on the first call and not deleted, so it outlasts every fixture in the process.
        static Game::RPGParamsDB* table = [] {
            auto* made = new Game::RPGParamsDB;
            // The single unit has a melee value and no ranged one, which is why its attack list is
            // expected to hold one entry.
            made->LoadFromRoot(UnitsTest::Document(R"(<P><G><Unit type="hint_swordsman" maxHealth="100" dps_hth="10"/></G></P>)")->GetRoot());
            return made;
        }();
        return *table;
    }
};

TEST_F(SceneHintSubscribersTest, ANamedHeroShowsNameTypeAndLevelAsThreeLeftParagraphs) {
    xEntity::eEntity* hero = Place("hero_lord", "red");
    // Set as finished text, so it appears as it stands, while the type line below it still shows
    // its key with a leading #.
    Game::NameExtender::FromEntity(hero)->GetLocName().localizedName = "Sir Brann";
    Game::FindExtender<Game::Level>(hero)->SetLevel(3);
    HintContent content;
    Game::Ui::EntityName name;
    ASSERT_TRUE(name.Accepts(hero));
    ASSERT_TRUE(name.Fill(content, hero));
    // Three paragraphs in fixed order: own name, type name, level. Only the level line carries a
    // font tag, and it ends with the 3 set above.
    EXPECT_EQ(content.name, std::string(kLeft) + "Sir Brann</block>" + kLeft + "#hero_lord_name</block>" + kLeft +
                                "<font face=\"minion_med_caption_c\">#uiLevel 3</font></block>");
    EXPECT_EQ(content.about, "#hero_lord_desc");
}

TEST_F(SceneHintSubscribersTest, AMonsterShowsItsFirstKindAndABuildingItsUpgradeLevel) {
    HintContent content;
    Game::Ui::EntityName name;
    xEntity::eEntity* wolf = Place("hint_wolf", "blue");
    ASSERT_TRUE(name.Fill(content, wolf));
    EXPECT_EQ(content.name, std::string(kLeft) + "#hint_wolf_name</block>" + kLeft + "#EntityTypeBeast</block>")
        << "beast before undead; no level without a level extender";

    // Starts from empty content, so nothing of the wolf can pass for a line of the building.
    content = HintContent();
    xEntity::eEntity* hall = Place("hall_lords", "red");
    ASSERT_TRUE(name.Fill(content, hall));
    EXPECT_EQ(content.name, std::string(kLeft) + "#hall_lords_name</block>") << "a building without upgrades has no level line";
}

TEST_F(SceneHintSubscribersTest, AUnitWithoutRangedDamageHasOnlyItsMeleeAttackAndAllThreeDefences) {
    xEntity::eEntity* swordsman = Place("hint_swordsman", "red");
    HintContent content;
    Game::Ui::EntityUnit unit(false);
    ASSERT_TRUE(unit.Accepts(swordsman));
    ASSERT_TRUE(unit.Fill(content, swordsman));
    // The sizes are asserted before the entries are read, as an index past the end would be
    // undefined behaviour.
    ASSERT_EQ(content.defence.size(), 1u);
    EXPECT_EQ(content.defence[0].first, "IMG_TTX_attack_melee");
    ASSERT_EQ(content.defenceEx.size(), 3u);
    EXPECT_EQ(content.defenceEx[0].first, "IMG_TTX_deffence_melee");
    EXPECT_EQ(content.defenceEx[1].first, "IMG_TTX_deffence_ranged");
    EXPECT_EQ(content.defenceEx[2].first, "IMG_TTX_deffence_magic");
    EXPECT_EQ(content.state, "") << "no behaviour, no task";

    // The other value of the constructor's flag leaves the attack list of this red unit at one
    // entry.
    Game::Ui::EntityUnit hidden(true);
    HintContent again;
    ASSERT_TRUE(hidden.Fill(again, swordsman));
    EXPECT_EQ(again.defence.size(), 1u);
    EXPECT_FALSE(Game::Ui::EntityUnit(false).Accepts(Place("hall_lords", "red")));
}

TEST_F(SceneHintSubscribersTest, ABuildingShowsItsGoldAndHasNoHintWithoutAPlayerKingdom) {
    xEntity::eEntity* hall = Place("hall_lords", "red");
    Game::Ui::EntityBuilding building;
    HintContent content;
    ASSERT_TRUE(building.Accepts(hall));
    ASSERT_TRUE(building.Fill(content, hall));
    // The hall has no gold, yet the line is still written, with a 0 after the sign.
    EXPECT_EQ(content.extra,
              "<block><font face=\"minion_med_caption_c\">$</font><font face=\"minion_med_caption_c\">0</font></block>");

    // No kingdom is called none, so the new current player has no kingdom object. The next line
    // makes sure of that before the refusal is tested.
    Game::PlayerManager::Get()->SetCurrentPlayer(Game::PlayerManager::Get()->CreatePlayer("nobody", Game::KingdomDescriptor(eTag("none"))));
    ASSERT_EQ(Kingdom(), nullptr);
    // The same building was accepted and filled above. Only the player has changed, so the refusal
    // comes from the missing kingdom.
    EXPECT_FALSE(building.Fill(content, hall));
}

TEST_F(SceneHintSubscribersTest, AFearFlagShowsItsPrizeWithoutTheHeroesLine) {
    xEntity::eEntity* marker = Place("hint_marker");
    Game::Flags::FlagView* view = Game::Flags::GetFlagView(marker);
    ASSERT_NE(view, nullptr);
    Game::Ui::EntityFlag flag;
    ASSERT_TRUE(flag.Accepts(marker));
    // The part both flag kinds share. The explore flag adds a block after it and the fear flag
    // nothing.
    const std::string prize = "<font face=\"minion_med_caption_c\">$</font><font face=\"minion_med_caption_c\">0</font>";

    view->AddEmote(red, Game::Flags::KIND_EXPLORE);
    HintContent content;
    ASSERT_TRUE(flag.Fill(content, marker));
    EXPECT_EQ(content.extra, prize + "<block>#uiFlagInterestFor 0</block>");
    // Searching backwards from position 0 can match only at the start, so the result 0 means that
    // the text begins with the key. What follows the key is left open.
    EXPECT_EQ(content.state.rfind("#uiFlagOwner ", 0), 0u);

    // The content is not emptied before this second fill. Equality with the prize alone therefore
    // also shows that the earlier line was overwritten and not added to.
    view->AddEmote(red, Game::Flags::KIND_FEAR);
    ASSERT_TRUE(flag.Fill(content, marker));
    EXPECT_EQ(content.extra, prize);
    EXPECT_FALSE(flag.Accepts(Place("hall_lords", "red")));
}

TEST_F(SceneHintSubscribersTest, AZoneShowsThePlaceKeysOfTheWordAfterItsAtSign) {
    struct Case {
        const char* id;
        const char* name;
        const char* about;
    };
    // The word begins after the first at sign: a@b@c gives b@c and not c. Without a sign the whole
    // id is used, so yard gives place_yard.
    const Case cases[] = {{"a@temple", "#place_temple_name", "#place_temple_desc"},
                          {"yard", "#place_yard_name", "#place_yard_desc"},
                          {"a@b@c", "#place_b@c_name", "#place_b@c_desc"}};
    Game::Ui::ZoneName zoneName;
    for (const Case& c : cases) {
        // The zone is made on the spot, since the name subscriber needs only its id and no zone of
        // the scene.
        const xHelper::eZone zone(eTag(c.id), Vec3{}, 1.0f);
        HintContent content;
        ASSERT_TRUE(zoneName.Accepts(&zone));
        ASSERT_TRUE(zoneName.Fill(content, &zone));
        EXPECT_EQ(content.name, c.name);
        EXPECT_EQ(content.about, c.about);
    }
}

TEST_F(SceneHintSubscribersTest, TheMainWindowShowsAUnitUnderTheCursorWithItsStatLists) {
    ASSERT_TRUE(Window().OpenInGame());
    Game::Ui::HintPanel& panel = Window().GetHintPanel();
    Game::Ui::HintSettings settings;
    // The two waiting times lie far apart, so showing after a few ticks points to the one for
    // entities. The long update time keeps refreshes out of the way.
    settings.pretimeEntity = 0.07f;
    settings.pretimeInterface = 1.0f;
    settings.updateTime = 100.0f;
    panel.UseSettings(settings);
    panel.SetActive(true);
    xEntity::eEntity* swordsman = Place("hint_swordsman", "red");
    // Sent as a real selection event and not as a call on the panel, so the path from hovering to
    // the panel is tested as well.
    eEvent(Game::EntitySelect::EV_HOVER_ENTERED, new Game::EntitySelect::SelectionItemEventData(Game::EntitySelect::MakeItem(swordsman)))
        .Send();
    // Hovering only starts the wait. The panel becomes visible through the two ticks below.
    ASSERT_TRUE(panel.IsShowPending());
    EXPECT_EQ(panel.LinkedEntity(), swordsman);
    for (int i = 0; i < 2; ++i) panel.HandleEvent(eEvent(Game::Ui::HintPanel::EV_INTERFACE_TICK));
    ASSERT_TRUE(panel.IsVisible()) << "the scene pre-time";
    // The controls hold one attack and three defences, the same counts that the unit subscriber
    // gave for this type when called directly.
    EXPECT_EQ(ControlsListWrap("GAME_WINDOW", "defence_LIST", false).GetItemsCount(), 1);
    EXPECT_EQ(ControlsListWrap("GAME_WINDOW", "defenceEx_LIST", false).GetItemsCount(), 3);
    EXPECT_EQ(MainGameWindowTest::ItemText(MainGameWindowTest::ListItemAt("GAME_WINDOW", "defenceEx_LIST", 1), "icon"),
              "IMG_TTX_deffence_ranged");

    eEvent(Game::EntitySelect::EV_HOVER_LEFT, new Game::EntitySelect::SelectionItemEventData(Game::EntitySelect::MakeItem(swordsman))).Send();
    EXPECT_TRUE(panel.IsHideRequested());
}

TEST_F(SceneHintSubscribersTest, AZoneHintIsShownLocalizedAndAnUnscopedZoneHasNone) {
    ASSERT_TRUE(Window().OpenInGame());
    Game::Ui::HintPanel& panel = Window().GetHintPanel();
    Game::Ui::HintSettings settings;
    settings.updateTime = 100.0f;
    panel.UseSettings(settings);
    panel.SetActive(true);
    const xHelper::eZone yard(eTag("yard"), Vec3{}, 1.0f);
    panel.ShowZoneHint(&yard, true, true);
    // ZoneName itself accepts this id, as the test of the place keys shows. It is the panel that
    // turns away a zone without an at sign.
    EXPECT_FALSE(panel.IsShowPending()) << "a zone without a scoped name is not interactive";
    const xHelper::eZone temple(eTag("a@temple"), Vec3{}, 1.0f);
    panel.ShowZoneHint(&temple, true, true);
    ASSERT_TRUE(panel.IsZoneShown());
    panel.HandleEvent(eEvent(Game::Ui::HintPanel::EV_INTERFACE_TICK));
    ASSERT_TRUE(panel.IsVisible());
    // The subscriber writes the key for the place name, and the panel holds the text it stands
    // for. The header control is then checked for that same text.
    EXPECT_EQ(panel.Content().name, "The Temple");
    EXPECT_EQ(MainGameWindowTest::ItemText(GUI::Application::Instance().FindComponent("GAME_WINDOW", "PANEL_hint"), "hint_header_name"),
              "The Temple");
    // A zone hint has no entity behind it, so the call with null has to end it too.
    panel.OnEntityGone(nullptr);
    EXPECT_TRUE(panel.IsHideRequested()) << "a zone hint is dropped with a null entity";
}

}  // namespace
