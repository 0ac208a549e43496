#pragma once
// The fixture of the death tests: the units fixture (a mission scene with kingdoms "red" and
// "blue", enemies) with a hero that leaves a grave, a peasant that does not, a guild where heroes
// are bought back and a castle; a mover that only marks where it was placed; the phases every unit
// announced (7000349) in order; helpers to kill a unit, end its death animation and quant the game.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Game/Death/DeathEventData.h"
#include "Game/Death/DeathNotifies.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/Death/GraveManager.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/EntityTrading/RegisterTrading.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/animation/AnimationNotifies.h"
#include "engine/core/QuantClock.h"

namespace DeathTest {

// A mover that stays where it is put and counts the quanta it takes.
class StillMover : public Game::AI::eIMover {
public:
    static constexpr const char* NAME = "still_mover";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new StillMover; }
    void IdleAgainStopMoving() override { ++stops; }
    void OnNotify(xEntity::eNotify& notify) override {
        eIMover::OnNotify(notify);
        if (notify.Code() == xEntity::NC_Attach::ID) Notify(xEntity::NC_Quant::ID);
        if (notify.Code() == xEntity::NC_Quant::ID) ++quanta;
    }
    int stops = 0;
    int quanta = 0;
};

constexpr const char* UNIT_PARTS = R"(
{skeleton {bone "root" {at 0.0 0.0 0.0} {bone "head_fx_point" {at 0.0 0.0 1.7}}}}
{volumes {volume "body" {attributes select overlap} {box 0.4 0.4 0.9} {bone "root"} {at 0.0 0.0 0.9}}}
)";

class DeathFixture : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Utility::RegisterEntityExtender<StillMover>();
        WorldModelTest::NotifyLog::Codes() = {Game::Death::NC_REVIVED, Game::Animation::AnimationRequestNotify::ID};
        // Trade's shops price a resurrection (none are defined here but by the tests that price one).
        Game::RegisterTrading();
        OpenScene();
        AddKingdoms({"red", "blue"});
        Diplomacy().SetRelation(Game::KingdomDescriptor(eTag("red")), Game::KingdomDescriptor(eTag("blue")), 1);
        Define("grave_hero", "{radius 0.5}");
        Define("lose_fx", "{radius 0.1}");
        Define("ressurect", "{radius 0.1}");
        Define("hero", std::string(UNIT_PARTS) + R"({extenders {"entitynationality"} {"entityclasses" "unit" "hero"}
            {"health" {value_new {max 200.0}}} {"mana" {value_new {max 100.0}}} {"level" {maxlevel 10}}
            {"unit" {taxcashcard {treasurekeeper "money" 10.0}} {personalcashcard {treasurekeeper "money" 50.0}}}
            {"still_mover"} {"ideath.unitdeath" {grave_name "grave_hero"}} {"notify_log"}})");
        Define("peasant", std::string(UNIT_PARTS) + R"({extenders {"entitynationality"} {"entityclasses" "unit" "peasant"}
            {"health" {value_new {max 50.0}}} {"unit" {personalcashcard {treasurekeeper "money" 20.0}}}
            {"still_mover"} {"ideath.unitdeath"} {"notify_log"}})");
        Define("guild", R"({extenders {"building"} {"entitynationality"} {"entityclasses" "building"} {"grave_extender"}})");
        Define("castle", R"({extenders {"building"} {"entitynationality"} {"entityclasses" "building" "castle"}
            {"health" {value_new {max 1000.0}}} {"ideath.buildingdeath"}})");
    }

    static Game::KingdomDescriptor K(const char* name) { return Game::KingdomDescriptor(eTag(name)); }
    static xEntity::eEntity* Of(xEntity::eEntity* entity, const char* kingdom) {
        Game::EntityNationality::Find(entity)->SetFatherland(K(kingdom));
        return entity;
    }
    static xEntity::eEntity* SpawnOf(const char* type, const char* kingdom, Vec3 at = Vec3(10.0f, 10.0f, 0.0f)) {
        xEntity::eEntity* entity =
            xEntity::eSpawn(xEntity::xRaw::eId(type)).Position(at).World(&xScene::eScene::the->World());
        return Of(entity, kingdom);
    }
    static Game::UnitDeath& DeathOf(const xEntity::eEntity* unit) { return *Game::GetUnitDeath(unit); }
    static void Kill(xEntity::eEntity* unit, xEntity::eEntity* attacker = nullptr) {
        Game::HurtNotify(Game::Death::NC_KILLED, attacker, 500.0f).Send(unit);
    }
    // The animation machine's word that the death animation has ended.
    static void EndDeathAnimation(xEntity::eEntity* unit) {
        Game::Animation::WorkNotify("DEATH", Game::Animation::WorkNotify::PHASE_END).Send(unit);
    }
    // Quanta of 16 ms until the unit reaches the phase or is deleted (at most `seconds`); the game
    // time spent.
    static float QuantUntil(xEntity::eEntity* unit, int phase, float seconds = 30.0f) {
        const eSoftLink<xEntity::eEntity> link(unit);
        const uint32_t start = eQuantImpl::current;
        while (link.Get() && DeathOf(unit).GetPhase() != phase && (eQuantImpl::current - start) < seconds * 1000.0f) Quant();
        return static_cast<float>(eQuantImpl::current - start) / 1000.0f;
    }
    static std::vector<unsigned>& LogOf(xEntity::eEntity* unit) { return xEntity::Extender<WorldModelTest::NotifyLog>(unit)->codes; }

    // Every 7000349 as {unit, phase}.
    std::vector<std::pair<xEntity::eEntity*, int>> phases;
    KingdomsTest::EventRecorder phaseLog{{Game::UnitDeath::EV_PHASE_CHANGED}, [this](const eEvent& event) {
                                             const auto* data = event.DataAs<Game::DeathPhaseEventData>();
                                             phases.emplace_back(data->entity, data->phase);
                                         }};
    std::vector<int> PhasesOf(const xEntity::eEntity* unit) const {
        std::vector<int> seen;
        for (const auto& [entity, phase] : phases)
            if (entity == unit) seen.push_back(phase);
        return seen;
    }
};

}  // namespace DeathTest
