#pragma once
// The armour that dresses a unit: an item of the equipment list with a model hung at a point of
// the unit, a texture chosen among the unit's texture variants, a hit sound, a level (grade) and
// the names shown in the interface. Prototypes are read per unit type and grade from the unit
// decoration table:
//
//     <Item><i_grade>1</i_grade><f_cost>40</f_cost><s_item>models/mail1</s_item>
//           <s_attachpoint>p_body</s_attachpoint><s_texture>mail</s_texture><s_soundtype>metal</s_soundtype>
//           <s_gui_name>mail1</s_gui_name><s_gui_name_loc>armour_mail</s_gui_name_loc><Params>...</Params></Item>
//
// Saved as a reference to its prototype, then the item base:
//     {type "hero_warrior" 1} {inventoryitem {...}}
// Taking an armour off leaves the unit dressed.
#include "Game/RPG/InventoryItem.h"

namespace TXML {
class Node;
}

namespace Game {

class Armour : public InventoryItem {
public:
    static constexpr const char* CLASS_NAME = "Armour";

    bool IsTransferable() const override { return false; }
    int GetInventoryType() const override { return EQUIPMENT; }
    string GetItemName() const override { return CLASS_NAME; }
    string GetClassName() const override { return CLASS_NAME; }
    int GetCategory() const override { return 0; }
    void CopyFrom(const InventoryItem& other) override;
    std::unique_ptr<InventoryItem> Clone() const override { return CloneAs<Armour>(*this); }
    const xEntity::xRaw::eId& GetModelId() const override { return m_model; }
    bool Describe(InventoryItemEntry& entry) const override;
    // The collection editor's page: the statistics ("Effector params").
    void DDA_Handle() override;

    // The element's values; each missing one keeps the current value.
    void LoadDefinition(const TXML::Node& node);

    int GetLevel() const { return m_level; }
    const eTag& GetAttachPoint() const { return m_attachPoint; }
    const eTag& GetTexture() const { return m_texture; }
    const eTag& GetSoundType() const { return m_soundType; }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

protected:
    // Hangs the model, changes the textures, recolours the unit, sets its "hitprop" sound.
    void OnActivate() override;

private:
    xEntity::xRaw::eId m_model;
    eTag m_attachPoint;
    eTag m_texture;
    eTag m_soundType;
    int m_level = -1;
    eTag m_guiName;
    eTag m_guiNameLoc;
};

}  // namespace Game
