#pragma once
// The units that the lock-step tests bring onto the combat level: foot soldiers that walk with the
// foot mover (profile "hero"), see 30 around and carry a death, health, role play, an inventory,
// an attacker and 50 mana, and the user actions' way of bringing one in.
#include <string>

#include "Game/AI/Vision/Sensor.h"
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

}  // namespace CombatLevelTest
