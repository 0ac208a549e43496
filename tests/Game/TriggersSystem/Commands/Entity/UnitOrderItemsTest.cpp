// The items that order units about as the editor and the compiler see them: every variant's
// script text and tree label, the "type" lists in the editor's order with the stored values they
// stand for, new items, pages stored and loaded again unchanged, the script machine reading the
// texts back, and arguments of the wrong type that change nothing.
#include <gtest/gtest.h>

#include "EntityCommandsFixture.h"
#include "Game/TriggersSystem/Commands/Entity/SC_Attack.h"
#include "Game/TriggersSystem/Commands/Entity/SC_ChangeFraction.h"
#include "Game/TriggersSystem/Commands/Entity/SC_GoSafetyBuilding.h"
#include "Game/TriggersSystem/Commands/Entity/SC_HealthLock.h"
#include "Game/TriggersSystem/Commands/Entity/SC_Pocket.h"
#include "Game/TriggersSystem/Commands/Entity/SC_Protect.h"
#include "Game/TriggersSystem/Commands/Entity/SC_UpdateBehaviour.h"
#include "Game/TriggersSystem/Commands/Entity/SC_Waypoint.h"
#include "Game/Nationality/EntityKingdom.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/dda/Service.h"

namespace {

using namespace Game::TriggerSystem;

// The tests here add no state of their own. An item is made by its editor name through the
// fixture's Item(), optionally with a page text, and then judged from outside: by its compiled
// script text, by the rows ShowPage() gives for it, or by what Run() reports when the script
// machine gets a command text.
class UnitOrderItemsTest : public EntityCommandsTest::EntityCommandsFixture {};

// A table test: the page's "type" picks which script command is written, and the remaining keys
// become its arguments. The command's suffix need not be the type's name: raw gives "_class" for
// the health lock and the behaviour update, but "_zone" for the pocket and the safety building.
TEST_F(UnitOrderItemsTest, EveryVariantCompilesAndLabelsItsParameters) {
    // The page holds bare rows without a "properties" wrapper, while the expected text is the
    // whole command with its braces, so argument order, quoting and number format are compared
    // too.
    struct eCase {
        const char* item;
        const char* page;
        const char* text;
        const char* label;
    };
    // Arguments follow the command's order, and keys left out still take their place. The protect
    // page with only p and t compiles to "p" "" 20.0 "" "t" "": empty strings for the missing
    // texts and 20.0 for the missing radius. Modes compile to numbers: lock 0 and unlock 1;
    // pacific 0, aggressive 1 and ultra_agressive 2.
    const eCase cases[] = {
        {"Attack entity", R"({type tag} {attacker_tag a} {attacker_raw r} {attacking_kingdom k} {attacking_tag t} {attacking_zone z})",
         R"({sc_attack_tag "a" "r" "k" "t" "z"})", "T: a; R: r; S: k"},
        {"Attack entity", R"({type raw} {attacker_tag a} {attacker_raw r} {attacking_kingdom k} {attacking_raw "t1 t2"} {attacking_zone z})",
         R"({sc_attack_raw "a" "r" "k" "t1 t2" "z"})", "T: a; R: r; K: k"},
        {"Attack entity", R"({type zone} {attacker_tag a} {attacker_raw r} {attacking_zone z})", R"({sc_attack_zone "a" "r" "z"})",
         "R: a; Z:r; Z: z"},
        {"Health lock", R"({type raw} {mode unlock} {entities "a b"} {kingdom k} {zone z})", R"({sc_unit_health_lock_class 1 "a b" "k" "z"})",
         "U: a b"},
        {"Health lock", R"({type tag} {mode lock} {tag g} {zone ""})", R"({sc_unit_health_lock_tag 0 "g" ""})", "T: g"},
        {"Health lock", R"({type name} {mode unlock} {name n} {zone z})", R"({sc_unit_health_lock_name 1 "n" "z"})", "N: n"},
        {"Health lock", R"({type zone} {mode lock} {zone z} {kingdom k})", R"({sc_unit_health_lock_zone 0 "z" "k"})", "Z: z; K: k"},
        {"Waypoint", R"({type raw} {unit u} {kingdom k} {zone z} {path p} {mode ultra_agressive})",
         R"({sc_waypoint_raw "u" "k" "z" "p" 2})", "U: u; Z: z; K: k; P: p"},
        {"Waypoint", R"({type tag} {tag t} {zone z} {path p} {mode aggressive})", R"({sc_waypoint_tag "t" "z" "p" 1})",
         "T: t; Z: z; P: p"},
        {"Waypoint", R"({type name} {name n} {zone z} {path p} {mode pacific})", R"({sc_waypoint_name "n" "z" "p" 0})",
         "N: n; Z: z; P: p"},
        {"Waypoint", R"({type script} {path patrol} {mode ultra_agressive})", R"({sc_waypoint_script "patrol" 2})", "; P: patrol"},
        {"Update behaviour", R"({type raw} {units "u v"} {kingdom k} {zone z})", R"({sc_everyday_behaviour_class "u v" "k" "z"})",
         "U: u v; K: k; Z: z"},
        {"Update behaviour", R"({type tag} {tag t} {zone z})", R"({sc_everyday_behaviour_tag "t" "z"})", "T: t; Z: z"},
        {"Update behaviour", R"({type name} {name n} {zone ""})", R"({sc_everyday_behaviour_name "n" ""})", "N: n; Z: "},
        {"Change fraction", R"({type tag} {tag t} {new_kingdom nk} {zone z})", R"({sc_change_fraction_tag "t" "nk" "z"})",
         "T: t; K: nk; Z: z"},
        {"Change fraction", R"({type raw} {entities "a b"} {kingdom k} {new_kingdom nk} {zone z})",
         R"({sc_change_fraction_raw "a b" "k" "nk" "z"})", "R: a b; K: k; NK: nk; Z: z"},
        {"Change fraction", R"({type name} {name n} {new_kingdom k} {zone z})", R"({sc_change_fraction_name "n" "k" "z"})",
         "T: n; K: k; Z: z"},
        {"Protect entity", R"({type tag} {protector_tag p} {protected_tag t})", R"({sc_protect_tag "p" "" 20.0 "" "t" ""})",
         "T: p; R: ; S: "},
        {"Protect entity",
         R"({type raw} {protector_tag p} {protector_raw r} {protect_radius 8.5} {protected_kingdom k} {protected_raw "t1 t2"} {protected_zone z})",
         R"({sc_protect_raw "p" "r" 8.5 "k" "t1 t2" "z"})", "T: p; R: r; K: k"},
        {"Pocket", R"({type raw} {units "u v"} {zone z} {kingdom k} {in_logovo_tag in} {out_logovo_tag out})",
         R"({sc_pocket_zone "u v" "z" "k" "in" "out"})", "U: u v; Z: z; K: k; L: in"},
        {"Pocket", R"({type tag} {tag t} {in_logovo_tag in} {out_logovo_tag out})", R"({sc_pocket_tag "t" "in" "out"})", "T: t; L: in"},
        {"Pocket", R"({type name} {name n} {in_logovo_tag in} {out_logovo_tag out})", R"({sc_pocket_name "n" "in" "out"})", "N: n; L: in"},
        {"Go safety building", R"({type raw} {units u} {zone z} {kingdom k1} {logovo_tag l})",
         R"({sc_go_safety_building_zone "u" "z" "k1" "l"})", "U: u; Z: z; K: k1; L: l"},
        {"Go safety building", R"({type tag} {tag t} {logovo_tag l})", R"({sc_go_safety_building_tag "t" "l"})", "T: t; L: l"},
        {"Go safety building", R"({type name} {name n} {logovo_tag l})", R"({sc_go_safety_building_name "n" "l"})", "N: n; L: l"},
    };
    for (const eCase& c : cases) ExpectCompiledAndLabelled(c.item, c.page, c.text, c.label);
}

// The text of a new item also shows which variant it starts with, and that need not be the first
// entry of its list: "Pocket" lists raw first but starts as tag, while "Waypoint" starts as raw.
// Reordering a list therefore must not be taken as changing the default.
TEST_F(UnitOrderItemsTest, NewItemsAndTheirTypeListsInTheEditorsOrder) {
    // types and values run in parallel: the entry shown as types[i] must be stored as values[i].
    // Both need the same length, because the loop below indexes values by the size of types.
    struct eCase {
        const char* item;
        const char* text;
        std::vector<string> types;
        std::vector<int> values;  // the stored value of each entry
    };
    // In two items the place in the list and the stored value differ. "Health lock" shows name
    // third and zone fourth but stores them as 3 and 2; "Change fraction" shows raw first and tag
    // second but stores them as 1 and 0.
    const eCase cases[] = {
        {"Attack entity", R"({sc_attack_tag "" "" "" "" ""})", {"tag", "raw", "zone"}, {0, 1, 2}},
        {"Health lock", R"({sc_unit_health_lock_tag 0 "" ""})", {"raw", "tag", "name", "zone"}, {0, 1, 3, 2}},
        {"Waypoint", R"({sc_waypoint_raw "" "" "" "" 0})", {"raw", "tag", "name", "script"}, {0, 1, 2, 3}},
        {"Update behaviour", R"({sc_everyday_behaviour_tag "" ""})", {"raw", "tag", "name"}, {0, 1, 2}},
        {"Change fraction", R"({sc_change_fraction_tag "" "" ""})", {"raw", "tag", "name"}, {1, 0, 2}},
        {"Protect entity", R"({sc_protect_tag "" "" 20.0 "" "" ""})", {"tag", "raw"}, {0, 1}},
        {"Pocket", R"({sc_pocket_tag "" "" ""})", {"raw", "tag", "name"}, {0, 1, 2}},
        {"Go safety building", R"({sc_go_safety_building_tag "" ""})", {"raw", "tag", "name"}, {0, 1, 2}},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.item);
        std::unique_ptr<xHelper::eScriptCommand> item = Item(c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Compiled(*item), c.text);
        // The page is taken before the edits below, so it describes the item as it was created.
        const xDda::ePage shown = xDda::ShowPage(*item);
        ASSERT_FALSE(shown.rows.empty());
        // The edits go to the "type" row by path, but an editor meets the rows in order, so the
        // selector must be the first one.
        EXPECT_EQ(shown.rows[0].name, "type");
        // The list is reached through a pointer, so a row without names has to stop the test here,
        // before it is read.
        ASSERT_NE(shown.rows[0].info.names, nullptr);
        EXPECT_EQ(shown.rows[0].info.names->Names(), c.types);
        // An edit passes the place in the list, not the stored value, and the selector then has to
        // hold the stored one. For "Health lock", editing to 2 picks "name" and must leave 3 in
        // the selector.
        for (std::size_t i = 0; i < c.types.size(); ++i) {
            ASSERT_TRUE(xDda::EditValue(*item, xDda::MakePath({"properties", "type"}), xDda::eValue::Of(static_cast<int>(i))));
            // The cast is to a reference, so an item that is not an SC_VariantCommand throws and
            // fails the test instead of giving a null.
            EXPECT_EQ(dynamic_cast<SC_VariantCommand&>(*item).Variants().Selector(), c.values[i]) << c.types[i];
        }
    }
    // The change of side stores "tag" as 0 and "raw" as 1.
    std::unique_ptr<xHelper::eScriptCommand> change = Item("Change fraction", "{type raw}");
    // The stored page names the variant in words, while the selector in memory holds its number.
    EXPECT_NE(Stored(*change).find("raw"), std::string::npos);
    EXPECT_EQ(dynamic_cast<SC_ChangeFraction&>(*change).Variants().Selector(), CHANGE_FRACTION_RAW);
    // The table above checks the numbers through the selector; these two lines tie the named
    // constants to the same numbers.
    EXPECT_EQ(CHANGE_FRACTION_RAW, 1);
    EXPECT_EQ(CHANGE_FRACTION_TAG, 0);

    // The pages' choice lists and the two mode tables.
    const xDda::ePage attack = xDda::ShowPage(*Item("Attack entity", "{type raw}"));
    // The count is asserted before rows are indexed. The six rows are the type and the five
    // arguments of sc_attack_raw. The browse entries compared below are functions, and they differ
    // by role: the attackers are chosen from units, the attacked from units and buildings.
    ASSERT_EQ(attack.rows.size(), 6u);
    EXPECT_EQ(attack.rows[2].info.browse, &Utility::GetRawUnitsWithSpace);
    EXPECT_EQ(attack.rows[3].info.browse, &Game::GetKingdomsWithSpace);
    EXPECT_EQ(attack.rows[4].info.browse, &Utility::GetRawUnitsAndBuildingsWithSpace);
    // The item is a temporary that is gone after this statement, yet its rows are read afterwards,
    // so the name lists they point to must not live inside the item. Without a page text the item
    // is the default tag variant: type, mode, tag and zone make four rows.
    const xDda::ePage lock = xDda::ShowPage(*Item("Health lock"));
    ASSERT_EQ(lock.rows.size(), 4u);
    EXPECT_EQ(lock.rows[1].info.names->Names(), (std::vector<string>{"lock", "unlock"}));
    // The five rows are type, tag, zone, path and mode. The order of the mode names matters beyond
    // display, as it matches the numbers 0, 1 and 2 that the modes compile to.
    const xDda::ePage walk = xDda::ShowPage(*Item("Waypoint", "{type tag}"));
    ASSERT_EQ(walk.rows.size(), 5u);
    EXPECT_EQ(walk.rows[1].info.browse, &Game::GetTagsWithSpace);
    EXPECT_EQ(walk.rows[3].info.browse, &Utility::GetWaypointsGroups);
    EXPECT_EQ(walk.rows[4].info.names->Names(), (std::vector<string>{"pacific", "aggressive", "ultra_agressive"}));
}

// Arguments are counted from expr1, the first one after the command's name, and the warning gives
// both the type found and the type required.
TEST_F(UnitOrderItemsTest, AnArgumentOfTheWrongTypeWarnsAndChangesNothing) {
    // Each text has the right number of arguments and one of the wrong type. There is no
    // conversion between kinds: "0" in quotes is refused where an int is due, and "8" where a
    // float is due.
    const struct {
        const char* text;
        const char* warning;
    } cases[] = {
        {R"({sc_attack_tag "hero" "" "" 3 ""})", "sc_attack_tag: type of expr4 is wrong <int> (req <string>)"},
        {R"({sc_attack_zone "hero" "" 1.5})", "sc_attack_zone: type of expr3 is wrong <float> (req <string>)"},
        {R"({sc_unit_health_lock_tag "0" "hero" ""})", "sc_unit_health_lock_tag: type of expr1 is wrong <string> (req <int>)"},
        {R"({sc_waypoint_tag "hero" "" "patrol" "1"})", "sc_waypoint_tag: type of expr4 is wrong <string> (req <int>)"},
        {R"({sc_waypoint_script 7 0})", "sc_waypoint_script: type of expr1 is wrong <int> (req <string>)"},
        {R"({sc_everyday_behaviour_name 2 ""})", "sc_everyday_behaviour_name: type of expr1 is wrong <int> (req <string>)"},
        {R"({sc_change_fraction_tag "hero" "k1" 0})", "sc_change_fraction_tag: type of expr3 is wrong <int> (req <string>)"},
        {R"({sc_protect_raw "hero" "" "8" "" "soldier" ""})", "sc_protect_raw: type of expr3 is wrong <string> (req <float>)"},
        {R"({sc_pocket_zone "hero" "" "" "in" 5})", "sc_pocket_zone: type of expr5 is wrong <int> (req <string>)"},
        {R"({sc_go_safety_building_name "hero" 1})", "sc_go_safety_building_name: type of expr2 is wrong <int> (req <string>)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each text keeps the reports apart. Comparing the whole list means
        // exactly one warning, with nothing more reported after the refusal.
        xDebug::eCapture reports;
        Run(c.text);
        EXPECT_EQ(reports.Texts(), (std::vector<string>{c.warning}));
    }
    EXPECT_EQ(Game::GetEntityKingdom(Entity(2)).GetName().str(), "k1");
}

}  // namespace
