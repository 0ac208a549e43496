#pragma once
// An artefact a unit carries among its equipment. Activating it applies its perk and
// deactivating it withdraws the perk; neither touches the active flag. So far the class's answers:
// the artefact's name and perk come with the artefact table, and until then activation does
// nothing.
#include "Game/RPG/InventoryItem.h"

namespace Game {

class Artefact : public InventoryItem {
public:
    static constexpr const char* CLASS_NAME = "Artefact";

    void Activate() override {}
    void Deactivate() override {}
    bool IsTransferable() const override { return false; }
    int GetInventoryType() const override { return EQUIPMENT; }
    string GetItemName() const override { return {}; }
    string GetClassName() const override { return CLASS_NAME; }
    int GetCategory() const override { return 2; }
    std::unique_ptr<InventoryItem> Clone() const override { return CloneAs<Artefact>(*this); }
};

}  // namespace Game
