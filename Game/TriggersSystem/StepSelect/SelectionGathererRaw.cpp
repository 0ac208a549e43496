/*
 * Selects units and buildings by a list of raw type names held in one string. Gather parses the
 * string into raw types and lets ScriptTargets find the entities, whereas Filter only splits it
 * and compares texts, so the two steps do not share one matching rule. Both need a current
 * selection.
 */
#include "Game/TriggersSystem/StepSelect/SelectionGathererRaw.h"

#include <algorithm>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "Game/TriggersSystem/StepSelect/SelectionList.h"
#include "Game/Utility/BrowseLists.h"
#include "engine/entity/Entity.h"

namespace Game::TriggerSystem {

void SelectionGathererRaw::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    if (Utility::DDAParamString(NAME, &m_value, GathererValueInfo(!m_value.empty(), &Utility::GetRawUnitsAndBuildings)))
        Utility::DDAReadString(&m_value);
}

void SelectionGathererRaw::Gather() {
    SelectionList* selection = CurrentSelection();
    if (!selection) return;
    const RawTypes types = ParseRawTypes(m_value);
    // Units are collected before buildings, and that order carries over to the selection because
    // Add appends.
    ScriptTargets found;
    found.AddUnitsOfTypes(types, string(), nullptr);
    // Every kingdom's buildings: the kingdom each is asked for restricts nothing.
    found.AddBuildingsOfTypes(types, string(), nullptr);
    found.ForEach([selection](xEntity::eEntity* entity) { selection->Add(entity); });
}

void SelectionGathererRaw::Filter() {
    SelectionList* selection = CurrentSelection();
    if (!selection) return;
    const std::vector<string> names = SplitScriptList(m_value);
    selection->RemoveIf([&names](xEntity::eEntity* entity) {
        // The null test comes first so that an empty entry answers false and stays. With no names
        // at all, find returns the end at once and every non-null entry is removed.
        return entity && std::find(names.begin(), names.end(), entity->RawId().Text()) == names.end();
    });
}

}  // namespace Game::TriggerSystem
