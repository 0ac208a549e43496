#pragma once
// An artefact a unit carries among its equipment: while it is in effect its owner has its perk.
// Activating gives the perk to the owner's role-playing module, deactivating takes it away;
// neither touches the active flag, so every call acts again. Artefacts are made from the records
// of the artefact table (ArtefactsDB).
//
// Saved form: {base_inventory {...item...}} {cost "money" 10.0 ...} {name "ring"} {perk "haste"}
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/RPG/InventoryItem.h"

namespace Game {

struct ArtefactRecord;

class Artefact : public InventoryItem {
public:
    static constexpr const char* CLASS_NAME = "Artefact";

    // An artefact with the record's name and perk (both empty without a record).
    static std::unique_ptr<Artefact> FromRecord(const ArtefactRecord* record);

    void Activate() override;
    void Deactivate() override;
    bool IsTransferable() const override { return false; }
    int GetInventoryType() const override { return EQUIPMENT; }
    string GetItemName() const override { return m_name.str(); }
    string GetClassName() const override { return CLASS_NAME; }
    int GetCategory() const override { return 2; }
    void EditProperties(eEventable*) override {}
    bool Describe(InventoryItemEntry& entry) const override;
    // The item base values, the price, the name and the perk.
    virtual void CopyArtefact(const Artefact& other);
    void CopyFrom(const InventoryItem& other) override;
    std::unique_ptr<InventoryItem> Clone() const override { return CloneAs<Artefact>(*this); }

    const eTag& GetName() const { return m_name; }
    const eTag& GetPerk() const { return m_perk; }
    const TreasureKeeper& GetPrice() const { return m_price; }
    void SetPrice(const TreasureKeeper& price) { m_price = price; }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

private:
    Cost m_price;
    eTag m_name;
    eTag m_perk;
};

}  // namespace Game
