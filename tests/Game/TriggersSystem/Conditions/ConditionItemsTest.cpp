// The terms as the editor and the compiler see them, on the sample mission "conditions" (the zone
// "gate" round k1's hero 2): each item's script text and tree label from its page, the choices
// shown with the value-information flag 0x10, the inverse
// wrapping, the pages stored and loaded again unchanged, the annihilation's sub-terms left out and
// its banner found, the named arrival's id fixed when its page is handled, the health check on the
// mission check, and the mission's triggers firing as the world changes.
#include <gtest/gtest.h>

#include <algorithm>

#include "Game/QuestManagement/RegisterQuestManagement.h"
#include "Game/QuestManagement/SearchQuestBanner.h"
#include "Game/TriggersSystem/Commands/Entity/EntityCommandsFixture.h"
#include "Game/TriggersSystem/Conditions/SC_AnnihilationCondition.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Service.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/scene/MissionCheck.h"
#include "engine/entity/Tags.h"
#include "engine/scene/ScriptItemIO.h"
#include "engine/scene/Triggers.h"

namespace {

using Strings = std::vector<std::string>;

// Takes terms from a page to script text, label and stored page, and runs some of the texts on the
// mission. Term() creates an item by its editor name and loads the page, and Compiled() turns it
// into the text that Run() can evaluate. The tests of the mission check create items, send the
// event and read the console. The last test lets the scene itself evaluate the triggers and
// recognises a fired one by the line its command prints.
class ConditionItemsTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    // Replaces the base fixture's default mission.
    std::string Mission() const override { return "conditions"; }
    void SetUp() override {
        EntityCommandsFixture::SetUp();
        // The names of the quests' states, which "Quest complete" shows.
        Game::RegisterQuestManagement();
    }
    // An unknown name gives null, which is passed on for the caller to assert. An empty page is
    // not loaded at all, so the item keeps its defaults.
    static std::unique_ptr<xHelper::eScriptTerm> Term(const char* name, const std::string& page = "") {
        std::unique_ptr<xHelper::eScriptTerm> item = xHelper::CreateTerm(name);
        if (item && !page.empty()) LoadProperties(*item, page);
        return item;
    }
    // The compiler is new for each call, so the text holds this one item, together with the
    // inverse wrapping if its page asks for it.
    static std::string Compiled(xHelper::eScriptTerm& item) {
        xHelper::eCompiler compiler;
        item.Store(compiler);
        return compiler.Text();
    }
};

TEST_F(ConditionItemsTest, EachItemCompilesAndLabelsItsPage) {
    struct eCase {
        const char* item;
        // The inside of a properties block, without the outer braces. Fields left out keep their
        // defaults, so the tag row of "Building upgrade" compiles with upgrade 1 and count 1.
        const char* page;
        // Compared blank for blank, including a leading or doubled one. Choices become numbers:
        // the flag types attack, protect and fear give 0, 2 and 3, and the quest states Active and
        // Victory give 0 and 1.
        const char* text;
        // The inverse does not show here: the plain and the inverted annihilation share one label.
        // Some labels run their parts together, as in "R: xC: 3.0".
        const char* label;
    };
    // Some rows stand for an edge case. The zone "gone" is not in the mission and compiles to an
    // empty name, while "gate" is kept. The entity "nobody" is not found and gets the id 0. A
    // counter of type "none" has neither text nor label. An item without a page shows its
    // defaults, so a quest without a state compiles as Victory, number 1.
    const eCase cases[] = {
        {"Annihilation", R"({"entity type" "Any Unit"} {kingdom "k"} {entities "a b"})", R"({SC_Annihilation "a b" "k"})", "E: a b; K: k"},
        {"Annihilation", R"({inverse true} {"entity type" "Any Building"} {kingdom "k"} {entities "a b"})",
         R"({! {SC_Annihilation "a b" "k"}})", "E: a b; K: k"},
        {"Annihilation", R"({"entity type" "Any"} {kingdom "k"})", R"({SC_Annihilation "" "k"})", "E: ; K: k"},
        {"Annihilation", R"({"entity type" "Tagged"} {tag "t"})", R"({SC_TagAnnihilation  "t"})", "Tag: t"},
        {"Annihilation", R"({"entity type" "All tagged"} {tag "t"})", R"({SC_AllTagAnnihilation  "t"})", "Tag: t"},
        {"Annihilation", R"({"entity type" "Named"} {name "n"})", R"({SC_NameAnnihilation  "n"})", "Name: n"},
        {"Arrival", R"({zone "gate"} {"observe type" "Tagged entity"} {tag "hero"} {count 2})",
         R"({SC_TaggedEntityObserver  "gate" "hero" 2})", "T: hero; C: 2"},
        {"Arrival", R"({inverse true} {zone "gone"} {"observe type" "Player unit"} {kingdom "k1"})",
         R"({! {SC_PlayerUnitEntityObserver  "" "k1"}})", "player unit"},
        {"Arrival", R"({zone "gate"} {"observe type" "Entity model"} {"entity type" {entity "hero_warrior"}})",
         R"({SC_NamedEntityObserver  "gate" "hero_warrior"})", "E: hero_warrior"},
        {"Arrival", R"({zone "gate"} {"named entity" {entity "nobody"}})", R"({SC_ConcreteEntityObserver  "gate" "nobody" 0})",
         "N: nobody"},
        {"Building upgrade", R"({building "keep"} {upgrade 2} {count 3} {zone "gate"} {kingdom "k1"})",
         R"({sc_building_upgrade_class "keep" 2 3 "gate" "k1"})", "B: keep; U: 2; C: 3; K: k1"},
        {"Building upgrade", R"({type "tag"} {tag "t"})", R"({sc_building_upgrade_tag "t" 1 1 "" ""})", "T: t; U: 1; C: 1; K: "},
        {"Check health", R"({tag "t"} {operation "=="} {health 50.0})", R"({SC_check_health  "==" "t" 50.0})", "T: t == 50.0"},
        {"Check level", R"({name "lord"} {level 3})", R"({sc_check_level_name "lord" 3})", "U: lord; C: 3"},
        {"Check level", R"({type "tag"} {tag "t"})", R"({sc_check_level_tag "t" 1})", "T: t; C: 1"},
        {"Check level", R"({type "raw"} {unit "hero_warrior"} {level 2} {kingdom "k1"})", R"({sc_check_level_raw "hero_warrior" 2 "k1"})",
         "U: hero_warrior; C: 2; K: k1"},
        {"Check player gold", R"({kingdom "k1"} {operation ">="} {value 100})", R"({st_check_player_gold "k1" ">=" 100})",
         "K: k1; O: >=; V: 100"},
        {"Flag exist", R"({flag_type "protect"} {tag "t"} {zone "gate"} {cost 5.0} {kingdom "k1"})",
         R"({sc_flag_exist_tag 2 "t" "gate" 5.0 "k1"})", "F: protect; T: t; Z: gate"},
        {"Flag exist", R"({type "raw"} {flag_type "fear"} {entities "a b"} {kingdom "k1"})", R"({sc_flag_exist_raw 3 "a b" "" 0.0 "k1"})",
         "F: fear; R: a b; Z: "},
        {"Flag exist", R"({type "zone"} {zone "gate"})", R"({sc_flag_exist_zone 0 "gate" 0.0 ""})", "F: attack; Z: gate"},
        {"Autolaunch", "", " {SC_Autolaunch}", " {SC_Autolaunch}"},
        {"Counter", R"({count 2.0})", "{sc_days_counter  2.0}", "C: 2.0"},
        {"Counter", R"({type "raw"} {raw "x"} {kingdom "k1"} {count 3.0})", R"({sc_raw_counter  3.0 "x" "k1"})", "R: xC: 3.0"},
        {"Counter", R"({type "class"} {class "archer"} {kingdom "k1"} {count 3.0})", R"({sc_class_counter  3.0 "archer" "k1"})",
         "Cl: archer C: 3.0"},
        {"Counter", R"({type "tags"} {tag "t"} {count 1.0})", R"({sc_tags_counter  1.0 "t"})", "T: tC: 1.0"},
        {"Counter", R"({type "none"} {count 1.0})", "", ""},
        {"Building exist", R"({kingdom "k1"} {building "tavern"})", R"( {ST_Building_Exist "k1" "tavern" "" 1 "=="})", "K:k1; B:tavern; Z:; C:1"},
        {"Check city value", R"({kingdom "k1"} {operation ">="} {value 100})", R"({sc_chack_city_value "k1" ">=" 100})",
         "K: k1; O: >=; V: 100"},
        {"Tags count", R"({tag "t"} {operation "=="} {value 2})", R"({st_tags_count "t" "==" 2})", "T: t; O: ==; V: 2"},
        {"Random", R"({maxrndvalue 99} {operation "<<"} {value 30})", R"({st_random 99 "<<" 30})", "R: 99; O: <<; V: 30"},
        {"Mission start", "", " {is_mission_started}", " {is_mission_started}"},
        {"AI task active", R"({type "all tagged"} {tag "t"} {task "sleep"} {zone "z"})", R"({sc_check_ai_task_all_tag "t" 1 "z"})",
         "T: t; T: sleep; Z: z"},
        {"AI task active", R"({tag "t"})", R"({sc_check_ai_task_any_tag "t" 0 ""})", "T: t; T: protect; Z: "},
        {"Player spell casted", R"({spell "fireball"})", R"({sc_player_spell_casted "fireball"})", "S: fireball"},
        {"Quest complete", R"({quest "q"} {state "Active"})", R"({SC_QuestComplete  "q" 0})", "Q: qS: Active"},
        {"Quest complete", R"({quest "q"})", R"({SC_QuestComplete  "q" 1})", "Q: qS: Victory"},
        {"Trigger complete", R"({trigger "t1"})", R"({SC_TriggerComplete  "t1"})", "T: t1"},
        {"Invention exist", R"({invention "i"} {tag "t"})", R"({sc_invention_exist_tag "i" "t"})", "I: i; T: t"},
        {"Invention exist", R"({type "raw"} {invention "i"} {raw "r"} {kingdom "k"})", R"({sc_invention_exist_raw "i" "r" "k"})", "P: i; B: r"},
        {"Perk exist", R"({perk "p"} {tag "t"} {zone "z"})", R"({sc_perk_exist_any_tag "p" "t" "z"})", "P: p; T: t; Z: z"},
        {"Perk exist", R"({type "all_tagged"} {perk "p"} {tag "t"})", R"({sc_perk_exist_all_tag "p" "t" ""})", "P: p; T: t; Z: "},
        {"Perk exist", R"({type "zone"} {perk "p"} {kingdom "k1"} {zone "z"})", R"({sc_perk_exist_zone "p" "k1" "z"})", "P: p; Z: z"},
    };
    for (const eCase& c : cases) {
        std::unique_ptr<xHelper::eScriptTerm> item = Term(c.item, c.page);
        // Fatal, because the item is used unchecked in the lines below.
        ASSERT_NE(item, nullptr) << c.item;
        EXPECT_EQ(Compiled(*item), c.text) << c.item << " " << c.page;
        EXPECT_EQ(item->DDA_Export(), c.label) << c.item << " " << c.page;
        // The page stored and loaded into a new item stores and compiles the same.
        const std::string stored = Stored(*item);
        // Comparing the two stored pages would miss a field that is never stored, since it would
        // be absent from both. The compiled text catches it: a lost count of 3 would come back as
        // the default 1.
        std::unique_ptr<xHelper::eScriptTerm> again = xHelper::CreateTerm(c.item);
        auto reader = xIo::xSdl::eReader::FromText(stored, "mission");
        xDda::xService::Load(*again, reader);
        EXPECT_EQ(Stored(*again), stored) << c.item;
        EXPECT_EQ(Compiled(*again), c.text) << c.item << " " << stored;
    }
}

TEST_F(ConditionItemsTest, AnnihilationLeavesItsSubTermsOutAndIsFoundAsABanner) {
    xHelper::eTermList list;
    // A list of one item named "gone", which holds a sub-term "now" of its own beside its
    // properties.
    auto reader = xIo::xSdl::eReader::FromText(
        R"({"gone" {type "Annihilation"} {terms {"now" {type "Autolaunch"}}} {properties {"entity type" "Tagged"} {tag "t"}}})", "mission");
    xHelper::LoadScriptItems(list, reader);
    // Fatal on another count, as the first item is fetched next.
    ASSERT_EQ(list.Count(), 1);
    // Null if the type name in the text created something else; the test needs the class itself
    // for Terms(), Search() and Watched().
    auto* condition = dynamic_cast<Game::TriggerSystem::SC_AnnihilationCondition*>(list.Item(0));
    ASSERT_NE(condition, nullptr);
    // The sub-term is loaded and kept in the item; it is only the compiled text below that leaves
    // it out.
    EXPECT_EQ(condition->Terms().Count(), 1);
    EXPECT_EQ(Compiled(*condition), R"({SC_TagAnnihilation  "t"})");
    Game::SearchQuestBanner search;
    // The condition adds itself to the search, which collects quest banners.
    condition->Search(search);
    ASSERT_EQ(search.Found().size(), 1u);
    // The search keeps pointers to the banner base, so the condition is cast to that base for the
    // comparison.
    EXPECT_EQ(search.Found()[0], static_cast<Game::QuestBanner*>(condition));
    // The condition has been compiled but not run, and it watches nothing.
    EXPECT_TRUE(condition->Watched().empty());
}

TEST_F(ConditionItemsTest, SomeChoicesAreShownWithTheValueInformationFlag0x10) {
    struct eCase {
        const char* item;
        const char* page;
        // The row's name exactly as the page shows it. The letter case matters: "Kingdom" in the
        // annihilation, "kingdom" in the arrival.
        const char* row;
        bool flagged;
    };
    // The rows expected without the flag keep the test from passing if every row had it. On the
    // same "Any Unit" page, the kingdom is flagged and the entities are not.
    const eCase cases[] = {
        {"Annihilation", R"({"entity type" "Any"})", "Kingdom", true},
        {"Annihilation", R"({"entity type" "Any Unit"})", "Kingdom", true},
        {"Annihilation", R"({"entity type" "Any Unit"})", "entities", false},
        {"Arrival", R"({"observe type" "Entity model"})", "Entity", true},
        {"Arrival", R"({"observe type" "Named entity"})", "Entity", true},
        {"Arrival", R"({"observe type" "Player unit"})", "kingdom", false},
        {"Flag exist", "", "type", true},
        {"Check level", R"({type raw})", "Kingdom", false},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.page + " " + c.row);
        std::unique_ptr<xHelper::eScriptTerm> item = Term(c.item, c.page);
        ASSERT_NE(item, nullptr);
        const xDda::ePage page = xDda::ShowPage(*item);
        const auto row = std::find_if(page.rows.begin(), page.rows.end(), [&](const xDda::ePageRow& r) { return r.name == c.row; });
        // Fatal if the page has no such row, before the iterator is used.
        ASSERT_NE(row, page.rows.end());
        // Both words must carry the bit for a flagged row. For an unflagged one it is enough that
        // either lacks it.
        EXPECT_EQ((row->info.flags & 0x10) != 0 && (row->info.mask & 0x10) != 0, c.flagged);
    }
}

TEST_F(ConditionItemsTest, TheNamedArrivalCompilesTheIdFoundWhenItsPageWasHandled) {
    // The name has to be given before the page is loaded, because that is when "lord" is looked up
    // and found to be entity 2.
    Name(Entity(2), "lord");
    std::unique_ptr<xHelper::eScriptTerm> item = Term("Arrival", R"({zone "gate"} {"named entity" {entity "lord"}})");
    // After this, "lord" names nobody. A lookup at compile time would give 0, as for "nobody" in
    // the table above, so the 2 in the text proves that the earlier id was kept.
    Game::NameManager::Get()->Rename(Entity(2), "lord", "king");
    EXPECT_EQ(Compiled(*item), R"({SC_ConcreteEntityObserver  "gate" "lord" 2})");
    // Autolaunch stands in for "true". The observer still finds the hero although the name in its
    // text is out of date, so the id decides.
    EXPECT_EQ(xDda::eValue(Run(Compiled(*item))), Run(R"({SC_Autolaunch})")) << "the hero stands in the gate";
}

TEST_F(ConditionItemsTest, TheMissionCheckReportsAHealthOutOfRange) {
    // 120 lies outside the range 0 to 100, and 100 below is its upper end, which still counts as
    // valid. Both items must stay alive until the event is sent.
    std::unique_ptr<xHelper::eScriptTerm> wrong = Term("Check health", R"({tag "t"} {operation "=="} {health 120.0})");
    std::unique_ptr<xHelper::eScriptTerm> right = Term("Check health", R"({tag "t"} {operation "=="} {health 100.0})");
    xConsole::eCapture console;
    eEvent(xHelper::EV_VALIDATE_MISSION_ITEMS).Send();
    const Strings lines = console.Lines();
    // One report for two items: the 100 raised none. Other lines are allowed, as long as the
    // report comes last.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.find("Incorrect health") != std::string::npos; }), 1);
    EXPECT_EQ(lines.back(), "Incorrect health value == <120.0 > in trigger health condition. Health must be in [0..100]");
    // The check only reports; it does not clamp or drop the value.
    EXPECT_EQ(Compiled(*wrong), R"({SC_check_health  "==" "t" 120.0})") << "compiled as it stands";
}

TEST_F(ConditionItemsTest, TheMissionsTriggersFireAsTheWorldChanges) {
    // A trigger waiting for two heroes in the gate: k1's stands in it, a second walks in later.
    xHelper::eTrigger* trigger = xHelper::eTriggers::Get()->Add("both");
    // The command names a kingdom that does not exist. When the trigger fires, the command can
    // only complain about "both_fired", and that line is the sign the test waits for.
    auto reader = xIo::xSdl::eReader::FromText(
        R"({condition {"two" {type "Arrival"} {properties {zone "gate"} {"observe type" "Tagged entity"} {tag "hero"} {count 2}}}}
           {commands {"fired" {type "Change player gold"} {properties {kingdom "both_fired"} {gold 1}}}})",
        "mission");
    trigger->LoadMission(reader);
    // Placed at 60, 60, outside the gate, so the count there stays at one for now.
    xEntity::eEntity* second = SpawnOf("hero_warrior", "k1", 60.0f, 60.0f);
    // The arrival counts by tag, so without this the second warrior would not be seen even inside
    // the zone.
    xEntity::Tags(second, {eTag("hero")});
    // Opened before game mode starts, to catch what the mission's own triggers print in their
    // first quants.
    xConsole::eCapture console;
    xScene::eScene::the->GameMode(true);
    for (int quant = 0; quant < 3; ++quant) xScene::eScene::the->Quant(16);
    // The exact list also shows that "both" has not fired: one hero in the gate is short of the
    // two it asks for.
    EXPECT_EQ(console.Lines(), (Strings{"Kingdom <arrival_fired> not found. Please check triggers and quests!",
                                        "Kingdom <gold_fired> not found. Please check triggers and quests!",
                                        "Kingdom <autolaunch_fired> not found. Please check triggers and quests!"}));
    // What has been printed so far is dropped, so the last check sees only what follows the move.
    // The three earlier triggers do not turn up there again.
    console.Clear();
    // A point inside the gate, where k1's hero already stands; the move brings the count to two.
    const Vec3 inside(31.0f, 27.0f, 0.0f);
    second->SetPlacement(&inside, nullptr);
    // The condition is asked directly first. If the last check fails while this one holds, the
    // fault lies in the trigger and not in the count.
    EXPECT_EQ(Run(R"({SC_TaggedEntityObserver "gate" "hero" 2})"), Run("{SC_Autolaunch}"));
    for (int quant = 0; quant < 3; ++quant) xScene::eScene::the->Quant(16);
    // Exactly one line after three quants: the trigger fires once, although its condition stays
    // true.
    EXPECT_EQ(console.Lines(), (Strings{"Kingdom <both_fired> not found. Please check triggers and quests!"}));
}

}  // namespace
