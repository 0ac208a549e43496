#pragma once
// The dead heroes of every kingdom (scene extender "grave_manager"). A hero who dies for good
// (death phase 7) stays in the world, listed among his kingdom's dead, until he is bought back; any
// other unit is deleted when it reaches phase 7. The price of a hero's resurrection follows from
// the hire price of his type and his level:
//
//     price = base x c1 x ((level - 1) x c2 + 1)
//
// with the tunables "zqResurrectCostCoefficient_1" (c1) and "zqResurrectCostCoefficient_2" (c2),
// 0.5 each: a level-3 hero whose hire price is 200 costs 200, a level-1 hero 100.
//
// At most 8 kingdoms and 32 heroes each: a further hero who dies for good is deleted. The lists
// hold soft links and drop a hero whose entity is deleted by other means (events 13031 and 7000346),
// so they never point at a removed entity.
//
// Saved form, one block per kingdom:
//     {kingdom_dead_units {kingdom {kingdomdescriptor "red"}} {unit 0x0001} {unit 0x0004}}
// A load merges what it reads into the lists the heroes' own announcements have built, so every
// dead hero is listed once; entries past the limits and ids of no entity are reported and skipped.
#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/RawId.h"
#include "engine/scene/Extender.h"
#include "engine/script/Atom.h"

namespace xEntity {
class eEntity;
class eWorld;
}

namespace Game {

class GraveManager : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "grave_manager";
    static constexpr std::size_t MAX_KINGDOMS = 8;
    static constexpr std::size_t MAX_DEAD_UNITS = 32;

    // The dead heroes of one kingdom, in the order of their deaths.
    class KingdomDeadUnits : public Utility::ISDLSerialized {
    public:
        KingdomDescriptor kingdom;
        std::vector<eSoftLink<xEntity::eEntity>> units;

        int Count() const { return static_cast<int>(units.size()); }
        bool Contains(const xEntity::eEntity* entity) const;
        // Takes the entity out (the later ones move up); false when it was not listed.
        bool Remove(const xEntity::eEntity* entity);
        void Load(xIo::xSdl::eReader& reader) override;
        void Save(xIo::xSdl::eWriter& writer) const override;
    };

    // The current scene's manager, or null.
    static GraveManager* Get();

    const std::vector<KingdomDeadUnits>& Records() const { return m_records; }
    // The kingdom's record; a shared empty one when it has none.
    const KingdomDeadUnits& GetKingdomDeadUnits(const KingdomDescriptor& kingdom) const;
    int GetDeadCount(const KingdomDescriptor& kingdom) const { return GetKingdomDeadUnits(kingdom).Count(); }

    // Unlimited (no payer can pay it) for null or a unit that is no hero.
    TreasureKeeper GetResurrectionCost(const xEntity::eEntity* deadUnit);
    // The first building of the dead unit's kingdom that offers his type to the buyer and is built.
    xEntity::eEntity* FindResurrectionBuilding(const xEntity::eEntity* buyer, const xEntity::eEntity* deadUnit) const;
    // Revives a listed dead hero the payer can pay for, and charges the payer; false, and nothing
    // changed, otherwise.
    bool Resurrect(xEntity::eEntity* deadUnit, TreasureKeeper& payer);

    void AddDeadUnit(xEntity::eEntity* unit);
    void RemoveDeadUnit(const xEntity::eEntity* unit);

    void Init() override;
    void Destroy() override;
    void HandleEvent(const eEvent& event) override;
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    const eIR_Info& E_StaticInfo() const override;

private:
    KingdomDeadUnits* FindRecord(const KingdomDescriptor& kingdom);
    // The kingdom's record, appended when missing; null when all records are taken.
    KingdomDeadUnits* Record(const KingdomDescriptor& kingdom);
    // The cached base price of the unit's type (computed on the first query).
    const TreasureKeeper& BasePrice(const xEntity::eEntity* unit, const KingdomDescriptor& kingdom);
    void Forget(const xEntity::eEntity* entity);
    // Merges a saved record into the lists.
    void Merge(const KingdomDeadUnits& saved, const std::string& resource);
    void Subscribe(bool on);

    std::vector<KingdomDeadUnits> m_records;
    std::map<xEntity::xRaw::eId, TreasureKeeper> m_prices;
    // The world of the manager's scene: events are process-wide, and the lock-step harness runs
    // several peers' scenes in one process.
    const xEntity::eWorld* m_world = nullptr;
};

// "zqDumpGraveManagerSize": "Grave manager size == <bytes> bytes ".
class eAtom_zqDumpGraveManagerSize : public xScript::eAtom {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
// "zqDumpGraveManager": one line a dead unit, "Unit {name = <name>, nationality = <kingdom>}".
class eAtom_zqDumpGraveManager : public xScript::eAtom {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
void RegisterGraveCommands();

}  // namespace Game
