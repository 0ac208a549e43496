#include "Game/TriggersSystem/StepSelect/eASE_StepSelect.h"

#include "Game/TriggersSystem/StepSelect/SelectionList.h"

namespace Game::TriggerSystem {

eASE_StepSelect::eInfo& eASE_StepSelect::Info() {
    static eInfo info(NAME, []() -> xHelper::xSelection::eEngine* { return new eASE_StepSelect; });
    return info;
}

void eASE_StepSelect::Select(std::vector<xEntity::eEntity*>& result, void*) {
    SelectionList selection(result);
    // The gatherers reach the list through the current selection, which is none again once the
    // run is over: nothing keeps a pointer to the caller's list.
    CurrentSelectionScope current(selection);
    for (int i = 0; i < m_gatherers.Count(); ++i) {
        SelectionGatherer* gatherer = m_gatherers.Gatherer(i);
        if (!gatherer) continue;
        if (i == 0)
            gatherer->Gather();
        else
            gatherer->Filter();
    }
}

void eASE_StepSelect::DDA_Handle() {
    xHelper::xSelection::eEngine::DDA_Handle();
    xDda::SublevelVector("items", m_gatherers);
}

}  // namespace Game::TriggerSystem
