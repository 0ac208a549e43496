#pragma once
// The fixture of the paths finder, the attacker and the movement tasks: the unit actions' fixture
// (kingdoms "red" and "blue" at war) in game mode, with
//   - actions of its own against enemy units and buildings: "slash" and "quick" (melee, scoring
//     alike), "shot" (ranged, throwing "bolt"), "mend" (help, to allies) and "focus" (harm, on the
//     caster itself); none has an animation or a cool-down;
//   - a mover that records what it is asked and answers the path state a test sets ("pathmover",
//     path profile "half": radius 0.5);
//   - units of three kinds carrying that mover, a death, a behaviour, a role-playing module, an
//     action manager and an attacker:
//       "archer"  shot; distances h2hDa 2, h2hDe 3, dstDa 12, dstDe 16; angles h2hDe 45,
//                 dstDe 20 degrees
//       "brute"   slash and quick (two melee actions of equal score); distances 4, 5, 8, 10; a
//                 hand-to-hand angle of 0
//       "healer"  mend; the table's default distances
//     and a "nomover" kind like the archer without a mover;
//   - a keep ("keep": a building with three attack points "attack_p_a" to "attack_p_c" and one of
//     level 1, "attack_p_l1") and a bare building without attack points ("shed").
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Game/AI/Attacker.h"
#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/Mover.h"
#include "engine/pather/Profile.h"
#include "tests/Game/Units/Actions/ActionsFixture.h"

namespace AttackTest {

// A mover that records the calls it gets; a live handle reads the state a test sets.
class PathMover : public Game::AI::eIMover {
public:
    static constexpr const char* NAME = "mover.pathmover";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new PathMover; }
    int CreatePathHandle() override {
        live.insert(next);
        ++created;
        return next++;
    }
    bool IsPathHandleValid(int handle) override { return live.count(handle) != 0; }
    void ReleasePath(int handle) override {
        live.erase(handle);
        ++released;
    }
    // An unknown handle reads as no path and stopped, as the foot mover answers.
    uint32_t GetPathState(int handle) override { return live.count(handle) ? state : 0x24u; }
    uint32_t GetPathFlags(int) override { return flags; }
    void SetPathFlags(int, uint32_t& f) override { flags = f; }
    void SetPathDestination(int, const Vec2& point) override { destination = point; }
    void SetAttackDistance(int, float distance) override { attackDistance = distance; }
    void FindPath(int) override { ++searches; }
    bool IsExactPathExist(int) override {
        ++searches;
        return pathExists;
    }
    void Move(int) override { ++moves; }
    void SetPathLookAt(int, const Vec2& point) override { lookAt = point; }
    void Rotate(int) override { ++turns; }
    void MoveStop(int) override { ++stops; }

    static inline bool pathExists = true;
    std::set<int> live;
    int next = 0;
    int created = 0;
    int released = 0;
    uint32_t state = 0;
    uint32_t flags = 0;
    Vec2 destination;
    Vec2 lookAt;
    float attackDistance = 0.0f;
    int searches = 0;
    int moves = 0;
    int turns = 0;
    int stops = 0;
};

class AttackFixture : public ActionsTest::ActionsFixture {
protected:
    void SetUp() override {
        ActionsFixture::SetUp();
        Utility::RegisterEntityExtender<PathMover>();
        xPather::eProfiles::Get().Add(xPather::eProfile("half", 0.5f));
        PathMover::pathExists = true;
        const std::string harm = "<s_alignment>harm</s_alignment><s_type>attack</s_type><s_location>target</s_location>";
        const std::string enemies = "<s_g>enemy_unit</s_g><s_g>enemy_building</s_g>";
        const std::string melee = "<b_ranged>false</b_ranged><s_used_skill>melee</s_used_skill>" + harm;
        auto actions = UnitsTest::Document(
            "<Actions>" + ActionsTest::ActionXml("slash", melee, "", enemies) + ActionsTest::ActionXml("quick", melee, "", enemies) +
            ActionsTest::ActionXml("shot", "<b_ranged>true</b_ranged><s_used_skill>missile</s_used_skill>" + harm, "", enemies) +
            ActionsTest::ActionXml("mend",
                                   "<b_ranged>false</b_ranged><s_alignment>help</s_alignment><s_type>heal</s_type>"
                                   "<s_used_skill>magic</s_used_skill><s_location>target</s_location>",
                                   "", "<s_g>ally_unit</s_g><s_g>ally_building</s_g>") +
            ActionsTest::ActionXml("focus", melee, "", "<s_g>self</s_g>") + "</Actions>");
        auto looks = UnitsTest::Document("<Effects>" + ActionsTest::Looks("shot", "<s_animation></s_animation><s_missile>bolt</s_missile>") +
                                         "</Effects>");
        attacks.LoadFromRoots(actions->GetRoot(), looks->GetRoot());
        Game::UnitActions::ActionsDB::SetInstance(&attacks);
        table.LoadFromRoot(UnitsTest::Document(R"(<P><G>
            <Unit type="trooper" maxHealth="100" maxMana="100" dps_hth="10" dps_range="4"/>
            <Unit type="villager" maxHealth="100" maxMana="100"/>
            <Unit type="archer" maxHealth="100" maxMana="100" dps_hth="10" dps_range="4">
                <Angle h2hDa="90" h2hDe="45" dstDa="10" dstDe="20"/>
                <Distance h2hDa="2" h2hDe="3" dstDa="12" dstDe="16"/></Unit>
            <Unit type="nomover" maxHealth="100" maxMana="100" dps_hth="10" dps_range="4">
                <Distance h2hDa="2" h2hDe="3" dstDa="12" dstDe="16"/></Unit>
            <Unit type="brute" maxHealth="100" maxMana="100" dps_hth="10">
                <Angle h2hDa="90" h2hDe="0" dstDa="10" dstDe="20"/>
                <Distance h2hDa="4" h2hDe="5" dstDa="8" dstDe="10"/></Unit>
            <Unit type="healer" maxHealth="100" maxMana="100"/>
            <Unit type="sentry" maxHealth="100" maxMana="100" dps_hth="10" dps_range="4">
                <Angle h2hDa="90" h2hDe="45" dstDa="10" dstDe="20"/>
                <Distance h2hDa="2" h2hDe="3" dstDa="12" dstDe="16"/></Unit>
            <Unit type="cleric" maxHealth="100" maxMana="100">
                <Distance h2hDa="2" h2hDe="3" dstDa="6" dstDe="8"/></Unit></G></P>)")
                               ->GetRoot());
        DefineFighter("archer", R"({action {name "shot"}})");
        DefineFighter("nomover", R"({action {name "shot"}})", false);
        DefineFighter("brute", R"({action {name "slash"}} {action {name "quick"}})");
        DefineFighter("healer", R"({action {name "mend"}})");
        // The fighting tasks' units: they see, and the sentry stands dazed after a vain pursuit.
        const std::string sight = R"({"zqsensor" {viewradius 30.0} {visors {"EnemyVisor"} {"AllyVisor"} {"FellowVisor"}}})";
        DefineFighter("sentry", R"({action {name "shot"}})", true, sight, R"("unit")", R"({properties {"black_out" {time 3.0}}})");
        DefineFighter("cleric", R"({action {name "mend"}})", true, sight, R"("unit" "cleric")");
        Define("keep", R"({skeleton {bone "root" {bone "attack_p_a" {at 4.0 0.0 0.0}} {bone "attack_p_b" {at 0.0 4.0 0.0}}
                                                 {bone "attack_p_c" {at -4.0 0.0 0.0}} {bone "attack_p_l1" {at 0.0 -4.0 0.0}}}}
                          {extenders {"building"} {"entitynationality"} {"ideath.testdeath"}
                                     {"health" {value_new {max 100.0} {current 100.0}}}
                                     {"upgrades" {available {{health 0.0}}}}})");
        Define("shed", R"({skeleton {bone "root"}} {extenders {"building"} {"entitynationality"} {"ideath.testdeath"}
                                     {"health" {value_new {max 100.0} {current 100.0}}}})");
    }
    void TearDown() override {
        xPather::eProfiles::Get().Reset();
        ActionsFixture::TearDown();
    }

    // `extra` extenders, the `classes` of the unit and a `properties` block are added when given.
    void DefineFighter(const std::string& type, const std::string& actions, bool mover = true, const std::string& extra = "",
                       const std::string& classes = R"("unit")", const std::string& properties = "") {
        Define(type, properties + R"({skeleton {bone "root" {bone "chest_fx_point" {at 0.0 0.0 1.2}} {bone "head_fx_point"}
                                   {bone "p_missile" {at 0.0 0.0 1.5}}}}
            {extenders {"ideath.testdeath"} {"behaviour.testbehaviour"} {"health" {value_new {max 100.0} {current 100.0}}}
                       {"rpgmodule"} {"notify_log"} {"unit"} {"entitynationality"} {"entityclasses" )" +
                         classes + R"(}
                       {"zqinventory"} {"actionmanager" {actions )" +
                         actions + R"(}} {"mana" {value_new {max 100.0} {current 50.0}}} {"attacker"} )" +
                         (mover ? R"({"mover.pathmover" {pathprofile "half"}})" : "") + extra + "}");
    }
    // A unit of the kind and kingdom at the point, facing along x.
    xEntity::eEntity* Make(const char* type, const char* kingdom, const Vec3& at = Vec3()) { return Soldier(type, kingdom, at); }
    // A building of the kind and kingdom at the point.
    xEntity::eEntity* Place(const char* type, const char* kingdom, const Vec3& at = Vec3()) {
        xEntity::eEntity* building = Spawn(type);
        building->SetPlacement(&at, nullptr);
        Game::EntityNationality::Find(building)->SetFatherland(K(kingdom));
        return building;
    }
    Game::UnitActions::ActionsDB attacks;

    static void Kill(xEntity::eEntity* unit) { Game::FindExtender<BehaviourTest::TestDeath>(unit)->Die(); }
    static PathMover& Legs(xEntity::eEntity* unit) { return *static_cast<PathMover*>(Game::AI::FindMover(unit)); }
    static Game::Attacker& AttackerOf(xEntity::eEntity* unit) { return *Game::Attacker::FromEntity(unit); }
    static Game::Building& BuildingOf(xEntity::eEntity* entity) { return *Game::Building::FromEntity(entity); }
    // Turns the unit to face along the direction (x, y).
    static void Face(xEntity::eEntity* unit, float x, float y) {
        const Vec3 direction(x, y, 0.0f);
        unit->SetPlacement(nullptr, &direction);
    }
};

}  // namespace AttackTest
