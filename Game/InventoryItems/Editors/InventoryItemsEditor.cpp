/*
 * Drives the boxes that edit an item collection. The base class does the work, and the derived
 * editors supply only a title and a function that finds the collection. That function is called
 * afresh on every use, because the collection belongs to the scene and may be null or replaced
 * between calls.
 */
#include "Game/InventoryItems/Editors/InventoryItemsEditor.h"

#include "Game/InventoryItems/Collections/BottlesCollection.h"
#include "Game/InventoryItems/Collections/WeaponCollection.h"
#include "Game/RPG/InventoryItem.h"

namespace Game {

InventoryItemsEditor::InventoryItemsEditor(std::string name, InventoryItemsCollection* (*collection)())
    : eBox(std::move(name)), m_collection(collection) {}

void InventoryItemsEditor::Create() {
    SetPlace(X(), Y(), WIDTH, HEIGHT);
    Title(Name());
    AddButtons(BUTTON_OK | BUTTON_CANCEL);
}

void InventoryItemsEditor::OnVisible(bool visible) {
    // Looks the remembered path up again, since a reload while the box was hidden may have
    // replaced the item.
    if (visible) Select(m_selection);
}

void InventoryItemsEditor::Select(const std::string& path, bool folder) {
    m_selection = path;
    m_current = nullptr;
    InventoryItemsCollection* collection = m_collection();
    if (!collection || path.empty() || folder) return;
    m_current = collection->FindItem(path);
}

void InventoryItemsEditor::OnNotify(int code) {
    InventoryItemsCollection* collection = m_collection();
    if (code == NOTIFY_OK) {
        if (collection) collection->Save();
        EndModal(NOTIFY_OK);
    } else if (code == NOTIFY_CANCEL) {
        // Dropped before Reload, which may free the item it points to.
        m_current = nullptr;
        if (collection) collection->Reload();
        EndModal(NOTIFY_CANCEL);
    }
}

WeaponEditor::WeaponEditor()
    : InventoryItemsEditor(NAME, []() -> InventoryItemsCollection* { return WeaponCollection::Get(); }) {}

BottleEditor::BottleEditor()
    : InventoryItemsEditor(NAME, []() -> InventoryItemsCollection* { return BottlesCollection::Get(); }) {}

void RegisterItemEditors() {
    static xUi::eDialogInfo weapons(WeaponEditor::NAME, []() -> xUi::eDialog* { return new WeaponEditor; });
    static xUi::eDialogInfo bottles(BottleEditor::NAME, []() -> xUi::eDialog* { return new BottleEditor; });
    // The initialiser of a local static runs once, so repeated calls register nothing more.
    static const bool registered = [] {
        xUi::RegisterDialog(weapons);
        xUi::RegisterDialog(bottles);
        return true;
    }();
    (void)registered;
}

}  // namespace Game
