/*
 * Matches entities whose Level extender reports exactly the stored number. Gather first collects
 * the units in a ScriptTargets and then adds the matching ones to the current selection, while
 * Filter puts the same HasLevel test to the entries already there. Both return without effect when
 * no selection is current.
 */
#include "Game/TriggersSystem/StepSelect/SelectionGathererLevel.h"

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "Game/TriggersSystem/StepSelect/SelectionList.h"

namespace Game::TriggerSystem {

namespace {

bool HasLevel(const xEntity::eEntity* entity, int value) {
    const Level* level = entity ? FindExtender<Level>(entity) : nullptr;
    // Equality, not a minimum: with the parameter at 3, a unit of level 4 does not match.
    return level && level->GetLevel() == value;
}

}  // namespace

void SelectionGathererLevel::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    if (Utility::DDAParamInt(NAME, &m_value, GathererValueInfo(true))) Utility::DDAReadInt(&m_value);
}

void SelectionGathererLevel::Gather() {
    SelectionList* selection = CurrentSelection();
    if (!selection) return;
    ScriptTargets units;
    units.AddUnits(string(), nullptr);
    units.ForEach([&](xEntity::eEntity* unit) {
        if (HasLevel(unit, m_value)) selection->Add(unit);
    });
}

void SelectionGathererLevel::Filter() {
    SelectionList* selection = CurrentSelection();
    if (!selection) return;
    selection->RemoveIf([this](xEntity::eEntity* entity) { return !HasLevel(entity, m_value); });
}

}  // namespace Game::TriggerSystem
