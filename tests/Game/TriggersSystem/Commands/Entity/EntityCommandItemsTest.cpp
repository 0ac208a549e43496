// The items of the commands on entities and kingdoms as the editor and the compiler see them: every
// variant's script text and tree label, the "type" lists in the editor's order, new items, pages
// stored and loaded again unchanged, the script machine reading the texts back, and arguments of
// the wrong type that change nothing.
#include <gtest/gtest.h>

#include "Game/TriggersSystem/Commands/Entity/SC_ChangeKingdomsDiplomacy.h"
#include "Game/TriggersSystem/Commands/Entity/SC_DeleteEntity.h"
#include "Game/TriggersSystem/Commands/Entity/SC_Eperience.h"
#include "Game/TriggersSystem/Commands/Entity/SC_LinkFx.h"
#include "Game/TriggersSystem/Commands/Entity/SC_LinkZone.h"
#include "Game/TriggersSystem/Commands/Entity/SC_MakeGuardPoint.h"
#include "Game/TriggersSystem/Commands/Entity/SC_PlayerRegalArtefact.h"
#include "Game/TriggersSystem/Commands/Entity/SC_UnitArtefact.h"
#include "EntityCommandsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/script/Arguments.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/dda/Service.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/scene/SceneFiles.h"

namespace {

using namespace Game::TriggerSystem;

// Follows the commands from their editor items to the script machine. An item is filled from page
// text, compiled to one script call and labelled for the tree, and calls to the same commands are
// later run with a badly typed argument. Tables of cases drive the tests, so a changed script
// format or label has to be changed in its row as well. The parameter lists and the run calls
// depend on the entities of the fixture's scene, and World turns that scene into text so that two
// moments can be compared.
class EntityCommandItemsTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    // The scene as a saved mission holds it, and how many entities it has.
    static std::string World() {
        // The entity count is added so that a lost or extra entity shows even if the mission text
        // alone would not tell.
        return StoreText([](xIo::xSdl::eWriter& w) { xScene::WriteMission(w, *xScene::eScene::the); }) +
               std::to_string(xScene::eScene::the->EntityCount());
    }
};

TEST_F(EntityCommandItemsTest, EveryVariantCompilesAndLabelsItsParameters) {
    // The page holds the properties as stored, text the exact script call they compile to, and
    // label the line in the tree.
    struct eCase {
        const char* item;
        const char* page;
        const char* text;
        const char* label;
    };
    // Words chosen from a list compile to numbers. For artefacts a page without a mode gives 0 and
    // "remove" gives 1; for effects "add" is 0, "remove" 1 and "set" 2; the relation "Enemy" is 1.
    // Saved scripts hold these numbers, so changing one would change what an existing script
    // means. Lists of names stay one string with their spaces untouched, as the double space in
    // "tavern_yard  market" shows, and an empty parameter is still written as "" to keep the later
    // arguments in place.
    const eCase cases[] = {
        {"Unit artefact", R"({type raw} {mode remove} {units "hero_warrior archer"} {kingdom k1} {zone yard} {artefact ring})",
         R"({sc_unit_artefact_class 1 "hero_warrior archer" "k1" "yard" "ring"})", "U: hero_warrior archer; A: ring"},
        {"Unit artefact", R"({type tag} {tag hero} {zone yard} {artefact ring})", R"({sc_unit_artefact_tag 0 "hero" "yard" "ring"})",
         "T: hero; A: ring"},
        {"Unit artefact", R"({type name} {name boss} {zone ""} {artefact ring})", R"({sc_unit_artefact_name 0 "boss" "" "ring"})",
         "N: boss; A: ring"},
        {"Unit artefact", R"({type zone} {zone yard} {kingdom k2} {artefact ring})", R"({sc_unit_artefact_zone 0 "yard" "k2" "ring"})",
         "Z: yard; K: k2; P: ring"},
        {"Delete entity", R"({type raw} {entities "tavern chest"} {kingdom k1} {zone yard})",
         R"({sc_delete_entity_class "tavern chest" "k1" "yard"})", "U: tavern chest; K: k1; Z: yard"},
        {"Delete entity", R"({type tag} {tag treasure} {zone yard})", R"({sc_delete_entity_tag "treasure" "yard"})", "T: treasure; Z: yard"},
        {"Delete entity", R"({type name} {name boss} {zone ""})", R"({sc_delete_entity_name "boss" ""})", "N: boss; Z: "},
        {"Delete entity", R"({type script})", "{sc_delete_entity_script}", ""},
        {"Experience", R"({type raw} {units hero_warrior} {count 120} {kingdom k1})", R"({sc_experience_class "hero_warrior" 120 "k1"})",
         "U: hero_warrior; C: 120; K: k1"},
        {"Experience", R"({type tag} {tag town} {count -5})", R"({sc_experience_tag "town" -5})", "T: town; C: -5"},
        {"Experience", R"({type zone} {zone yard} {units hero_warrior} {count 7} {kingdom ""})",
         R"({sc_experience_zone "yard" "hero_warrior" 7 ""})", "U: hero_warrior; Z: yard; C: 7; K: "},
        {"Experience", R"({type name} {name boss} {count 3})", R"({sc_experience_name "boss" 3})", "N: boss; C: 3"},
        {"Diplomacy", R"({first k1} {second k2} {relation "Enemy"})", R"({SC_change_kingdoms_diplomacy  "k1" "k2" 1})",
         "R: Enemy; K1: k1; K2: k2"},
        {"player.regal_artefact", R"({mode remove} {kingdom k1} {artefact divine_wrath})", R"({SC_Regal_Artefact  1 "k1" "divine_wrath"})",
         "K: k1; A: divine_wrath"},
        {"Link zone", R"({type tag} {tag hero} {zone "tavern_yard  market"})", R"({sc_zone_tag "hero" "tavern_yard  market"})",
         "T: hero; Z: tavern_yard  market"},
        {"Link zone", R"({type name} {name boss} {zone market})", R"({sc_zone_name "boss" "market"})", "N: boss; Z: market"},
        {"Guard point", R"({type tag} {tag building} {zone yard} {min_radius 4.0} {max_radius 8.5})",
         R"({sc_guard_point_tag "building" "yard" 4.0 8.5})", "T: building; Z: yard"},
        {"Guard point", R"({type name} {name boss} {zone ""} {min_radius 9.0} {max_radius 2.0})", R"({sc_guard_point_name "boss" "" 9.0 2.0})",
         "N: boss; Z: "},
        {"Link fx", R"({type tag} {tag hero} {zone yard} {mode set} {fx hero_glow} {bone root})",
         R"({sc_link_fx_tag "hero" "yard" 2 "hero_glow" "root"})", "T: hero; Z: yard"},
        {"Link fx", R"({type name} {entities "hero_warrior tavern"} {zone ""} {mode add} {fx hero_glow} {bone ""})",
         R"({sc_link_fx_raw "hero_warrior tavern" "" 0 "hero_glow" ""})", "R: hero_warrior tavern; Z: "},
        {"Link fx", R"({type script} {mode remove} {fx hero_glow} {bone head_fx_point})",
         R"({sc_link_fx_script 1 "hero_glow" "head_fx_point"})", "FX: hero_glow"},
    };
    // Texts are compared exactly, down to the two spaces after SC_change_kingdoms_diplomacy and
    // SC_Regal_Artefact. The order of a label is its own: the zone variant of "Experience"
    // compiles the zone first but shows the units first. Radii are passed on as entered, so a
    // minimum of 9.0 with a maximum of 2.0 compiles without being swapped.
    for (const eCase& c : cases) ExpectCompiledAndLabelled(c.item, c.page, c.text, c.label);
}

TEST_F(EntityCommandItemsTest, NewItemsAndTheirTypeListsInTheEditorsOrder) {
    struct eCase {
        const char* item;
        const char* text;
        std::vector<string> types;  // none: the item has no selector
    };
    // A new item with a selector starts as its "tag" variant, even where "raw" heads the list.
    // Strings start empty and numbers at 0, except the relation of "Diplomacy", which starts at 2.
    const eCase cases[] = {
        {"Unit artefact", R"({sc_unit_artefact_tag 0 "" "" ""})", {"raw", "tag", "name", "zone"}},
        {"Delete entity", R"({sc_delete_entity_tag "" ""})", {"raw", "tag", "name", "script"}},
        {"Experience", R"({sc_experience_tag "" 0})", {"raw", "tag", "zone", "name"}},
        {"Diplomacy", R"({SC_change_kingdoms_diplomacy  "" "" 2})", {}},
        {"player.regal_artefact", R"({SC_Regal_Artefact  0 "" ""})", {}},
        {"Link zone", R"({sc_zone_tag "" ""})", {"tag", "name"}},
        {"Guard point", R"({sc_guard_point_tag "" "" 0.0 0.0})", {"tag", "name"}},
        {"Link fx", R"({sc_link_fx_tag "" "" 0 "" ""})", {"tag", "name", "script"}},
    };
    for (const eCase& c : cases) {
        // Names the item in a failure message, since every row fails on the same source lines.
        SCOPED_TRACE(c.item);
        std::unique_ptr<xHelper::eScriptCommand> item = Item(c.item);
        // Has to stop the test, because the lines below dereference the item.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Compiled(*item), c.text);
        const xDda::ePage shown = xDda::ShowPage(*item);
        ASSERT_FALSE(shown.rows.empty());
        // Items without a selector have no "type" row, so the checks below would not apply to
        // them.
        if (c.types.empty()) continue;
        EXPECT_EQ(shown.rows[0].name, "type");
        ASSERT_NE(shown.rows[0].info.names, nullptr);
        // Compared as a vector, so the order of the entries counts as well as their names.
        EXPECT_EQ(shown.rows[0].info.names->Names(), c.types);
    }
    // The starting relation 2 reads as "Ally", and empty kingdoms keep their captions in the
    // label.
    EXPECT_EQ(Item("Diplomacy")->DDA_Export(), "R: Ally; K1: ; K2: ");
    EXPECT_EQ(Item("player.regal_artefact")->DDA_Export(), "K: ; A: ");

    // The third entry of the artefact's list is "name", the value 3.
    std::unique_ptr<xHelper::eScriptCommand> artefact = Item("Unit artefact");
    // The edit sends the position in the list counted from zero: raw is 0, tag 1, name 2. The
    // selector must turn it into its own value, which the next line checks.
    ASSERT_TRUE(xDda::EditValue(*artefact, xDda::MakePath({"properties", "type"}), xDda::eValue::Of(2)));
    EXPECT_EQ(dynamic_cast<SC_UnitArtefact&>(*artefact).Variants().Selector(), UNIT_ARTEFACT_NAME);
    EXPECT_EQ(Compiled(*artefact), R"({sc_unit_artefact_name 0 "" "" ""})");
    const xDda::ePage page = xDda::ShowPage(*artefact);
    // The selector comes first and the parameters of the chosen variant follow it, so switching to
    // "name" rebuilds the rows below it.
    ASSERT_EQ(page.rows.size(), 5u);
    // The row is shown as "Mode", while the stored page uses the key "mode".
    EXPECT_EQ(page.rows[1].name, "Mode");
    EXPECT_EQ(page.rows[1].info.names->Names(), (std::vector<string>{"add", "remove"}));
    // Only the choice of list function is checked here; what the functions return is tested
    // separately below.
    EXPECT_EQ(page.rows[2].info.browse, &Game::GetNames);
    EXPECT_EQ(page.rows[4].info.browse, &Game::GetAllArtefacts);

    // A "type" the table lacks: the item shows the selector alone and compiles nothing.
    std::unique_ptr<xHelper::eScriptCommand> lost = Item("Link fx", "{type sideways}");
    EXPECT_EQ(Compiled(*lost), "");
    EXPECT_EQ(lost->DDA_Export(), "");
}

TEST_F(EntityCommandItemsTest, TheChoiceListsOfTheParameters) {
    // The names are given in the opposite order to the one expected from GetNames, so a list in
    // order of naming would fail.
    Name(Entity(3), "rival");
    Name(Entity(2), "champion");
    struct eCase {
        xDda::eBrowseFunction browse;
        std::vector<string> items;
    };
    // GetTagsWithSpace differs from GetTags only by a leading empty entry, which lets a parameter
    // be cleared again; the bones begin with one too. The special spells are expected in an order
    // that is not alphabetical, so sorting that list would break its row.
    const eCase cases[] = {
        {&Game::GetNames, {"champion", "rival"}},
        {&Game::GetTags, {"building", "hero", "unit"}},
        {&Game::GetTagsWithSpace, {"", "building", "hero", "unit"}},
        {&Game::GetAllArtefacts, {"ring_of_haste", "stone_amulet", "sword_of_dawn"}},
        {&Game::Magic::ListSpecialSpells, {"divine_wrath", "regal_orb", "regal_crown"}},
        {&GetBones, {"", "head_fx_point", "root"}},
    };
    for (const eCase& c : cases) {
        // Made anew for each row, so entries of one list cannot run into the next.
        xDda::eBrowseItems items;
        c.browse(items, nullptr, xDda::GIR_SHOW);
        EXPECT_EQ(items, c.items);
    }
}

TEST_F(EntityCommandItemsTest, AnArgumentOfTheWrongTypeWarnsAndChangesNothing) {
    // Gives the rows that address "champion" a real target, so that they would have something to
    // change if the type check let them through.
    Name(Entity(2), "champion");
    // The scene is started and run for one step before the snapshot, so that whatever starting
    // changes is already part of it.
    xScene::eScene::the->GameMode(true);
    xScene::eScene::the->Quant(16);
    // Taken once for the whole table: a row that altered the scene would fail the rows after it
    // too.
    const std::string before = World();
    struct eCase {
        const char* text;
        const char* warning;
    };
    // Each call has exactly one argument of the wrong type, and the warning gives its place
    // counted from 1: the 5 that ends the sc_unit_artefact_class call is its fifth argument, hence
    // expr5. Types are matched strictly, with no conversion: 1.5 is refused where an int is
    // wanted, and so is the string "50".
    const eCase cases[] = {
        {R"({sc_unit_artefact_tag "0" "hero" "" "ring_of_haste"})", "sc_unit_artefact_tag: type of expr1 is wrong <string> (req <int>)"},
        {R"({sc_unit_artefact_class 0 "hero_warrior" "k1" "" 5})", "sc_unit_artefact_class: type of expr5 is wrong <int> (req <string>)"},
        {R"({sc_unit_artefact_zone 0 "tavern_yard" 1 "ring_of_haste"})", "sc_unit_artefact_zone: type of expr3 is wrong <int> (req <string>)"},
        {R"({sc_delete_entity_class 1 "" ""})", "sc_delete_entity_class: type of expr1 is wrong <int> (req <string>)"},
        {R"({sc_delete_entity_tag "hero" 2.5})", "sc_delete_entity_tag: type of expr2 is wrong <float> (req <string>)"},
        {R"({sc_delete_entity_name "champion" 0})", "sc_delete_entity_name: type of expr2 is wrong <int> (req <string>)"},
        {R"({sc_experience_tag "hero" 1.5})", "sc_experience_tag: type of expr2 is wrong <float> (req <int>)"},
        {R"({sc_experience_zone "" "hero_warrior" "50" ""})", "sc_experience_zone: type of expr3 is wrong <string> (req <int>)"},
        {R"({sc_experience_name "champion" "50"})", "sc_experience_name: type of expr2 is wrong <string> (req <int>)"},
        {R"({SC_change_kingdoms_diplomacy "k1" "k2" "2"})", "SC_change_kingdoms_diplomacy: type of expr3 is wrong <string> (req <int>)"},
        {R"({SC_Regal_Artefact 0 "k1" 3})", "SC_Regal_Artefact: type of expr3 is wrong <int> (req <string>)"},
        {R"({sc_zone_tag 1 "tavern_yard"})", "sc_zone_tag: type of expr1 is wrong <int> (req <string>)"},
        {R"({sc_guard_point_tag "building" "" "4" 8.0})", "sc_guard_point_tag: type of expr3 is wrong <string> (req <float>)"},
        {R"({sc_link_fx_tag "hero" "" "add" "hero_glow" ""})", "sc_link_fx_tag: type of expr3 is wrong <string> (req <int>)"},
        {R"({sc_link_fx_raw "hero_warrior" "" 0 "hero_glow" 1})", "sc_link_fx_raw: type of expr5 is wrong <int> (req <string>)"},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Created inside the loop, so that each row is compared with its own reports only.
        xDebug::eCapture reports;
        const xDda::eValue result = Run(c.text);
        // The refusal must reach the caller as an error value, besides being reported.
        EXPECT_EQ(result.Type(), xScript::ErrorType());
        // The whole list is compared, so a second report from the same call would fail as well.
        EXPECT_EQ(reports.Texts(), (std::vector<string>{c.warning}));
        EXPECT_EQ(World(), before);
    }
}

}  // namespace
