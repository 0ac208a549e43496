// "Unit action" and "Unit perk" on the sample level: the items' texts and labels, which units each
// variant reaches (the unit-type variant of "Unit perk" with an empty Kingdom reaches every
// kingdom's units, that of "Unit action" none), the 20-action limit, and what is left unsaid.
#include "Game/TriggersSystem/Commands/Entity/SC_UnitAction.h"
#include "Game/TriggersSystem/Commands/Entity/SC_UnitPerk.h"

#include <gtest/gtest.h>

#include "EntityCommandsFixture.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/Actions/ActionStaticData.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/TableText.h"
#include "engine/core/ConsoleCapture.h"

namespace {

using namespace Game::TriggerSystem;

class UnitActionTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    void SetUp() override {
        EntityCommandsFixture::SetUp();
        // The manager type is registered before the loop below looks up, deletes and adds managers
        // on the heroes.
        Game::UnitActions::RegisterActionManager();
        // 22 actions "a0".."a21", besides the sample's war cry.
        const std::string kind = "<b_ranged>false</b_ranged><s_alignment>help</s_alignment><s_type>heal</s_type>"
                                 "<s_used_skill>magic</s_used_skill><s_location>target</s_location><Effects></Effects>"
                                 "<Target><Group><s_g>ally_unit</s_g></Group></Target>";
        std::string xml = "<Actions><Action><s_name>war_cry</s_name>" + kind + "</Action>";
        // Gives every action the same body, so only the name differs. With 22 of them a test can
        // add 21 different actions and run past the limit of 20.
        for (int i = 0; i < 22; ++i) xml += "<Action><s_name>a" + std::to_string(i) + "</s_name>" + kind + "</Action>";
        auto actions = UnitsTest::Document(xml + "</Actions>");
        auto effects = UnitsTest::Document("<Effects></Effects>");
        db.LoadFromRoots(actions->GetRoot(), effects->GetRoot());
        // The instance is set to this fixture's own member, so the table is filled first and
        // TearDown has to unset it before the member is destroyed.
        Game::UnitActions::ActionsDB::SetInstance(&db);
        // The sample's heroes come with the sample's actions (a manager made from the definition copies
        // them): the tests start from new, empty managers.
        for (unsigned id : {2u, 3u}) {
            // The held manager is deleted first so that the new one takes its place. The lookup
            // may give null, in which case there is nothing to delete.
            if (auto* held = Game::UnitActions::ActionManager::FromEntity(Entity(id))) Entity(id)->ExtenderDelete(held);
            ASSERT_NE(Entity(id)->ExtenderAdd(new Game::UnitActions::ActionManager), nullptr);
        }
    }
    void TearDown() override {
        // Done while db still exists: the fixture's members are destroyed only after TearDown
        // returns, so no pointer to a dead table is left for the next test.
        Game::UnitActions::ActionsDB::SetInstance(nullptr);
        EntityCommandsFixture::TearDown();
    }
    // Returns the names in the order the manager holds them, which lets tests compare both content
    // and order. The manager is not checked for null, so use it only on entities that have one, as
    // SetUp ensures for 2 and 3.
    static std::vector<std::string> Actions(const xEntity::eEntity* entity) {
        std::vector<std::string> names;
        for (const auto& action : Game::UnitActions::ActionManager::FromEntity(entity)->GetActions())
            names.push_back(action.GetStaticData()->name.str());
        return names;
    }
    static bool HasPerk(unsigned id, const char* perk) { return Game::RPGModule::FromEntity(Entity(id))->HasPerk(eTag(perk)); }
    // The console lines the script text writes.
    static std::vector<string> Lines(const std::string& text) {
        // The capture is made before the script runs and lives only for this call, so the result
        // holds the lines of this one command and none from earlier ones.
        xConsole::eCapture console;
        Run(text);
        return console.Lines();
    }
    // GoogleTest builds a new fixture object for each test, so every test loads its own table.
    Game::UnitActions::ActionsDB db;
};

TEST_F(UnitActionTest, EveryVariantCompilesAndLabelsItsParameters) {
    struct eCase {
        const char* item;
        const char* page;
        const char* text;
        const char* label;
    };
    // Each row holds the item's name, the page values put in, the script text expected and the
    // label expected. Rows without a mode expect 0, the same number as "add"; "remove" gives 1.
    // The labels leave out the mode, and the unit-type rows also leave out kingdom and zone.
    const eCase cases[] = {
        {"Unit action", R"({type tag} {mode add} {tag t} {zone ""} {action war_cry})", R"({sc_unit_action_tag 0 "t" "" "war_cry"})",
         "T: t; A: war_cry"},
        {"Unit action", R"({type zone} {mode remove} {zone z} {kingdom k1} {action war_cry})",
         R"({sc_unit_action_zone 1 "z" "k1" "war_cry"})", "Z: z; K: k1; A: war_cry"},
        {"Unit action", R"({type raw} {mode add} {unit hero_warrior} {kingdom k1} {zone z} {action a1})",
         R"({sc_unit_action_class 0 "hero_warrior" "k1" "z" "a1"})", "U: hero_warrior; A: a1"},
        {"Unit action", R"({type name} {mode add} {name boss} {zone ""} {action a1})", R"({sc_unit_action_name 0 "boss" "" "a1"})",
         "N: boss; A: a1"},
        {"Unit perk", R"({type raw} {mode remove} {units "hero_warrior archer"} {kingdom ""} {zone z} {perk haste})",
         R"({sc_unit_perk_class 1 "hero_warrior archer" "" "z" "haste"})", "U: hero_warrior archer; P: haste"},
        {"Unit perk", R"({type tag} {tag hero} {zone ""} {perk haste})", R"({sc_unit_perk_tag 0 "hero" "" "haste"})", "T: hero; P: haste"},
        {"Unit perk", R"({type name} {name boss} {zone z} {perk haste})", R"({sc_unit_perk_name 0 "boss" "z" "haste"})", "N: boss; P: haste"},
        {"Unit perk", R"({type zone} {zone z} {kingdom k2} {perk haste})", R"({sc_unit_perk_zone 0 "z" "k2" "haste"})",
         "Z: z; K: k2; P: haste"},
    };
    for (const eCase& c : cases) ExpectCompiledAndLabelled(c.item, c.page, c.text, c.label);
    // A new item is set to "tag".
    for (const char* name : {"Unit action", "Unit perk"}) {
        SCOPED_TRACE(name);
        auto item = Item(name);
        // Fatal on purpose, since the next lines dereference the item.
        ASSERT_NE(item, nullptr);
        EXPECT_NE(Stored(*item).find("{type \"tag\"}"), std::string::npos) << Stored(*item);
        // Character 5 is the first letter of the second word: 'a' in "Unit action" and 'p' in
        // "Unit perk". The expected label is therefore "T: ; A: " for the one and "T: ; P: " for
        // the other, with both values still empty.
        EXPECT_EQ(item->DDA_Export(), std::string("T: ") + (name[5] == 'a' ? "; A: " : "; P: "));
    }
}

TEST_F(UnitActionTest, TheUnitTypeVariantsDifferOnAnEmptyKingdom) {
    // Both heroes are of type hero_warrior, entity 2 in k1 and entity 3 in k2, so the kingdom
    // argument alone decides who is reached.
    Run(R"({sc_unit_action_class 0 "hero_warrior" "" "" "war_cry"})");
    EXPECT_TRUE(Actions(Entity(2)).empty() && Actions(Entity(3)).empty()) << "an empty Kingdom selects nothing";
    Run(R"({sc_unit_action_class 0 "hero_warrior" "k2" "" "war_cry"})");
    EXPECT_TRUE(Actions(Entity(2)).empty());
    EXPECT_EQ(Actions(Entity(3)), std::vector<std::string>{"war_cry"});

    Run(R"({sc_unit_perk_class 0 "hero_warrior" "" "" "haste"})");
    EXPECT_TRUE(HasPerk(2, "haste") && HasPerk(3, "haste")) << "an empty Kingdom reaches every kingdom";
    // Mode 1 removes. Taking the perk from k1 only shows that a kingdom, once given, does narrow
    // the perk command too.
    Run(R"({sc_unit_perk_class 1 "hero_warrior" "k1" "" "haste"})");
    EXPECT_FALSE(HasPerk(2, "haste"));
    EXPECT_TRUE(HasPerk(3, "haste"));
    // An unknown kingdom is not treated like an empty one: it matches nobody. An empty list of
    // unit types matches nobody either, even with the kingdom left empty. Both runs use a perk not
    // given before, so one check covers them.
    Run(R"({sc_unit_perk_class 0 "hero_warrior" "nowhere" "" "stone_skin"})");
    Run(R"({sc_unit_perk_class 0 "" "" "" "stone_skin"})");
    EXPECT_FALSE(HasPerk(2, "stone_skin") || HasPerk(3, "stone_skin"));
}

TEST_F(UnitActionTest, TagNameAndZoneChooseTheirUnits) {
    Name(Entity(3), "rival");
    // Entity 3 bears the name but does not stand in "market". The same command with an unknown
    // zone then succeeds, so the zone was what stopped it.
    Run(R"({sc_unit_action_name 0 "rival" "market" "a1"})");
    EXPECT_TRUE(Actions(Entity(3)).empty()) << "outside the zone";
    Run(R"({sc_unit_action_name 0 "rival" "nowhere" "a1"})");
    EXPECT_EQ(Actions(Entity(3)), std::vector<std::string>{"a1"}) << "a zone the mission lacks restricts nothing";
    Run(R"({sc_unit_action_tag 0 "hero" "" "a2"})");
    EXPECT_EQ(Actions(Entity(2)), std::vector<std::string>{"a2"});
    // In the zone variant an unknown zone selects nothing, unlike in the name variant above. This
    // run and the next, with a known zone but no kingdom, are checked together: either one going
    // through would add "a3".
    Run(R"({sc_unit_action_zone 0 "nowhere" "k1" "a3"})");
    Run(R"({sc_unit_action_zone 0 "tavern_yard" "" "a3"})");
    EXPECT_EQ(Actions(Entity(2)), std::vector<std::string>{"a2"}) << "no zone, or no kingdom: nothing";
    Run(R"({sc_unit_action_zone 0 "tavern_yard" "k1" "a3"})");
    // The new action goes to the end of the list, behind "a2". The inner parentheses keep the
    // commas of the braces from splitting the macro's arguments.
    EXPECT_EQ(Actions(Entity(2)), (std::vector<std::string>{"a2", "a3"}));
    // Both heroes stand in the yard, so it is the kingdom k2 that picks entity 3 and leaves out
    // entity 2.
    Run(R"({sc_unit_perk_zone 0 "tavern_yard" "k2" "haste"})");
    EXPECT_TRUE(HasPerk(3, "haste"));
    EXPECT_FALSE(HasPerk(2, "haste"));
}

TEST_F(UnitActionTest, TheTwentyFirstActionIsRefusedAndAnAbsentRemovalIsSilent) {
    // The raw string stops inside the last argument and the number completes it: i = 5 gives "a5".
    // The loop runs 21 times, "a0" to "a20"; the list is full after "a19", so "a20" is turned away
    // and the first 20 stay.
    for (int i = 0; i < 21; ++i) Run(R"({sc_unit_action_tag 0 "hero" "" "a)" + std::to_string(i) + R"("})");
    EXPECT_EQ(Actions(Entity(2)).size(), 20u);
    EXPECT_EQ(Actions(Entity(2)).back(), "a19");
    // "war_cry" is in the table but was not given to the heroes here, so there is nothing to
    // remove, and no console line is written about it.
    EXPECT_TRUE(Lines(R"({sc_unit_action_tag 1 "hero" "" "war_cry"})").empty());
    EXPECT_TRUE(Lines(R"({sc_unit_action_tag 1 "hero" "" "a0"})").empty());
    EXPECT_EQ(Actions(Entity(2)).size(), 19u);
    // "a1" is still held, so if mode 2 were taken for a removal the count would fall from 19 to
    // 18.
    EXPECT_TRUE(Lines(R"({sc_unit_action_tag 2 "hero" "" "a1"})").empty());
    EXPECT_EQ(Actions(Entity(2)).size(), 19u) << "a mode outside the two does nothing";
}

}  // namespace
