// Whether an entity is a fit target of a spell for a kingdom, and whether a spell can be cast in a
// context: the class filter, life (graves for grave spells), the caster's fog, units in buildings
// and the diplomatic relation; the price against the kingdom's gold; summons ask only for a
// passable point.
#include "Game/Magic/SpellTargets.h"

#include <gtest/gtest.h>

#include "CastFixture.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "engine/pather/Pather.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Fog.h"

namespace {

using Game::Magic::Spell;

// Asks two questions of small scenes built from units of red, blue and green.
// IsValidTargetForKingdom judges one entity for a kingdom, a target kind and a class filter, and
// Spell::CanCast and SelectTargets judge a whole context. The first test walks a table of
// entities, the second repeats the question under fog, and the last two add gold, missing kingdoms
// and the pather. The scene must be complete, with deaths, fog and blocks in place, before the
// first question is asked.
class SpellTargetsTest : public MagicTest::CastFixture {
protected:
    // An empty list, written {} in the cases below, filters nothing out; a filled one needs a
    // single match, so {building, unit} lets a soldier through.
    static Spell::ClassList Classes(std::initializer_list<const char*> names) {
        Spell::ClassList classes;
        for (const char* name : names) classes.Add(eTag(name));
        return classes;
    }
};

TEST_F(SpellTargetsTest, TargetsByKindRelationLifeAndPlace) {
    xEntity::eEntity* enemy = SpawnOf("soldier", "blue");
    xEntity::eEntity* own = SpawnOf("soldier", "red");
    xEntity::eEntity* ally = SpawnOf("soldier", "green");
    xEntity::eEntity* inside = SpawnOf("soldier_inside", "blue");
    xEntity::eEntity* ownGrave = SpawnOf("soldier", "red");
    xEntity::eEntity* enemyGrave = SpawnOf("soldier", "blue");
    xEntity::eEntity* dead = SpawnOf("soldier", "blue");
    // All three are killed, but only two are then moved to GRAVE_ALIVE. The third stays a plain
    // corpse, which is a target neither for living kinds nor for ST_GRAVE.
    for (xEntity::eEntity* unit : {ownGrave, enemyGrave, dead}) Kill(unit);
    DeathOf(ownGrave).SetPhase(Game::UnitDeath::GRAVE_ALIVE);
    DeathOf(enemyGrave).SetPhase(Game::UnitDeath::GRAVE_ALIVE);
    xEntity::eEntity* rock = Spawn("hit_fx");  // no death extender, no nationality

    struct Case {
        const char* what;
        xEntity::eEntity* entity;
        int target;
        Spell::ClassList filter;
        bool valid;
    };
    using namespace Game::Magic;
    // Red asks in every row. Each relation appears with a kind that accepts it and one that
    // refuses it, so a row fails for one reason only.
    const std::vector<Case> cases = {
        {"an enemy for an enemy spell", enemy, ST_ENEMY, {}, true},
        {"an enemy for a friend spell", enemy, ST_FRIEND, {}, false},
        {"the caster's own for a friend spell", own, ST_FRIEND, {}, true},
        {"an ally for a friend spell", ally, ST_FRIEND, {}, true},
        {"an ally for a caster spell", ally, ST_CASTER, {}, false},
        {"the caster's own for a caster spell", own, ST_CASTER, {}, true},
        {"the caster's own for an enemy spell", own, ST_ENEMY, {}, false},
        {"any living entity for an any spell", enemy, ST_ANY, {}, true},
        {"a unit in a building, even for any", inside, ST_ANY, {}, false},
        {"a unit in a building for an enemy spell", inside, ST_ENEMY, {}, false},
        {"the dead for an enemy spell", dead, ST_ENEMY, {}, false},
        {"a friendly grave for a grave spell", ownGrave, ST_GRAVE, {}, true},
        {"an enemy grave for a grave spell", enemyGrave, ST_GRAVE, {}, false},
        {"a friendly dead without grave phase", dead, ST_GRAVE, {}, false},
        {"the filter's class", enemy, ST_ENEMY, Classes({"building", "unit"}), true},
        {"another class than the filter's", enemy, ST_ENEMY, Classes({"building"}), false},
        {"no death extender: not alive", rock, ST_ANY, {}, false},
        {"an unknown kind", enemy, 7, {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Game::IsValidTargetForKingdom(c.entity, K("red"), c.target, c.filter), c.valid) << c.what;
    EXPECT_FALSE(Game::IsValidTargetForKingdom(enemy, K("nowhere"), ST_ENEMY, {}))
        << "a kingdom the diplomacy does not hold is in no relation";
    // ST_ANY never asks for a relation, so the missing kingdom that fails ST_ENEMY above does not
    // matter here.
    EXPECT_TRUE(Game::IsValidTargetForKingdom(enemy, K("nowhere"), ST_ANY, {}));
}

TEST_F(SpellTargetsTest, TheCastersFogHidesTargetsUnlessTheKingdomIsMissing) {
    xScene::ClipperCommon()->SetRect(0.0f, 0.0f, 64.0f, 64.0f);
    Kingdoms().AddKingdom(Game::KingdomDescriptor(eTag("violet"), true));  // a human's: its map hides
    xScene::xFog::eFog::Get()->Enabled(true);
    xEntity::eEntity* enemy = SpawnOf("soldier", "blue", Vec3(40.0f, 40.0f, 0.0f));
    // Asserted first, because the refusal below proves something only if the soldier really is
    // hidden: ST_ANY with an empty filter leaves the fog as the reason.
    ASSERT_TRUE(Game::FogOfWar::IsEntityHidden(enemy, *Kingdoms().FindKingdomByName("violet")));
    EXPECT_FALSE(Game::IsValidTargetForKingdom(enemy, K("violet"), Game::Magic::ST_ANY, {}));
    // The same hidden soldier passes, since a kingdom that is not held has no fog map to hide it.
    EXPECT_TRUE(Game::IsValidTargetForKingdom(enemy, K("nowhere"), Game::Magic::ST_ANY, {}));
}

TEST_F(SpellTargetsTest, CanCastWeighsTargetsGoldAndTheKingdom) {
    const Spell& any = AddSpell("any_500", "any", 0.0f, 500);
    const Spell& bolt = AddSpell("bolt", "enemy", 0.0f, 100);
    xEntity::eEntity* enemy = SpawnOf("soldier", "blue");
    xEntity::eEntity* own = SpawnOf("soldier", "red");
    // With an empty treasury the 500 gold spell of kind any still casts, while bolt at 100 does
    // not.
    Red().SetTreasure(Game::TreasureKeeper::MONEY, 0.0f);
    EXPECT_TRUE(any.CanCast(Context("red", {}))) << "any: no targets, no gold needed";
    EXPECT_TRUE(any.CanCast(Context("nowhere", {})));
    EXPECT_FALSE(bolt.CanCast(Context("red", {enemy}))) << "0 gold";
    // Exactly the price: 100 gold pays for a spell of 100, so the comparison includes equality.
    Red().SetTreasure(Game::TreasureKeeper::MONEY, 100.0f);
    EXPECT_TRUE(bolt.CanCast(Context("red", {own, enemy}))) << "one fit target is enough";
    EXPECT_FALSE(bolt.CanCast(Context("red", {own})));
    EXPECT_FALSE(bolt.CanCast(Context("red", {})));
    EXPECT_FALSE(bolt.CanCast(Context("nowhere", {enemy})));
    // Order and duplicates survive the selection. Of own, enemy, null, enemy, the first fails the
    // relation and the null is dropped, which leaves the enemy twice.
    EXPECT_EQ(bolt.SelectTargets(Context("red", {own, enemy, nullptr, enemy})), (std::vector<xEntity::eEntity*>{enemy, enemy}));
}

TEST_F(SpellTargetsTest, ASummonsAsksOnlyForAPassablePoint) {
    // The UnitSpawn block is what makes this a summons. Its enemy target and its price of 5000 are
    // there to show that neither is looked at.
    const Spell& summon = AddSpell("summon", "enemy", 0.0f, 5000, "<Blocks><UnitSpawn><s_name>soldier</s_name></UnitSpawn></Blocks>");
    xScene::ClipperCommon()->SetRect(0.0f, 0.0f, 64.0f, 64.0f);
    // The block covers x 30 to 34 and y 10 to 54. The point (10, 32) lies outside it and (32, 32)
    // inside. The rebuild comes after the load and before the first question.
    LoadBlock(*xPather::ePather::Get(), "{blocked 30.0 10.0 34.0 54.0}");
    xPather::ePather::Get()->Rebuild();
    EXPECT_TRUE(summon.CanCast(Context("nowhere", {}, Vec3(10.0f, 32.0f, 0.0f)))) << "no kingdom, no gold, no target";
    // A known kingdom and a fit enemy do not make up for a blocked point.
    EXPECT_FALSE(summon.CanCast(Context("red", {SpawnOf("soldier", "blue")}, Vec3(32.0f, 32.0f, 0.0f))));
}

}  // namespace
