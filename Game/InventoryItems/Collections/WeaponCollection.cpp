/*
 * Builds the scene's list of weapons from the unit decoration tables and answers prices by list
 * name. Rebuild refills the list with the tables' own prototypes, while GetPrice goes straight to
 * the tables and needs no collection in the scene.
 */
#include "Game/InventoryItems/Collections/WeaponCollection.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Units/UnitDecour.h"
#include "Game/RPG/InventoryItem.h"
#include "engine/core/ConsoleWriter.h"

namespace Game {

WeaponCollection* WeaponCollection::Get() { return Utility::FindSceneExtender<WeaponCollection>(); }

const xScene::eExtender::eIR_Info& WeaponCollection::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<WeaponCollection>();
}

void WeaponCollection::Rebuild() {
    // Append only adds, so without this a second rebuild would list each weapon twice.
    Clear();
    UnitDecour& decour = UnitDecour::Instance();
    decour.Load();
    for (const auto& [group, entries] : decour.GetWeaponGroups())
        for (const UnitDecour::ItemEntry& entry : entries) {
            if (!entry.prototype) {
                xConsole::eWriter(xConsole::MODE_ERROR)
                    << "Error in unit_decour. Empty weapon etalon in " << group << " weapon group" << xConsole::endl;
                continue;
            }
            // The prototype is shared with the tables, so the new name shows there too.
            entry.prototype->SetEditorName(eTag(group.str() + "/" + entry.prototype->GetModelId().Text()));
            Append(entry.prototype);
        }
}

// Cuts at the first slash: "axes/axe1" gives "axe1", and "a/b/c" gives "b/c".
string WeaponCollection::NameAfterSlash(const string& name) {
    const auto slash = name.find('/');
    return slash == string::npos ? name : name.substr(slash + 1);
}

const Cost* WeaponCollection::GetPrice(const string& name) {
    const UnitDecour::ItemEntry* entry = UnitDecour::Instance().FindWeaponInfo(eTag(NameAfterSlash(name)));
    return entry ? &entry->cost : nullptr;
}

void ItemNameListWeapons(std::vector<string>& names) {
    if (const WeaponCollection* collection = WeaponCollection::Get()) collection->ListNames(names);
}

}  // namespace Game
