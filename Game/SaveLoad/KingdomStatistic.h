#pragma once
// One human kingdom's running totals of a mission: days played, gold earned, its own heroes and
// buildings lost, enemy heroes, buildings and monsters destroyed. The record counts from game
// events, and only while the scene is in game mode (the editor counts nothing):
//   7000178 a day passed                 days + 1
//   7000172 a treasury changed           gold earned by this kingdom (kind 0, change above 0)
//   7000346 a unit died (final death)  a hero of this kingdom, or an enemy hero or monster
//   7000313 a building is removed        a building of this kingdom, or an enemy's
// Losses of neutral or allied kingdoms count nowhere. The three event-driven counts need a current
// player. A record counts the events of the scene it was made in only (the peers of a game in one
// process each have their scene, and events reach every subscriber).
//
// Saved form, inside its "stat_record" block:
//     {kingdom {kingdomdescriptor "k1"} {humanplayer true}} {days_count 1} {money_count 0}
//     {player_heroes 0} {enemy_heroes 0} {player_buildings 0} {enemy_buildings 0} {monsters 0}
// Keys in any order; days 0 read as 1. A negative or non-finite count is a format error naming the
// file: the record came from a save the player may have edited.
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/Eventable.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class KingdomStatistic : public eEventable, public Utility::ISDLSerialized {
public:
    static constexpr int EV_TREASURY_CHANGED = 7000172;
    static constexpr int EV_NEW_DAY = 7000178;
    static constexpr int EV_BUILDING_REMOVED = 7000313;
    static constexpr int EV_UNIT_GONE = 7000346;

    // A record that counts nothing yet (for loading).
    KingdomStatistic() = default;
    // A record of the kingdom, subscribed to its four events.
    explicit KingdomStatistic(const KingdomDescriptor& kingdom);
    KingdomStatistic(const KingdomStatistic& other);
    // Takes the other's kingdom and counts; keeps its own subscriptions and scene.
    KingdomStatistic& operator=(const KingdomStatistic& other);

    void HandleEvent(const eEvent& event) override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    // Subscribes to the four events (a loaded record, once its kingdom is known).
    void Subscribe();

    KingdomDescriptor kingdom;
    int days_count = 1;
    float money_count = 0.0f;
    int player_heroes = 0;
    int enemy_heroes = 0;
    int monsters = 0;
    int player_buildings = 0;
    int enemy_buildings = 0;

private:
    const void* m_scene = nullptr;  // the scene the record was made in
    bool Counting() const;
    void CountUnit(const xEntity::eEntity* unit);
    void CountBuilding(const xEntity::eEntity* building);
};

}  // namespace Game
