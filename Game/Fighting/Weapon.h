#pragma once
// The weapon a unit wields: an item of the equipment list, named by its model. It carries the
// sound of its blows, the time between attacks, how many missiles it throws at once, the
// statistics it adds, and up to five enchants (perk names that its owner's harmful actions hand on
// to their victims). Prototypes are read from the unit decoration table, one node per weapon:
//
//     <Weapon><s_name>Models\Axe1</s_name><f_cost>25</f_cost><s_soundtype>axe</s_soundtype>
//             <f_timeDiff>1.2</f_timeDiff><i_gunsCount>1</i_gunsCount><s_gui_name>axe1</s_gui_name>
//             <Params>...</Params></Weapon>
//
// "name", "soundtype" and "timeDiff" are required. A unit's weapon is a copy of a prototype and is
// saved by name: {w_base {...item...}} {weapon_name "models/axe1"} {enchant "poison"} ...
// Loading takes the prototype's values again, the weapon staying as active as it was saved (a name
// the table lacks keeps the saved values, warned).
#include <vector>

#include "Game/RPG/InventoryItem.h"

namespace TXML {
class Node;
}

namespace Game {

class Weapon : public InventoryItem {
public:
    static constexpr const char* CLASS_NAME = "Weapon";
    static constexpr int MAX_ENCHANTS = 5;

    bool IsTransferable() const override { return false; }
    int GetInventoryType() const override { return EQUIPMENT; }
    // The base copy, then every weapon field; the enchants unless `other` is this weapon.
    void CopyFrom(const InventoryItem& other) override;
    // The model's name.
    string GetItemName() const override { return m_name.Text(); }
    const xEntity::xRaw::eId& GetModelId() const override { return m_name; }
    string GetClassName() const override { return CLASS_NAME; }
    int GetCategory() const override { return 0; }
    std::unique_ptr<InventoryItem> Clone() const override { return CloneAs<Weapon>(*this); }
    void EditProperties(eEventable* target) override;
    bool Describe(InventoryItemEntry& entry) const override;

    virtual const xEntity::xRaw::eId& GetAdditionalModel() const { return m_additional; }
    // A prototype's values from its node; a missing required value throws TXML::EValueNotFound.
    virtual void LoadFromNode(const TXML::Node& node);

    bool CanAddEnchant(const eTag& enchant) const;
    bool AddEnchant(const eTag& enchant);
    // The last enchant takes the removed one's place.
    bool RemoveEnchant(const eTag& enchant);
    const std::vector<eTag>& GetEnchants() const { return m_enchants; }

    void SetName(const xEntity::xRaw::eId& name) { m_name = name; }
    const eTag& GetSoundType() const { return m_soundType; }
    const xEntity::xRaw::eId& GetMissile() const { return m_missile; }
    float GetTimeDiff() const { return m_timeDiff; }
    int GetGunsCount() const { return m_gunsCount; }
    const eTag& GetGuiName() const { return m_guiName; }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

protected:
    // Hangs the models on "p_weapon" and "p_weapon_ext" and sets the owner's "attackprop" sound.
    void OnActivate() override;

private:
    xEntity::xRaw::eId m_name;
    xEntity::xRaw::eId m_additional;
    eTag m_soundType;
    xEntity::xRaw::eId m_missile;
    eTag m_guiName;
    eTag m_guiNameLoc;
    float m_timeDiff = 1.0f;
    int m_gunsCount = 1;
    std::vector<eTag> m_enchants;  // at most MAX_ENCHANTS
};

}  // namespace Game
