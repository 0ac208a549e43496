#pragma once
// The editors of the item collections: a 640 by 480 box with the collection's items (names split
// at "/" into folders) beside the selected item's properties. "ok" (260) saves the collection and
// ends the box, "cancel" (261) reloads it (the edits are dropped) and ends the box. The weapon
// editor ("Weapon editor") shows the scene's weapon collection, the bottle editor ("Bottle
// editor") its bottles collection; the console commands "zqWeaponEditor" and "zqBottleEditor"
// show and hide them.
#include <string>

#include "engine/ui/Box.h"

namespace Game {

class InventoryItem;
class InventoryItemsCollection;

class InventoryItemsEditor : public xUi::eBox {
public:
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 480;

    InventoryItemsEditor(std::string name, InventoryItemsCollection* (*collection)());

    void Create() override;
    void OnVisible(bool visible) override;
    void OnNotify(int code) override;

    // Selects the item of a tree path ("axes/axe1"); an empty path or a folder selects nothing.
    void Select(const std::string& path, bool folder = false);
    InventoryItem* GetCurrent() const { return m_current; }
    InventoryItemsCollection* GetCollection() const { return m_collection(); }

private:
    InventoryItemsCollection* (*m_collection)();
    InventoryItem* m_current = nullptr;
    std::string m_selection;
};

class WeaponEditor : public InventoryItemsEditor {
public:
    static constexpr const char* NAME = "Weapon editor";
    WeaponEditor();
};

class BottleEditor : public InventoryItemsEditor {
public:
    static constexpr const char* NAME = "Bottle editor";
    BottleEditor();
};

// The two dialog classes, once.
void RegisterItemEditors();

}  // namespace Game
