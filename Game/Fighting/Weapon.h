#pragma once
// The weapon a unit wields: an item of the equipment list, named by its model. So far the class's
// answers and its model name; the rest of its data (sound, attack time, missiles, enchants) and
// hanging it in the unit's hand when it is activated come with the unit-decoration table.
#include "Game/RPG/InventoryItem.h"

namespace Game {

class Weapon : public InventoryItem {
public:
    static constexpr const char* CLASS_NAME = "Weapon";

    bool IsTransferable() const override { return false; }
    int GetInventoryType() const override { return EQUIPMENT; }
    void CopyFrom(const InventoryItem& other) override {
        InventoryItem::CopyFrom(other);
        if (const auto* weapon = dynamic_cast<const Weapon*>(&other)) m_name = weapon->m_name;
    }
    // The model's name.
    string GetItemName() const override { return m_name.Text(); }
    const xEntity::xRaw::eId& GetModelId() const override { return m_name; }
    string GetClassName() const override { return CLASS_NAME; }
    int GetCategory() const override { return 0; }
    std::unique_ptr<InventoryItem> Clone() const override { return CloneAs<Weapon>(*this); }

    void SetName(const xEntity::xRaw::eId& name) { m_name = name; }

private:
    xEntity::xRaw::eId m_name;
};

}  // namespace Game
