#pragma once
// A fixture for the buildings' tests: the unit fixture with the death extenders, kingdoms "red" and
// "blue", and definitions of a hall (health, nationality, classes, a default cash machine, two
// level-0 attack bones and one of level 1) and a castle (a castle cash machine). A recorder keeps
// the building events with the building's in_build flag when each was sent.
#include <string>
#include <functional>
#include <vector>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/Death/RegisterDeath.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/entity/Spawn.h"
#include "support/MissionPlacement.h"

namespace BuildingsTest {

struct EventRecord {
    int id;
    bool inBuild;
};

class EventRecorder : public eEventable {
public:
    explicit EventRecorder(std::vector<int> ids) : m_ids(std::move(ids)) {
        for (int id : m_ids) SetHandler(id, true);
    }
    ~EventRecorder() override {
        for (int id : m_ids) SetHandler(id, false);
    }
    void HandleEvent(const eEvent& event) override {
        const auto* data = event.DataAs<Game::BuildingEventData>();
        records.push_back({event.Id(), data && data->building ? data->building->InBuild() : false});
    }
    int Count(int id) const {
        int n = 0;
        for (const EventRecord& r : records) n += r.id == id;
        return n;
    }
    std::vector<EventRecord> records;

private:
    std::vector<int> m_ids;
};

class BuildingFixture : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Game::RegisterDeath();
        AddKingdoms({"red", "blue"});
        for (const char* health : {"100.0", "10.0"}) {
            const std::string name = std::string("hall") + (health[0] == '1' && health[1] == '0' && health[2] == '0' ? "" : "_site");
            Define(name, std::string(R"({extenders {"building" {building_value 40.0}
                              {cashmachine {base {acceptablecards {tax "hero"} {personal "peasant" "hero"}}}}}
                            {"entitynationality"} {"entityclasses"} {"ideath.buildingdeath"}
                            {"health" {value_new {max 100.0} {current )") + health + R"(}}}}
                           {skeleton {bone "root" {bone "attack_p01" {at 10.0 0.0 0.0}}
                                                  {bone "attack_p02" {at -10.0 0.0 0.0}}
                                                  {bone "attack_p_l1" {at 0.0 10.0 0.0}}
                                                  {bone "door_p" {at 0.0 -5.0 0.0}}}})");
        }
        Define("castle", R"({extenders {"building" {building_value 100.0} {castlecashmachine {base}}}
                              {"entitynationality"} {"entityclasses" "castle"} {"ideath.buildingdeath"}
                              {"health" {value_new {max 100.0}}}})");
        Define("walker", R"({extenders {"health" {value_new {max 10.0}}}})");
    }
    // A building of the definition placed as a mission places it (it stands finished), of the
    // kingdom when given (set after the spawn, as the editor does).
    static xEntity::eEntity* Place(const char* definition, const char* kingdom = nullptr, Vec3 at = {}) {
        return OfKingdom(TestSupport::PlaceAsMissionsDo(definition, at, &xScene::eScene::the->World()), kingdom);
    }
    // A building site: the definition spawned as it stands, as a bought building comes ("hall_site"
    // at 10 % health, under construction).
    static xEntity::eEntity* PlaceSite(const char* definition, const char* kingdom = nullptr, Vec3 at = {}) {
        return OfKingdom(xEntity::eSpawn(xEntity::xRaw::eId(definition)).World(&xScene::eScene::the->World()).Position(at).Entity(), kingdom);
    }
    static xEntity::eEntity* OfKingdom(xEntity::eEntity* entity, const char* kingdom) {
        if (kingdom) Game::EntityNationality::Find(entity)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
        return entity;
    }
    static Game::Health& HealthOf(xEntity::eEntity* entity) { return *Game::FindExtender<Game::Health>(entity); }
    static Game::Building& Of(xEntity::eEntity* entity) { return *Game::Building::FromEntity(entity); }
};

}  // namespace BuildingsTest
