// The terms' atoms on the sample level (the tavern 1 and hero 2 of k1, hero 3 of k2, all inside
// the zone "tavern_yard"): one table of world set-ups and script calls with the verdict each gives
// - true, false, or the error value - and the console lines the lookups that fail write.
#include <gtest/gtest.h>

#include <functional>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/FlagsObserver.h"
#include "Game/Flags/OrderFlag.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/TriggersSystem/Commands/Entity/EntityCommandsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Tags.h"
#include "engine/script/Arguments.h"

namespace {

// Checks the script terms by changing the loaded sample level a little, evaluating one call and
// comparing the verdict. SetUp registers the flag extenders, loads the level and defines two small
// entity types, "keep" and "post"; the static helpers then kill, tag or wound entities of that
// level. The table test covers the terms one at a time, while the two tests after it cover what
// one table row can't show: a switch from single play to multiplayer, and the console output. The
// helpers look entities and extenders up afresh and keep nothing between calls.
class ConditionTermsTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    void SetUp() override {
        EntityCommandsFixture::SetUp();
        // The flags' extenders and their observer, and the level again with the observer in it.
        Utility::RegisterEntityExtender<Game::Flags::OrderFlag>();
        // Both registrations come before the level is loaded, because the scene gets its extenders
        // while loading; registered later, the observer would be absent from the scene the flag
        // terms ask about.
        Utility::RegisterSceneExtender<Game::Flags::FlagsObserver>(1);
        ASSERT_TRUE(LoadLevel("single_missions/sample:sample"));
        // A building that can be killed and upgraded. Its death extender is what Kill looks up,
        // and the two available steps cost 0 money, so the upgrade rows don't depend on a
        // kingdom's treasury.
        Define("keep", R"({tags "building"} {skeleton {bone "root"}}
            {extenders {"entitynationality"} {"building"} {"ideath.buildingdeath"}
                       {"upgrades" {available {{cost "money" 0.0}} {{cost "money" 0.0}}} {max_upgrade 2}}})");
        // A flag carrier with a health maximum of 0. The zero serves the row "a maximum 0 passed
        // over": tagged "lord" beside hero 2 at full health, it has no percentage of its own, and
        // the verdict must still come from the hero.
        Define("post", R"({skeleton {bone "root"}} {extenders {"entitynationality"} {"health" {value_new {max 0.0}}} {"orderflag"}})");
    }
    // Works through the entity's own death extender, so it serves units and buildings alike. The
    // entity must have one, as the result is used without a check.
    static void Kill(xEntity::eEntity* entity) { Game::FindExtender<Game::Death>(entity)->Die(); }
    // The list replaces the entity's tags instead of adding to them: an empty list leaves it
    // untagged, and a row that wants to keep an old tag has to name it again.
    static void Tag(xEntity::eEntity* entity, std::vector<eTag> tags) { xEntity::Tags(entity, tags); }
    // Sets health as a percentage of the maximum, the unit the health term compares in. With a
    // maximum of 200, 49.96 percent sets 99.92 points.
    static void SetHealth(xEntity::eEntity* entity, float percent) {
        Game::Health* health = Game::FindExtender<Game::Health>(entity);
        health->SetValue(health->GetMax() * percent / 100.0f);
    }
    // Looked up at each call, so it follows the level now loaded; it needs a level that has a
    // kingdom "k1". The rows use it to set the treasury and as the kingdom that places orders.
    static Game::Kingdom& K1() { return *Game::Kingdoms::Get()->FindKingdomByName("k1"); }
};

// Each row holds a name, a set-up, a script call and the expected verdict. The rows pin down how
// the terms differ on a zone that doesn't exist: the model observer gives true, the concrete,
// tagged and player unit ones give false, the upgrade terms and the tagged flag term search
// everywhere, and the flag term's zone variant gives false. Changing one shared zone lookup would
// therefore break some of these rows.
TEST_F(ConditionTermsTest, EachWorldGivesItsVerdict) {
    // Set-up for the rows that judge the level as it stands, with just the tagging common to all
    // rows.
    const auto nothing = [] {};
    // The last argument is a set-up shared by the rows: it tags hero 2 "unit", "hero" and "lord".
    // It has to run before a row's own set-up, or the row that strips hero 2's tags would find
    // "lord" back in place and not give an error. Rows also need a fresh world each, since many
    // kill or delete hero 3 while others count him alive. Counts differ by term: for the tagged
    // observer 0 gives false and -1 asks for all tagged units inside, while for upgrades 0 gives
    // true at once and -1 false.
    ExpectVerdicts({
        // Annihilation.
        {"a living listed unit", nothing, R"({SC_Annihilation "hero_warrior" "k1"})", "false"},
        {"a dead listed unit", [] { Kill(Entity(3)); }, R"({SC_Annihilation "tavern hero_warrior" "k2"})", "true"},
        {"a dead unit of another kingdom", [] { Kill(Entity(3)); }, R"({SC_Annihilation "hero_warrior" "k1"})", "false"},
        {"any kingdom's dead unit", [] { Kill(Entity(3)); }, R"({SC_Annihilation "hero_warrior" ""})", "true"},
        {"a dead listed building", [] { Kill(SpawnOf("keep", "k2")); }, R"({SC_Annihilation "keep" "k2"})", "true"},
        {"a dead building of another kingdom", [] { Kill(SpawnOf("keep", "k2")); }, R"({SC_Annihilation "keep" "k1"})", "false"},
        {"an empty list", [] { Kill(Entity(3)); }, R"({SC_Annihilation "" ""})", "false"},
        {"inverted empty list", nothing, R"({! {SC_Annihilation "" ""}})", "true"},
        {"tagged: none tagged", nothing, R"({SC_TagAnnihilation "nobody"})", "false"},
        {"all tagged: none tagged", nothing, R"({SC_AllTagAnnihilation "nobody"})", "true"},
        {"tagged: one of two dead", [] { Kill(Entity(2)); }, R"({SC_TagAnnihilation "hero"})", "true"},
        {"all tagged: one of two dead", [] { Kill(Entity(2)); }, R"({SC_AllTagAnnihilation "hero"})", "false"},
        {"all tagged: both dead", [] { Kill(Entity(2)), Kill(Entity(3)); }, R"({SC_AllTagAnnihilation "hero"})", "true"},
        {"tagged: no death handling", nothing, R"({SC_TagAnnihilation "treasure"})", "false"},
        {"named: an unknown name", nothing, R"({SC_NameAnnihilation "nobody"})", "true"},
        {"named: alive", [] { Name(Entity(2), "lord"); }, R"({SC_NameAnnihilation "lord"})", "false"},
        {"named: dead", [] { Name(Entity(2), "lord"), Kill(Entity(2)); }, R"({SC_NameAnnihilation "lord"})", "true"},
        {"annihilation: a wrong type", nothing, R"({SC_TagAnnihilation 3})", "error"},
        // Arrival.
        {"model: a missing zone", nothing, R"({SC_NamedEntityObserver "nowhere" "hero_warrior"})", "true"},
        {"concrete: a missing zone", nothing, R"({SC_ConcreteEntityObserver "nowhere" "lord" 2})", "false"},
        {"tagged: a missing zone", nothing, R"({SC_TaggedEntityObserver "nowhere" "hero" 1})", "false"},
        {"player unit: a missing zone", nothing, R"({SC_PlayerUnitEntityObserver "nowhere" "k1"})", "false"},
        {"model: empty type, anything there", nothing, R"({SC_NamedEntityObserver "tavern_yard" ""})", "true"},
        {"model: a type not there", nothing, R"({SC_NamedEntityObserver "tavern_yard" "rabbit"})", "false"},
        {"concrete: the id there", nothing, R"({SC_ConcreteEntityObserver "tavern_yard" "lord" 2})", "true"},
        {"concrete: an id far off", [] { SpawnOf("chest", "", 60.0f, 60.0f); }, R"({SC_ConcreteEntityObserver "tavern_yard" "lord" 9})", "false"},
        {"tagged: both inside, count 2", nothing, R"({SC_TaggedEntityObserver "tavern_yard" "hero" 2})", "true"},
        {"tagged: both inside, count 3", nothing, R"({SC_TaggedEntityObserver "tavern_yard" "hero" 3})", "false"},
        {"tagged: count 0", nothing, R"({SC_TaggedEntityObserver "tavern_yard" "hero" 0})", "false"},
        {"tagged: count -1, all inside", nothing, R"({SC_TaggedEntityObserver "tavern_yard" "hero" -1})", "true"},
        {"tagged: count -1, one outside", [] { Tag(SpawnOf("hero_warrior", "k1", 60.0f, 60.0f), {eTag("hero")}); },
         R"({SC_TaggedEntityObserver "tavern_yard" "hero" -1})", "false"},
        {"tagged: count -1, none tagged", nothing, R"({SC_TaggedEntityObserver "tavern_yard" "nobody" -1})", "false"},
        // A tag taken off or an entity deleted leaves an empty slot in the engine's tag list.
        {"tagged: count -1, one untagged", [] { Tag(Entity(3), {}); }, R"({SC_TaggedEntityObserver "tavern_yard" "hero" -1})", "true"},
        {"tagged: count -1, one deleted", [] { xEntity::Delete(Entity(3)); }, R"({SC_TaggedEntityObserver "tavern_yard" "hero" -1})",
         "true"},
        {"player unit: k2 inside", nothing, R"({SC_PlayerUnitEntityObserver "tavern_yard" "k2"})", "true"},
        {"player unit: the current player's", nothing, R"({SC_PlayerUnitEntityObserver "tavern_yard" ""})", "true"},
        {"player unit: none inside", nothing, R"({SC_PlayerUnitEntityObserver "market" "k1"})", "false"},
        {"player unit: an unknown kingdom", nothing, R"({SC_PlayerUnitEntityObserver "tavern_yard" "x"})", "false"},
        // Building upgrade.
        {"upgrade: an empty type", nothing, R"({sc_building_upgrade_class "" 1 1 "" "k1"})", "error"},
        {"upgrade 1 takes the base", [] { SpawnOf("keep", "k1"); }, R"({sc_building_upgrade_class "keep" 1 1 "" "k1"})", "true"},
        {"upgrade 2: the base is short", [] { SpawnOf("keep", "k1"); }, R"({sc_building_upgrade_class "keep" 2 1 "" "k1"})", "false"},
        {"upgrade 1: under upgrade",
         [] { Game::FindExtender<Game::Upgrades>(SpawnOf("keep", "k1"))->ForceNextUpgrade(); },
         R"({sc_building_upgrade_class "keep" 1 1 "" "k1"})", "false"},
        {"upgrade 2: upgrade finished",
         [] {
             // The health rows further up the scale of detail are easy to break: "==" accepts
             // 49.96 and 50.04 for 50 but not 49.9, whereas ">" rejects 50.4 and accepts 50.5, and
             // "<<=" accepts 50.4. Equality thus allows a small tolerance, while the ordered
             // operations behave as if health were rounded to a whole percent first.
             xEntity::eEntity* keep = SpawnOf("keep", "k1");
             // This only starts the upgrade. The row before stops here and gets false even for
             // level 1, so a building under upgrade doesn't count at all.
             Game::FindExtender<Game::Upgrades>(keep)->ForceNextUpgrade();
             // Completes the running upgrade. A plain keep counts as level 1, so one finished
             // upgrade makes it level 2, which is what the call asks for.
             Game::Building::Get(keep)->FinishConstruction();
         },
         R"({sc_building_upgrade_class "keep" 2 1 "" "k1"})", "true"},
        {"upgrade: count 2 of one", [] { SpawnOf("keep", "k1"); }, R"({sc_building_upgrade_class "keep" 1 2 "" "k1"})", "false"},
        {"upgrade: count 0 at once", [] { SpawnOf("keep", "k2"); }, R"({sc_building_upgrade_class "keep" 5 0 "" "k1"})", "true"},
        {"upgrade: a negative count", [] { SpawnOf("keep", "k1"); }, R"({sc_building_upgrade_class "keep" 1 -1 "" "k1"})", "false"},
        {"upgrade: another kingdom's", [] { SpawnOf("keep", "k2"); }, R"({sc_building_upgrade_class "keep" 1 1 "" "k1"})", "false"},
        {"upgrade: outside the zone", [] { SpawnOf("keep", "k1"); }, R"({sc_building_upgrade_class "keep" 1 1 "tavern_yard" "k1"})", "false"},
        {"upgrade: a missing zone widens", [] { SpawnOf("keep", "k1"); }, R"({sc_building_upgrade_class "keep" 1 1 "nowhere" "k1"})", "true"},
        {"upgrade: a tag, units skipped", [] { Tag(SpawnOf("keep", "k1"), {eTag("hero")}); },
         R"({sc_building_upgrade_tag "hero" 1 1 "" "k1"})", "true"},
        // Health.
        {"health: none tagged", nothing, R"({SC_check_health "==" "nobody" 50.0})", "error"},
        {"health: the only carrier untagged", [] { Tag(Entity(2), {}); }, R"({SC_check_health "==" "lord" 50.0})", "error"},
        {"health: inverted, the only carrier deleted", [] { xEntity::Delete(Entity(2)); }, R"({! {SC_check_health "==" "lord" 50.0}})",
         "error"},
        {"health: == 50 takes 49.96", [] { SetHealth(Entity(2), 49.96f); }, R"({SC_check_health "==" "lord" 50.0})", "true"},
        {"health: == 50 rejects 49.9", [] { SetHealth(Entity(2), 49.9f); }, R"({SC_check_health "==" "lord" 50.0})", "false"},
        {"health: == 50 takes 50.04", [] { SetHealth(Entity(2), 50.04f); }, R"({SC_check_health "==" "lord" 50.0})", "true"},
        {"health: != 50 rejects 50.04", [] { SetHealth(Entity(2), 50.04f); }, R"({SC_check_health "!=" "lord" 50.0})", "false"},
        {"health: > 50 rejects 50.4", [] { SetHealth(Entity(2), 50.4f); }, R"({SC_check_health ">" "lord" 50.0})", "false"},
        {"health: > 50 takes 50.5", [] { SetHealth(Entity(2), 50.5f); }, R"({SC_check_health ">" "lord" 50.0})", "true"},
        {"health: <<= 50 takes 50.4", [] { SetHealth(Entity(2), 50.4f); }, R"({SC_check_health "<<=" "lord" 50.0})", "true"},
        {"health: an unknown operation", [] { SetHealth(Entity(2), 50.0f); }, R"({SC_check_health "<" "lord" 50.0})", "false"},
        {"health: the last tagged decides", [] { SetHealth(Entity(2), 100.0f), SetHealth(Entity(3), 20.0f); },
         R"({SC_check_health ">=" "hero" 50.0})", "false"},
        {"health: a maximum 0 passed over", [] { SetHealth(Entity(2), 100.0f), Tag(SpawnOf("post", "k2"), {eTag("lord")}); }, R"({SC_check_health "==" "lord" 100.0})",
         "true"},
        // Level.
        {"level: named, reached", [] { Name(Entity(2), "hero2"); }, R"({sc_check_level_name "hero2" 1})", "true"},
        {"level: named, short", [] { Name(Entity(2), "hero2"); }, R"({sc_check_level_name "hero2" 2})", "false"},
        {"level: an unknown name", nothing, R"({sc_check_level_name "nobody" 0})", "false"},
        {"level: tagged, one reached", [] { Game::FindExtender<Game::Level>(Entity(3))->SetLevel(4); }, R"({sc_check_level_tag "hero" 4})",
         "true"},
        {"level: raw of k2", [] { Game::FindExtender<Game::Level>(Entity(3))->SetLevel(4); },
         R"({sc_check_level_raw "hero_warrior" 4 "k2"})", "true"},
        {"level: raw of k1", [] { Game::FindExtender<Game::Level>(Entity(3))->SetLevel(4); },
         R"({sc_check_level_raw "hero_warrior" 4 "k1"})", "false"},
        {"level: raw, an empty kingdom", nothing, R"({sc_check_level_raw "hero_warrior" 0 ""})", "false"},
        // Gold.
        {"gold: 99.9 == 99", [] { K1().SetTreasure(Game::TreasureKeeper::MONEY, 99.9f); }, R"({st_check_player_gold "k1" "==" 99})", "true"},
        {"gold: 1000 >= 100", nothing, R"({st_check_player_gold "k1" ">=" 100})", "true"},
        {"gold: 1000 <<= 100", nothing, R"({st_check_player_gold "k1" "<<=" 100})", "false"},
        {"gold: an unknown kingdom", nothing, R"({st_check_player_gold "x" ">=" 0})", "error"},
        // Flag exist.
        {"flag: no order, cost 0", [] { Tag(SpawnOf("post", "k2"), {eTag("post")}); }, R"({sc_flag_exist_tag 0 "post" "" 0.0 "k1"})", "false"},
        {"flag: an order of prize 0, cost 0",
         [] {
             // The post belongs to k2 while the order on it is placed by k1: the kingdom in the
             // script call is the one that placed the order, not the owner of the flagged entity.
             xEntity::eEntity* post = SpawnOf("post", "k2");
             Tag(post, {eTag("post")});
             // A prize of 0 meets a cost of 0, yet the row before, with the same cost and no
             // order, gives false. The term must therefore test that an order exists and not only
             // compare the prize, which would be 0 in both cases.
             Game::Flags::PlaceOrderWithPrize(K1(), *Game::FindExtender<Game::Flags::OrderFlag>(post), 0.0f);
         },
         R"({sc_flag_exist_tag 0 "post" "" 0.0 "k1"})", "true"},
        {"flag: protect as attack",
         [] {
             xEntity::eEntity* post = SpawnOf("post", "k2");
             Tag(post, {eTag("post")});
             // Placed just as in the row above, but asked for with kind 2 where that row asks for
             // kind 0; both give true. The prize of 10.0 equals the cost asked for, so the bound
             // is inclusive.
             Game::Flags::PlaceOrderWithPrize(K1(), *Game::FindExtender<Game::Flags::OrderFlag>(post), 10.0f);
         },
         R"({sc_flag_exist_tag 2 "post" "" 10.0 "k1"})", "true"},
        {"flag: a cost above the prize",
         [] {
             xEntity::eEntity* post = SpawnOf("post", "k2");
             Tag(post, {eTag("post")});
             // The other side of that bound: 10.5 is asked for and 10.0 offered, so the order
             // exists but is too cheap.
             Game::Flags::PlaceOrderWithPrize(K1(), *Game::FindExtender<Game::Flags::OrderFlag>(post), 10.0f);
         },
         R"({sc_flag_exist_tag 0 "post" "" 10.5 "k1"})", "false"},
        {"flag: a misspelt zone widens the tag",
         [] {
             // The point (60, 60) lies outside "tavern_yard". A true verdict here shows that the
             // unknown zone name drops the zone test altogether and isn't taken for the yard.
             xEntity::eEntity* post = SpawnOf("post", "k2", 60.0f, 60.0f);
             Tag(post, {eTag("post")});
             Game::Flags::PlaceOrderWithPrize(K1(), *Game::FindExtender<Game::Flags::OrderFlag>(post), 0.0f);
         },
         R"({sc_flag_exist_tag 0 "post" "tavern_yrd" 0.0 "k1"})", "true"},
        {"flag: raw, any type, a flag entity in the zone",
         [] {
             // The point (30, 28) lies inside the yard. No tag is needed, since the raw variant
             // doesn't search by tag, and the type name in the call matches no entity: an order on
             // a flag entity in the zone is enough.
             xEntity::eEntity* post = SpawnOf("post", "k2", 30.0f, 28.0f);
             Game::Flags::PlaceOrderWithPrize(K1(), *Game::FindExtender<Game::Flags::OrderFlag>(post), 0.0f);
         },
         R"({sc_flag_exist_raw 0 "nothing_of_this" "tavern_yard" 0.0 "k1"})", "true"},
        {"flag: a misspelt zone fails the zone variant", nothing, R"({sc_flag_exist_zone 0 "tavern_yrd" 0.0 "k1"})", "false"},
        {"flag: an unknown kingdom", nothing, R"({sc_flag_exist_tag 0 "hero" "" -5.0 "x"})", "false"},
        {"flag: a kind out of range", nothing, R"({sc_flag_exist_tag 7 "hero" "" -5.0 "k1"})", "false"},
        // Autolaunch.
        {"autolaunch", nothing, R"({SC_Autolaunch})", "true"},
    },
                   [] { Tag(Entity(2), {eTag("unit"), eTag("hero"), eTag("lord")}); });
}

TEST_F(ConditionTermsTest, AnEmptyPlayerKingdomIsTheFirstHumanOneInAMultiplayerGame) {
    // k1 (human) has no unit in the yard, k2 (the computer's) has; this peer plays k2.
    const Vec3 far(60.0f, 60.0f, 0.0f);
    // Moves k1's only hero out of the yard, leaving hero 3 of k2 as the unit there. From now on
    // true means that k2 was asked about, and false that it was k1 or no kingdom.
    Entity(2)->SetPlacement(&far, nullptr);
    // Makes the local player's kingdom differ from the first human one; if both were k1, the two
    // readings of an empty name would give the same verdict.
    PlayKingdom("k2");
    const char* text = R"({SC_PlayerUnitEntityObserver "tavern_yard" ""})";
    EXPECT_EQ(Verdict(text), "true") << "single play: the current player's kingdom";
    // From here the game counts as multiplayer, and the same call changes its verdict though no
    // unit has moved: only the meaning of the empty kingdom name is different.
    Game::Multiplayer::Init("Alice", eCRC(), "", "", "1", nullptr);
    EXPECT_EQ(Verdict(text), "false") << "k1, whichever player this peer has";
    // With k1 gone only the computer's kingdom is left. The term must give false and not fall back
    // to k2, whose hero still stands in the yard.
    Kingdoms().RemoveKingdom(Game::KingdomDescriptor(eTag("k1")));
    EXPECT_EQ(Verdict(text), "false") << "no human kingdom";
}

TEST_F(ConditionTermsTest, LookupsThatFailSaySo) {
    // Opened before the calls, so that the lines both of them write are caught.
    xConsole::eCapture console;
    // Only the console output matters here; the verdicts of these two calls, false for the first
    // and an error for the second, are covered by the table.
    Run(R"({SC_PlayerUnitEntityObserver "tavern_yard" "x"})");
    Run(R"({st_check_player_gold "x" ">=" 0})");
    // Compares the whole output, so an extra line, another order or a lost trailing space in the
    // first message fails the test.
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Trigger Arrival::PlayerUnit can not find kingdom {x} ",
                                                    "error in trigger condition. Kingdom <x> not found"}));
}

}  // namespace
