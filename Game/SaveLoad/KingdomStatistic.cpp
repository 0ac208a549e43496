/*
 * Turns game events into one kingdom's totals and reads and writes them. A record starts to count
 * when Subscribe ties it to the current scene and sets its handlers; from then on HandleEvent
 * drops whatever Counting refuses and passes the rest to a counter or to CountUnit and
 * CountBuilding. Those two compare the fatherland of the lost entity with the record's own
 * kingdom: the same kingdom is a loss, one at war with it a kill. Every subscribed record judges
 * the same event for itself, so one death can raise different counters in two records.
 */
#include "Game/SaveLoad/KingdomStatistic.h"

#include <cmath>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Units/UnitEventData.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {

constexpr int STATISTIC_EVENTS[] = {KingdomStatistic::EV_UNIT_GONE, KingdomStatistic::EV_BUILDING_REMOVED, KingdomStatistic::EV_NEW_DAY,
                                    KingdomStatistic::EV_TREASURY_CHANGED};

// Without a player manager the answer is the same as without a current player, so callers need no
// null check of their own.
bool HasCurrentPlayer() {
    const PlayerManager* players = PlayerManager::Get();
    return players && players->HasCurrentPlayer();
}

// The entity's fatherland, or null when it has none.
const KingdomDescriptor* FatherlandOf(const xEntity::eEntity* entity) {
    // The result points at the descriptor the nationality hands out, not at a copy; use it at once
    // and do not keep it past the entity.
    const EntityNationality* nationality = EntityNationality::Find(entity);
    return nationality && nationality->HasFatherland() ? &nationality->GetFatherland() : nullptr;
}

bool IsMissionKingdom(const KingdomDescriptor& kingdom) {
    const Kingdoms* kingdoms = Kingdoms::Get();
    return kingdoms && kingdoms->FindKingdom(kingdom);
}

// Whether the two kingdoms are at war; false when the diplomacy does not hold both.
bool AreEnemies(const KingdomDescriptor& a, const KingdomDescriptor& b) {
    const Diplomacy::Diplomacy* diplomacy = Diplomacy::Diplomacy::Get();
    if (!diplomacy) return false;
    // A kingdom the diplomacy does not know is an ordinary case here, so the exception becomes
    // "not at war" and does not escape through HandleEvent.
    try {
        return diplomacy->GetRelationConst(a, b) == Diplomacy::ENEMY;
    } catch (const Diplomacy::EKingdomNotFound&) {
        return false;
    }
}

// A count read from a save: an integer from 0 (what is not an integer at all is the reader's own
// format error).
int ReadCount(xIo::xSdl::eReader& reader, const char* key) {
    // The key serves only the error text; the value is read from wherever the reader stands.
    const int value = reader.GetInt();
    if (value < 0) reader.Fail(format("game statistic \"%1%\" must be a count from 0, not %2%", key, value).str());
    return value;
}

}  // namespace

KingdomStatistic::KingdomStatistic(const KingdomDescriptor& descriptor) : kingdom(descriptor) { Subscribe(); }

bool KingdomStatistic::Counting() const {
    // m_scene is only compared, never followed, so it may outlast its scene. A record that was
    // never subscribed holds null there and counts nothing, because the current scene must be
    // non-null to match.
    const xScene::eScene* scene = xScene::eScene::the;
    return scene && scene == m_scene && scene->GameMode();
}

KingdomStatistic::KingdomStatistic(const KingdomStatistic& other)
    : eEventable(other),
      Utility::ISDLSerialized(other),
      kingdom(other.kingdom),
      days_count(other.days_count),
      money_count(other.money_count),
      player_heroes(other.player_heroes),
      enemy_heroes(other.enemy_heroes),
      monsters(other.monsters),
      player_buildings(other.player_buildings),
      enemy_buildings(other.enemy_buildings),
      m_scene(other.m_scene) {
    // Sets m_scene anew, so the copy belongs to the scene current at the time of copying, whatever
    // the source was tied to.
    Subscribe();
}

// The fields are named one by one here, in the copy constructor, in Save and in Load, so a new
// counter has to go into all four. Left out here, its loaded value would be lost when
// GameStatistic::LoadIt merges a block into an existing record.
KingdomStatistic& KingdomStatistic::operator=(const KingdomStatistic& other) {
    kingdom = other.kingdom;
    days_count = other.days_count;
    money_count = other.money_count;
    player_heroes = other.player_heroes;
    enemy_heroes = other.enemy_heroes;
    monsters = other.monsters;
    player_buildings = other.player_buildings;
    enemy_buildings = other.enemy_buildings;
    return *this;
}

void KingdomStatistic::Subscribe() {
    // Whatever scene is current at this moment becomes the record's own, so call this only while
    // the right scene is the current one.
    m_scene = xScene::eScene::the;
    for (int id : STATISTIC_EVENTS) SetHandler(id, true);
}

void KingdomStatistic::HandleEvent(const eEvent& event) {
    if (!Counting()) return;
    switch (event.Id()) {
        case EV_NEW_DAY:
            // Counting starts from 1, the day in progress: after the first day has passed the
            // total is 2.
            ++days_count;
            break;
        case EV_TREASURY_CHANGED:
            // Only gains are added, so the total is what was earned and not the balance: changes
            // of +50, -30 and +20, all of kind 0, make 70.
            if (const auto* data = event.DataAs<TreasuryChangedEventData>()) {
                if (HasCurrentPlayer() && data->kingdom && data->kingdom->GetDescriptor() == kingdom && data->kind == 0 &&
                    data->change > 0.0f)
                    money_count += data->change;
            }
            break;
        case EV_UNIT_GONE:
            // The event comes twice for a unit that dies: at its final death (flag clear) and when
            // its entity is deleted (flag set). Only the death counts, so a unit is counted once,
            // and one that merely leaves the game is not counted as killed.
            if (const auto* data = event.DataAs<UnitEventData>(); data && !data->flag) CountUnit(data->entity);
            break;
        case EV_BUILDING_REMOVED:
            // The entity is reached through the building, so an event without a building is left
            // out before that step.
            if (const auto* data = event.DataAs<BuildingEventData>(); data && data->building) CountBuilding(data->building->GetEntity());
            break;
        default:
            break;
    }
}

// Heroes are tested first, so a unit that is both hero and monster counts as a hero, and one that
// is neither counts nowhere. When a hero of kingdom B dies while A and B are at war, A's record
// adds to enemy_heroes and B's own, if it has one, to player_heroes.
void KingdomStatistic::CountUnit(const xEntity::eEntity* unit) {
    if (!unit || !HasCurrentPlayer()) return;
    const KingdomDescriptor* owner = FatherlandOf(unit);
    if (!owner) return;
    if (EntityClasses::IsHero(unit)) {
        if (!IsMissionKingdom(*owner) || !IsMissionKingdom(kingdom)) return;
        if (*owner == kingdom)
            ++player_heroes;
        else if (AreEnemies(*owner, kingdom))
            ++enemy_heroes;
    } else if (EntityClasses::IsMonster(unit)) {
        // Unlike heroes, a monster's owner need not be among the mission's kingdoms; being at war
        // with this one is enough.
        if (AreEnemies(*owner, kingdom)) ++monsters;
    }
}

// Follows the rule for heroes: both kingdoms must be in the mission, and a building whose owner is
// neither this kingdom nor its enemy changes nothing.
void KingdomStatistic::CountBuilding(const xEntity::eEntity* building) {
    if (!building || !HasCurrentPlayer()) return;
    const KingdomDescriptor* owner = FatherlandOf(building);
    if (!owner || !IsMissionKingdom(*owner) || !IsMissionKingdom(kingdom)) return;
    if (*owner == kingdom)
        ++player_buildings;
    else if (AreEnemies(*owner, kingdom))
        ++enemy_buildings;
}

void KingdomStatistic::Save(xIo::xSdl::eWriter& writer) const {
    // The descriptor gets a block of its own, which keeps its keys apart from the counters; Load
    // finds it by this key.
    writer.begb("kingdom");
    kingdom.Save(writer);
    writer.endbl();
    writer["days_count"] << days_count << xIo::xSdl::endl;
    writer["money_count"] << money_count << xIo::xSdl::endl;
    writer["player_heroes"] << player_heroes << xIo::xSdl::endl;
    writer["enemy_heroes"] << enemy_heroes << xIo::xSdl::endl;
    writer["player_buildings"] << player_buildings << xIo::xSdl::endl;
    writer["enemy_buildings"] << enemy_buildings << xIo::xSdl::endl;
    writer["monsters"] << monsters << xIo::xSdl::endl;
}

void KingdomStatistic::Load(xIo::xSdl::eReader& reader) {
    // Nothing is reset first, so a key absent from the save leaves its field as it was; in a newly
    // made record that is the default.
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        // Marked as taken in advance and put back to 0 in the last branch, so an unknown key is
        // left unconsumed for the walk to deal with.
        it.consumed = 1;
        const std::string& key = it.Token();
        if (key == "kingdom") {
            kingdom.Load(reader);
        } else if (key == "days_count") {
            days_count = ReadCount(reader, "days_count");
            if (days_count == 0) days_count = 1;
        } else if (key == "money_count") {
            const float value = reader.GetFloat();
            // The finite test is needed beside the sign test: NaN is not below 0, and once in the
            // total it would turn every later sum into NaN.
            if (!std::isfinite(value) || value < 0.0f)
                reader.Fail(format("game statistic \"money_count\" must be a finite amount from 0, not %1%", value).str());
            money_count = value;
        } else if (key == "player_heroes") {
            player_heroes = ReadCount(reader, "player_heroes");
        } else if (key == "enemy_heroes") {
            enemy_heroes = ReadCount(reader, "enemy_heroes");
        } else if (key == "player_buildings") {
            player_buildings = ReadCount(reader, "player_buildings");
        } else if (key == "enemy_buildings") {
            enemy_buildings = ReadCount(reader, "enemy_buildings");
        } else if (key == "monsters") {
            monsters = ReadCount(reader, "monsters");
        } else {
            it.consumed = 0;
        }
    });
}

}  // namespace Game
