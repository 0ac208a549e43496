#pragma once
// The buildings' fixture with an infrequent-update manager, "red" holding 1000 gold, and a tavern
// of two upgrade steps (100 gold and 50 health, then 200 gold and 25 health), a daily income, zones
// of levels 1 and 2 and a door bone of level 1.
#include <memory>
#include <string>

#include "BuildingFixture.h"
#include "Game/Buildings/TreasuresGenerator.h"
#include "Game/Buildings/UpgradeEventData.h"
#include "Game/Buildings/UpgradePrerequsities.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/Buildings/UpgradesLimitations.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "engine/entity/Zones.h"

namespace BuildingsTest {

inline std::string TavernDefinition(const std::string& upgradesExtra = "") {
    return R"({extenders {"building" {building_value 40.0}} {"entitynationality"} {"ideath.buildingdeath"}
                 {"health" {value_new {max 100.0} {current 100.0}}}
                 {"treasuresgenerator" {perday "money" 10.0}}
                 {"upgrades" {available {{cost "money" 100.0} {health 50.0} {money 5.0} {building_value 10.0}}
                                        {{cost "money" 200.0} {health 25.0} {money 7.0}}} )" +
           upgradesExtra + R"(}}
              {zones {zone "build_area" {area obb2 {center 0 0} {extent 5 4} {axis 1 0} {rotate}}}
                     {zone "walk_l1" {flags 64 0} {area circle {center 0 0} {radius 1}}}
                     {zone "walk_l2" {flags 64 0} {area circle {center 0 0} {radius 1}}}}
              {skeleton {bone "root" {bone "door_p" {at 0.0 -5.0 0.0}} {bone "door_p_l1" {at 0.0 -6.0 0.0}}}})";
}

// Answers every request for upgrade prerequisites (7000327) of one building type, or of any when
// no type is given, with the building list of the level (the first text for level 0, ...).
class PrerequisiteFiller : public eEventable {
public:
    explicit PrerequisiteFiller(std::vector<std::string> levels, std::string type = {})
        : m_levels(std::move(levels)), m_type(std::move(type)) {
        SetHandler(Game::Upgrades::EV_REQUEST_PREREQUISITES, true);
    }
    explicit PrerequisiteFiller(const char* level0) : PrerequisiteFiller(std::vector<std::string>{level0}) {}
    ~PrerequisiteFiller() override { SetHandler(Game::Upgrades::EV_REQUEST_PREREQUISITES, false); }
    void HandleEvent(const eEvent& event) override {
        auto* data = event.DataAs<Game::UpgradePrerequisitesEventData>();
        if (!data || data->level < 0 || data->level >= static_cast<int>(m_levels.size())) return;
        if (!m_type.empty() && (!data->building || data->building->RawId().Text() != m_type)) return;
        data->prerequisites->Buildings().SetText(m_levels[static_cast<size_t>(data->level)]);
    }

private:
    std::vector<std::string> m_levels;
    std::string m_type;
};

class UpgradesFixture : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        manager = std::make_unique<Game::InfrequentQuantManager>();
        Game::InfrequentQuantManager::SetInstance(manager.get());
        Define("tavern", TavernDefinition());
        Red().SetTreasure(Game::TreasureKeeper::MONEY, 1000.0f);
    }
    void TearDown() override {
        // The upgrades leave the manager as the scene closes.
        BuildingFixture::TearDown();
        Game::InfrequentQuantManager::SetInstance(nullptr);
        manager.reset();
    }
    static Game::Kingdom& Red() { return *Kingdoms().FindKingdomByName("red"); }
    static Game::Upgrades& UpgradesOf(xEntity::eEntity* entity) { return *Game::Upgrades::FromEntity(entity); }
    static Game::UpgradesLimitations& Limits() { return *Game::UpgradesLimitations::Get(); }
    static bool ZoneEnabled(xEntity::eEntity* entity, const char* name) {
        return xEntity::Zones(entity)->Find(eTag(name))->Enabled();
    }
    // Brings an upgrade under construction to full health and lets the building finish it.
    static void FinishConstruction(xEntity::eEntity* entity) {
        HealthOf(entity).SetValue(HealthOf(entity).GetMax());
        Of(entity).OnHealthChanged();
    }

    std::unique_ptr<Game::InfrequentQuantManager> manager;
};

}  // namespace BuildingsTest
