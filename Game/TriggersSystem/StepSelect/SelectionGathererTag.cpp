/*
 * Selects entities through the engine's tag lookup. The parameter is kept as a string and turned
 * into an eTag on each run, so an edited value takes effect at the next Gather or Filter.
 */
#include "Game/TriggersSystem/StepSelect/SelectionGathererTag.h"

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/SceneExtenders/TagsCollection.h"
#include "Game/TriggersSystem/StepSelect/SelectionList.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Tags.h"

namespace Game::TriggerSystem {

void SelectionGathererTag::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    if (Utility::DDAParamString(NAME, &m_value, GathererValueInfo(!m_value.empty(), &Game::GetTagsWithSpace)))
        Utility::DDAReadString(&m_value);
}

void SelectionGathererTag::Gather() {
    SelectionList* selection = CurrentSelection();
    if (!selection || m_value.empty()) return;
    // The engine's list may still hold entities marked deleted, so they are skipped here; Filter
    // tests only the tag.
    for (xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(m_value)))
        if (entity && !entity->Deleted()) selection->Add(entity);
}

void SelectionGathererTag::Filter() {
    SelectionList* selection = CurrentSelection();
    if (!selection) return;
    // Built once for the whole pass; the test can hold it by reference because RemoveIf finishes
    // before this function returns.
    const eTag tag(m_value);
    selection->RemoveIf([&tag](xEntity::eEntity* entity) { return !entity || !xEntity::Tagged(entity, tag); });
}

}  // namespace Game::TriggerSystem
