#pragma once
// The lock-step tests of the fighting and roaming tasks on the sample's combat level: the fixture
// (the actions fixture with the sample mounted, the path network, sight, and the ranged attack
// "shot" besides the test's own actions), the foot soldiers it brings onto the level - they walk
// with the foot mover (profile "hero"), see 30 around and carry a death, health, role play, an
// inventory, an attacker and 50 mana - and the user actions' way of bringing one in.
#include <memory>
#include <string>

#include "Game/AI/Vision/Sensor.h"
#include "Game/AI/Vision/VisorFactory.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "engine/pather/Profile.h"
#include "engine/pather/RegisterPather.h"
#include "tests/Game/Units/Actions/ActionsFixture.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/Scene.h"

namespace CombatLevelTest {

// A soldier of the class tags (`classes`, "entityclasses" values), seeing with the visors and
// carrying the further extender blocks.
inline std::string SoldierDefinition(const std::string& classes, const std::string& extenders,
                                     const std::string& visors = R"({"EnemyVisor"} {"FellowVisor"})") {
    return R"({skeleton {bone "root" {bone "chest_fx_point" {at 0.0 0.0 1.2}} {bone "p_missile" {at 0.0 0.0 1.5}}}}
        {properties {"speed_property"}}
        {animations {clip "idle" {length 2.0}} {clip "walk" {length 1.0}}}
        {fsm {state "idle" {active} {requests "idle"} {next "walk"}} {state "walk" {active} {requests "walk" "move"} {next "idle"}}
             {subset "DEFAULT" "idle" "walk"} {start "idle"}}
        {extenders {"ideath.testdeath"} {"health" {value_new {max 100.0} {current 100.0}}} {"rpgmodule"} {"unit"}
                   {"entitynationality"} {"entityclasses" )" +
           classes + R"(} {"zqinventory"} {"attacker"} {"level" {maxlevel 10} {currentlevel 3}}
                   {"mana" {value_new {max 100.0} {current 50.0}}}
                   {"zqsensor" {viewradius 30.0} {visors )" +
           visors + R"(}}
                   {"fsm.animationsfsm" {statework "idle" {looped} {animname "idle" {count 1}}}
                                        {statework "walk" {looped} {syncnotifystart "MOVE_RESUME"} {syncnotifyfinish "MOVE_PAUSE"}
                                            {animname "walk" {count 1}}}}
                   {"mover.footmover" {pathprofile "hero"} {speed 2.0 5.0 1.0} {anglespeed 180.0}} )" +
           extenders + "}";
}

// Spawns the entity of the kingdom at the point in the current scene; it sees with its kingdom
// from the start, not only from its sensor's next look.
inline xEntity::eEntity* Bring(const char* type, const char* kingdom, const Vec3& at) {
    xEntity::eEntity* unit = xEntity::eSpawn(xEntity::xRaw::eId(type)).World(&xScene::eScene::the->World()).Position(at);
    if (!unit) return nullptr;
    Game::EntityNationality::Find(unit)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
    if (auto* sensor = Game::AI::Vision::Sensor::Find(unit)) sensor->UpdateVisors();
    return unit;
}

class CombatLevelFixture : public ActionsTest::ActionsFixture {
protected:
    void SetUp() override {
        ActionsFixture::SetUp();
        ASSERT_TRUE(MountSample());
        xPather::eProfiles::Get().Reset();
        xPather::RegisterPather();
        m_visors = std::make_unique<Game::VisorFactory>();
        Game::VisorFactory::SetInstance(m_visors.get());
    }
    void TearDown() override {
        xPather::eProfiles::Get().Reset();
        Game::VisorFactory::SetInstance(nullptr);
        ActionsFixture::TearDown();
    }
    // The actions in force: "shot" (ranged, throwing "bolt", at enemy units and buildings) and the
    // further <Action> elements given.
    void LoadFights(const std::string& moreActions = "") {
        const std::string harm = "<s_alignment>harm</s_alignment><s_type>attack</s_type><s_location>target</s_location>";
        auto actions = UnitsTest::Document("<Actions>" +
                                           ActionsTest::ActionXml("shot", "<b_ranged>true</b_ranged><s_used_skill>missile</s_used_skill>" + harm,
                                                                  "", "<s_g>enemy_unit</s_g><s_g>enemy_building</s_g>") +
                                           moreActions + "</Actions>");
        auto looks = UnitsTest::Document("<Effects>" + ActionsTest::Looks("shot", "<s_animation></s_animation><s_missile>bolt</s_missile>") +
                                         "</Effects>");
        fights.LoadFromRoots(actions->GetRoot(), looks->GetRoot());
        Game::UnitActions::ActionsDB::SetInstance(&fights);
    }

    Game::UnitActions::ActionsDB fights;

private:
    std::unique_ptr<Game::VisorFactory> m_visors;
};

}  // namespace CombatLevelTest
