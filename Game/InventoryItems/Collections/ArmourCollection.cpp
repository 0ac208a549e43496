/*
 * Lists the armour prototypes of the unit decoration tables under names built from unit type and
 * grade, and takes such names apart again to find a price. Rebuild composes the names, while
 * GetPrice relies on the same "/" to split them, so both must change together.
 */
#include "Game/InventoryItems/Collections/ArmourCollection.h"

#include <cstdlib>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/Units/UnitDecour.h"

namespace Game {

ArmourCollection* ArmourCollection::Get() { return Utility::FindSceneExtender<ArmourCollection>(); }

const xScene::eExtender::eIR_Info& ArmourCollection::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<ArmourCollection>();
}

void ArmourCollection::Rebuild() {
    // Cleared first, so a repeated rebuild does not list armour twice.
    Clear();
    for (const auto& [type, info] : UnitDecour::Instance().GetUnits())
        for (const auto& [grade, entry] : info.armour) {
            if (!entry.prototype) continue;
            // This names the table's own prototype, not a copy.
            entry.prototype->SetEditorName(eTag(type.str() + "/" + std::to_string(grade)));
            Append(entry.prototype);
        }
}

// Without a slash, find gives npos and the whole name is returned.
string ArmourCollection::NameBeforeSlash(const string& name) { return name.substr(0, name.find('/')); }

int ArmourCollection::LevelAfterSlash(const string& name) {
    const auto slash = name.find('/');
    // "hero_warrior/1" gives 1; text that is not a number gives 0.
    return slash == string::npos ? 0 : std::atoi(name.c_str() + slash + 1);
}

const Cost* ArmourCollection::GetPrice(const string& name) {
    return UnitDecour::Instance().FindArmourPrice(eTag(NameBeforeSlash(name)), LevelAfterSlash(name));
}

void ItemNameListArmour(std::vector<string>& names) {
    if (const ArmourCollection* collection = ArmourCollection::Get()) collection->ListNames(names);
}

}  // namespace Game
