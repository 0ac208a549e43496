/*
 * Limits a selection to a number of entities: as the first step it takes them from the front of
 * the scene's list, as a later one it cuts the current selection short.
 */
#include "Game/TriggersSystem/StepSelect/SelectionGathererAmount.h"

#include <algorithm>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/TriggersSystem/StepSelect/SelectionList.h"
#include "engine/scene/Scene.h"

namespace Game::TriggerSystem {

void SelectionGathererAmount::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    if (Utility::DDAParamInt(NAME, &m_value, GathererValueInfo(true))) Utility::DDAReadInt(&m_value);
}

void SelectionGathererAmount::Gather() {
    SelectionList* selection = CurrentSelection();
    if (!selection || !xScene::eScene::the) return;
    const std::vector<xEntity::eEntity*>& entities = xScene::eScene::the->Entities();
    // The cast turns a negative amount into a huge one, so -1 becomes 4294967295 and the minimum
    // picks the whole list. Null entries use up places: amount 3 with one null among the first
    // three offers 2.
    const std::size_t count = std::min<std::size_t>(static_cast<unsigned>(m_value), entities.size());
    for (std::size_t i = 0; i < count; ++i)
        if (entities[i]) selection->Add(entities[i]);
}

void SelectionGathererAmount::Filter() {
    if (SelectionList* selection = CurrentSelection()) selection->Truncate(static_cast<unsigned>(m_value));
}

}  // namespace Game::TriggerSystem
