// The targets the mission-script commands gather before they act: tags in their list's order,
// unique names, zones (an unknown id restricts nothing), the raw types' units kingdom by kingdom
// and then the buildings, each entity once, and what an action deletes meanwhile.
#include "Game/TriggersSystem/ScriptTargets.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/TriggersSystem/Commands/Entity/EntityCommandsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/Tags.h"
#include "engine/entity/ScriptContext.h"

namespace {

using namespace Game::TriggerSystem;

class ScriptTargetsTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    // The base world comes first, since the definitions and k3 are added to it. In the expected
    // lists 1 is the tavern of k1, 2 and 3 are the heroes of k1 and k2 in the tavern yard, and 5
    // is the chest outside it.
    void SetUp() override {
        EntityCommandsFixture::SetUp();
        Define("scout", R"({tags "unit"} {skeleton {bone "root"}}
                           {extenders {"entitynationality"} {"entityclasses" "unit"} {"unit"} {"level" {maxlevel 10}}})");
        // The shed has no nationality extender; the raw type test relies on that for its console
        // line.
        Define("shed", R"({tags "building"} {skeleton {bone "root"}} {extenders {"building"}})");
        Kingdoms().AddKingdom(Game::KingdomDescriptor(eTag("k3")));
    }
    // The gathered entities' ids, in order.
    static std::vector<unsigned> Ids(const ScriptTargets& targets) {
        std::vector<unsigned> ids;
        // Read through ForEach, the same walk an action takes, so entities that are gone would not
        // be listed.
        targets.ForEach([&](xEntity::eEntity* entity) { ids.push_back(entity->Id()); });
        return ids;
    }
    static unsigned Id(const xEntity::eEntity* entity) { return entity->Id(); }
};

TEST_F(ScriptTargetsTest, ListsAreSplitAtBlanksAndRawIdsNormalised) {
    EXPECT_EQ(SplitScriptList("  a  b c "), (std::vector<string>{"a", "b", "c"}));
    EXPECT_TRUE(SplitScriptList("   ").empty());
    // Case and backslashes are normalised before repeats are dropped, so hero_warrior counts as
    // the Hero_Warrior already read: four words leave three types.
    const RawTypes types = ParseRawTypes("Hero_Warrior units\\Scout hero_warrior  tavern");
    ASSERT_EQ(types.size(), 3u) << "each type once";
    EXPECT_EQ(types[0].Text(), "hero_warrior");
    EXPECT_EQ(types[1].Text(), "units/scout");
    EXPECT_EQ(types[2].Text(), "tavern");
}

TEST_F(ScriptTargetsTest, ZonesTagsAndNames) {
    EXPECT_EQ(FindZoneArgument(""), nullptr);
    EXPECT_EQ(FindZoneArgument("nowhere"), nullptr);
    const xHelper::eZone* yard = FindZoneArgument("tavern_yard");
    ASSERT_NE(yard, nullptr);
    EXPECT_EQ(FindZoneArgument("Tavern_yard"), nullptr) << "zone ids keep their case";
    EXPECT_TRUE(InZone(nullptr, Entity(5)));
    EXPECT_FALSE(InZone(yard, Entity(5))) << "the chest stands outside";

    xEntity::eEntity* far = SpawnOf("hero_warrior", "k3", 60.0f, 60.0f);
    ScriptTargets everywhere, inYard;
    // The unknown id gives null, and null lets each place pass, so the far hero is gathered too.
    everywhere.AddTagged("hero", FindZoneArgument("nowhere"));
    inYard.AddTagged("hero", yard);
    EXPECT_EQ(Ids(everywhere), (std::vector<unsigned>{2, 3, Id(far)}));
    EXPECT_EQ(Ids(inYard), (std::vector<unsigned>{2, 3}));
    // Gathering again adds to the same list: 2 and 3 keep their places and the far hero goes to
    // the end.
    inYard.AddTagged("hero", nullptr);
    EXPECT_EQ(Ids(inYard), (std::vector<unsigned>{2, 3, Id(far)})) << "each once";

    ScriptTargets named;
    named.AddNamed("champion", nullptr);
    EXPECT_EQ(named.Size(), 0u) << "no entity has the name";
    Name(far, "champion");
    named.AddNamed("champion", yard);
    EXPECT_EQ(named.Size(), 0u) << "outside the zone";
    named.AddNamed("champion", nullptr);
    EXPECT_EQ(Ids(named), (std::vector<unsigned>{Id(far)}));

    ScriptTargets context;
    context.AddScriptContext();
    EXPECT_EQ(context.Size(), 0u) << "a trigger's script runs for nobody";
    // While this object lives, the script runs for the chest, and the same call now finds it.
    xEntity::eScriptContext running(Entity(5));
    context.AddScriptContext();
    EXPECT_EQ(Ids(context), (std::vector<unsigned>{5}));
}

TEST_F(ScriptTargetsTest, RawTypesTakeUnitsKingdomByKingdomThenBuildingsEachOnce) {
    // The scout of k3 is spawned before the one of k1, so the result can tell kingdom order from
    // spawn order.
    xEntity::eEntity* scoutK3 = SpawnOf("scout", "k3");
    xEntity::eEntity* heroK3 = SpawnOf("hero_warrior", "k3");
    xEntity::eEntity* scoutK1 = SpawnOf("scout", "k1");
    xEntity::eEntity* tower = SpawnOf("tower", "k2");
    xEntity::eEntity* shed = SpawnOf("shed", "");
    xConsole::eCapture console;
    const RawTypes types = ParseRawTypes("scout hero_warrior SCOUT tavern tower shed");

    ScriptTargets all;
    // For each type in turn the kingdoms are walked: scouts of k1 and k3, then heroes 2 of k1, 3
    // of k2 and the one of k3. SCOUT repeats scout and adds nothing; the buildings follow in type
    // order.
    all.AddUnitsOfTypes(types, "", nullptr);
    all.AddBuildingsOfTypes(types, "", nullptr);
    EXPECT_EQ(Ids(all), (std::vector<unsigned>{Id(scoutK1), Id(scoutK3), 2, 3, Id(heroK3), 1, Id(tower), Id(shed)}));
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Entity with name <shed> and id == " + std::to_string(Id(shed)) +
                                                    " with out nationality "}))
        << "every building of a type is asked its kingdom";

    ScriptTargets ofK2;
    ofK2.AddUnitsOfTypes(types, "k2", nullptr);
    // The tavern belongs to k1 and the shed to no kingdom, so the tower is the one building left.
    ofK2.AddBuildingsOfTypes(types, "k2", nullptr);
    EXPECT_EQ(Ids(ofK2), (std::vector<unsigned>{3, Id(tower)}));

    ScriptTargets inYard;
    inYard.AddUnitsOfTypes(types, "", FindZoneArgument("tavern_yard"));
    inYard.AddBuildingsOfTypes(types, "", FindZoneArgument("tavern_yard"));
    EXPECT_EQ(Ids(inYard), (std::vector<unsigned>{2, 3, 1}));

    ScriptTargets ofNobody;
    ofNobody.AddUnitsOfTypes(types, "k9", nullptr);
    ofNobody.AddUnits("k9", nullptr);
    EXPECT_EQ(ofNobody.Size(), 0u) << "a kingdom the observer does not list has no units";
    // An empty kingdom means no restriction, unlike the unknown k9.
    ofNobody.AddUnits("", FindZoneArgument("tavern_yard"));
    EXPECT_EQ(Ids(ofNobody), (std::vector<unsigned>{2, 3}));
}

TEST_F(ScriptTargetsTest, AGatheringWithRepeatsKeepsEveryMatch) {
    const RawTypes types = ParseRawTypes("Hero_Warrior tavern hero_warrior", Repeats::Kept);
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[2].Text(), "hero_warrior");
    // Repeats are kept in two places, the type list and the gathering, and both must be asked for.
    // The hero type named twice yields 3, 3; the tag adds 2, 3; the tavern is added once from the
    // yard and not from the market, where it does not stand.
    ScriptTargets kept(Repeats::Kept);
    kept.AddUnitsOfTypes(types, "k2", nullptr);
    kept.AddTagged("hero", FindZoneArgument("tavern_yard"));
    kept.AddBuildingsOfFatherland("k1", FindZoneArgument("tavern_yard"));
    kept.AddBuildingsOfFatherland("k1", FindZoneArgument("market"));
    EXPECT_EQ(Ids(kept), (std::vector<unsigned>{3, 3, 2, 3, 1}));
    EXPECT_EQ(kept.Entities().size(), 5u);
}

TEST_F(ScriptTargetsTest, AnEntityGoneBeforeItsTurnIsPassedOver) {
    ScriptTargets targets;
    // The heroes go in first, so the tavern is still waiting when hero 2's turn deletes it.
    targets.AddTagged("hero", nullptr);
    targets.AddTagged("building", nullptr);
    std::vector<unsigned> acted;
    targets.ForEach([&](xEntity::eEntity* entity) {
        acted.push_back(entity->Id());
        if (entity->Id() == 2) Game::DeleteEntity(Entity(1));  // the tavern, gathered after
    });
    EXPECT_EQ(acted, (std::vector<unsigned>{2, 3}));
    // The entry of the deleted tavern stays in the list and is passed over in the walk; Size
    // counts what was gathered, not what still lives.
    EXPECT_EQ(targets.Size(), 3u);
}

}  // namespace
