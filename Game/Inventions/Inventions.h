#pragma once
// The kingdoms' inventions (scene extender "inventions", saved with the mission): which inventions
// each kingdom has, and the research of global (kingdom-wide) inventions. A laboratory invention
// is researched and kept by the laboratory of its building (Laboratory.h); every request is routed
// by the invention's global flag.
//
// A research (Inventor.h) pays the invention's cost when it starts, then advances with game time.
// Global research runs one invention at a time for the whole scene: each quant only the first
// research of the queue advances, by the quant step over the research time; at 1 the name joins
// the kingdom's list and 7000403 {name, building, kingdom} announces it (the player records then
// give their books the invention's spells).
//
// Kingdoms get an empty list when they are added (7000166) or loaded (7000169), lose it when
// removed (7000167); a kingdom that has none when an invention is made for it gets one then.
// Events of another peer's scene (the lock-step harness) are not this extender's.
//
// Saved form, per kingdom and name, then per research of the queue:
//     {inventedinvention "economy" {kingdomdescriptor "red"} {humanplayer true}}
//     {inventor "trade" {building 0x0004} {progress 0.5} {payer 1}}
// A name the data base does not know is reported and passed over.
#include <list>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Game/Inventions/Inventor.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Utility/FixedBlockPool.h"
#include "engine/core/Eventable.h"
#include "engine/core/String.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class Building;
class InventionInfo;
class TreasureKeeper;

class Inventions : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "inventions";
    static constexpr int EV_INVENTED = 7000403;
    static constexpr int EV_VALIDATE = 7000398;
    static constexpr int LIST_POOL_BLOCK = 4;

    // An invention that is made or being researched was asked for again.
    class EAlreadyInvented : public std::runtime_error {
    public:
        explicit EAlreadyInvented(eTag name)
            : std::runtime_error("Can't invent invention " + name.str() + ". It's already invented."), m_name(name) {}
        eTag GetName() const { return m_name; }

    private:
        eTag m_name;
    };

    using InventedList = std::vector<eTag>;

    Inventions();
    ~Inventions() override;

    // The current scene's extender, or null.
    static Inventions* Get();

    // The invention's global flag; an invention the data base lacks is written on the console
    // ("Can not find inevntion <name>") and is not global.
    static bool IsGlobal(const eTag& name);
    // A global invention: made for the building's kingdom (without a building, the current
    // player's). A laboratory invention: made by the building's laboratory. False without the
    // scene's extender.
    static bool IsInvented(const eTag& name, const Building* building);
    static bool IsInventedInEntity(const eTag& name, const xEntity::eEntity* entity);

    // A global invention: some research of the queue (whatever its kingdom); a laboratory one: the
    // building's laboratory researches it.
    bool IsInventing(const eTag& name, const Building* building) const;
    // Not made and not researched, known and affordable to the payer, every parent made for this
    // building, and the building's level allows it (see Inventions.cpp).
    bool CanInvent(const eTag& name, const Building* building, const TreasureKeeper& payer) const;
    // Starts the research: a global one here, a laboratory one in the building's laboratory.
    void Invent(const eTag& name, Building* building, TreasureKeeper& payer);
    // Invent with the payer that pays anything.
    void InventFree(const eTag& name, Building* building);
    // Starts a global research; throws EAlreadyInvented, TreasureKeeper::ENotEnoughTreasures
    // ("Not enough treasure to invent <name>") or std::runtime_error ("Can not invent invention
    // <name>"), queuing nothing then.
    void StartGlobal(const eTag& name, Building* building, TreasureKeeper& payer);
    // Completes an invention at once, without research or payment (when it could be researched).
    void InventNow(const eTag& name, Building* building);
    // Removes the first research of the invention for that building; nothing is paid back.
    void Cancel(const eTag& name, const Building* building);

    // Inventions of the building's kind made for it; of one building level; those it can research
    // now with that payer; the names of the global queue, in order; those of the building's
    // researches in it.
    void ListInventedForBuilding(const Building* building, std::vector<eTag>& names) const;
    // Appends the goods the building offers in the inventions tree that are invented for its
    // kingdom, in the data base's order; nothing without the scene's extender.
    static void GetAvailableGoods(const Building* building, std::vector<eTag>& goods);
    void ListInventedForBuildingLevel(const Building* building, int level, std::vector<eTag>& names) const;
    void ListAvailable(const Building* building, std::vector<eTag>& names, const TreasureKeeper& payer) const;
    void ListGlobalInventing(std::vector<eTag>& names) const;
    void ListGlobalInventingForBuilding(const Building* building, std::vector<eTag>& names) const;

    // The kingdom's list, or null.
    const InventedList* FindInvented(const KingdomDescriptor& kingdom) const;
    const std::list<std::unique_ptr<Inventor>>& GetQueue() const { return m_queue; }

    // --- the scene extender -----------------------------------------------------------------------
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void Quant(unsigned step) override;
    void Init() override;
    void Destroy() override;
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    const eIR_Info& E_StaticInfo() const override;
    void HandleEvent(const eEvent& event) override;

private:
    // The kingdom's list, made when it has none.
    InventedList& ListOf(const KingdomDescriptor& kingdom);
    void ClearList(const KingdomDescriptor& kingdom);
    void EraseList(const KingdomDescriptor& kingdom);
    // Adds the name to the kingdom's list once and announces it.
    void Complete(const InventionInfo& invention, Building* building, const KingdomDescriptor& kingdom);
    void Subscribe(bool on);

    std::map<KingdomDescriptor, InventedList*> m_invented;
    std::list<std::unique_ptr<Inventor>> m_queue;
    Utility::FixedBlockPool<InventedList, LIST_POOL_BLOCK> m_lists;
};

// Whether the building's level allows an invention of building level `level`: up to one level
// above the building's upgrade level; that one only while the building is not upgrading, unless
// `whileUpgrading` (a laboratory's rule).
bool BuildingLevelAllows(int level, const Building* building, bool whileUpgrading);
// Every parent of the invention is made for the building.
bool ParentsInvented(const eTag& name, const Building* building);

}  // namespace Game
