#pragma once
// One good or service a building sells: a hero to recruit, a building to place, an invention, a
// potion, a stay at an inn. The base of the fifteen kinds holds what every kind shares - its
// identity tag, its cost, its production time, a maximum count the kinds that limit numbers read,
// and whether it is on sale at all - and the operations through which sellers, trade orders and
// the interface deal with any kind.
//
// Every commodity belongs to one price list of one shop (PriceList.h), which makes and deletes it;
// sellers, orders and the interface keep plain pointers into those lists.
//
// Saved form (inside a shop's mission settings), each parameter's own block, a "value" only in a
// set one (CommodityParam.h):
//     {cost} {production_time {value 12.5}} {max_count} {is_enabled} {id}
// Loading reads the five keys in any order and passes over others.
#include <string>

#include "Game/Buildings/PrerequisiteInfo.h"
#include "Game/EntityTrading/Commodities/CommodityParam.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "engine/core/Tag.h"
#include "engine/dda/Server.h"
#include "engine/io/Sdl/Writer.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class KingdomDescriptor;
}

namespace Game::Trading {

class Commodity : public xDda::eServer, public Utility::ISDLSerialized {
public:
    Commodity();
    ~Commodity() override;
    Commodity(const Commodity&) = delete;
    Commodity& operator=(const Commodity&) = delete;

    // The enabled flag is read and written with stored pages only: the editor switches a
    // commodity on and off through its price list.
    void DDA_Handle() override;
    // The gold price for no kingdom and no buyer as text; "0" when the price deals in no gold.
    string DDA_Export() const override;

    // Called by the trade order after every step of its progress.
    virtual void OnOrderProgress(xEntity::eEntity* buyer, float progress);
    virtual float GetProductionTime() const;
    // The price for a buyer of that kingdom (the base ignores both).
    virtual void GetPrice(TreasureKeeper& price, const KingdomDescriptor& buyerKingdom, const xEntity::eEntity* buyer) const;
    virtual int GetKind() const = 0;
    // The lines the interface shows beside the good (what it waits for); the base adds none.
    virtual void GetPrerequisites(bool forCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity* entity) const;
    // False when the commodity's data names something that does not exist; the text tells what.
    virtual bool IsValid() const { return true; }
    virtual std::string GetValidationError() const { return {}; }
    virtual bool IsGeneralGood() const { return true; }
    // Whether it may be sold now at the seller (the entity); the base asks IsEnabled only.
    virtual bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* seller) const;
    virtual bool IsEnabled() const { return m_enabled.Get(); }
    virtual void OnOrderCancelled() {}
    // The order became the first of its queue.
    virtual void OnOrderActivated(xEntity::eEntity* buyer, xEntity::eEntity* seller);
    // The order was queued, or became first after its predecessor finished.
    virtual void OnOrderStarted(xEntity::eEntity* buyer, xEntity::eEntity* seller);

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    // The price line of a prerequisite list: the gold of the price for the entity's kingdom (the
    // current player's without an entity, when asked for him), met while that kingdom holds as
    // much. Without entity and flag the line keeps only its type.
    void AddPriceEntry(bool forCurrentPlayer, PrerequsityData& entry, const xEntity::eEntity* entity) const;

    // --- the parameters -----------------------------------------------------------------------------
    eTag GetId() const { return m_id.Get(); }
    // Renames the commodity; in mission mode the new tag is marked set.
    void SetId(eTag id);
    void SetEnabled(bool enabled);
    CommodityParam<eTag>& IdParam() { return m_id; }
    CommodityParam<TreasureKeeper>& CostParam() { return m_cost; }
    CommodityParam<float>& ProductionTimeParam() { return m_productionTime; }
    CommodityParam<int>& MaxCountParam() { return m_maxCount; }
    CommodityParam<bool>& EnabledParam() { return m_enabled; }
    const CommodityParam<TreasureKeeper>& CostParam() const { return m_cost; }
    int GetMaxCount() const { return m_maxCount.Get(); }

protected:
    // The parameter pages the kinds show before the base's.
    void CostPage() { m_cost.DDA_Handle(); }
    void ProductionTimePage() { m_productionTime.DDA_Handle(); }
    void MaxCountPage() { m_maxCount.DDA_Handle(); }
    // A kind's saved keys: true when the block's key was the kind's own (read and left to close).
    virtual bool LoadKey(const std::string&, xIo::xSdl::eReader&) { return false; }

    // The saved blocks of the base (Save writes them; kinds that nest them call it).
    void SaveBase(xIo::xSdl::eWriter& writer) const;
    // The base's blocks nested in a block of the kind's key ({rest_base {cost} ...}).
    void SaveBaseBlock(xIo::xSdl::eWriter& writer, const char* key) const;
    // A part (a parameter, a helper) saved in a block of its own key ({work_time {value 2.0}}).
    template <class Part>
    static void SaveBlock(xIo::xSdl::eWriter& writer, const char* key, const Part& part) {
        writer.begb(key);
        part.Save(writer);
        writer.endbl();
    }
    // One base key; false for a key of no base parameter.
    bool LoadBaseKey(const std::string& key, xIo::xSdl::eReader& reader);
    // The base's keys of the current block, to its end (other keys are passed over).
    void LoadBaseBlock(xIo::xSdl::eReader& reader);

private:
    CommodityParam<eTag> m_id;
    CommodityParam<TreasureKeeper> m_cost;
    CommodityParam<float> m_productionTime;
    CommodityParam<int> m_maxCount;
    CommodityParam<bool> m_enabled;
};

// The commodity as kind T when its kind is T's, else null.
template <class T>
T* CommodityCast(Commodity* commodity) {
    return commodity && commodity->GetKind() == T::KIND ? static_cast<T*>(commodity) : nullptr;
}
template <class T>
const T* CommodityCast(const Commodity* commodity) {
    return commodity && commodity->GetKind() == T::KIND ? static_cast<const T*>(commodity) : nullptr;
}

}  // namespace Game::Trading
