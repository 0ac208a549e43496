/*
 * Makes the step selection engine and its parts available by name, by appending their static
 * records to three registries and the engine's name to the selector's standard engines. Lookups by
 * name walk these registries, so they find the records only once this has run.
 */
#include "Game/TriggersSystem/StepSelect/RegisterStepSelect.h"

#include "Game/TriggersSystem/StepSelect/SelectingEngineItem.h"
#include "Game/TriggersSystem/StepSelect/SelectionGathererAmount.h"
#include "Game/TriggersSystem/StepSelect/SelectionGathererKingdom.h"
#include "Game/TriggersSystem/StepSelect/SelectionGathererLevel.h"
#include "Game/TriggersSystem/StepSelect/SelectionGathererRaw.h"
#include "Game/TriggersSystem/StepSelect/SelectionGathererTag.h"
#include "Game/TriggersSystem/StepSelect/SelectionGathererZone.h"
#include "Game/TriggersSystem/StepSelect/eASE_StepSelect.h"

namespace Game::TriggerSystem {

void RegisterStepSelect() {
    xHelper::xSelection::eEngine::Registry().Append(eASE_StepSelect::Info());
    xHelper::eSelector::StdEngines().insert(eASE_StepSelect::NAME);
    SelectionGatherer::eRegistry& gatherers = SelectionGatherer::Registry();
    // The order of these appends is the order SelectionGathererNames returns. GathererInfo holds
    // one static record per class, so a second call hands over the same records rather than new
    // ones.
    gatherers.Append(GathererInfo<SelectionGathererRaw>(SelectionGathererRaw::NAME));
    gatherers.Append(GathererInfo<SelectionGathererTag>(SelectionGathererTag::NAME));
    gatherers.Append(GathererInfo<SelectionGathererKingdom>(SelectionGathererKingdom::NAME));
    gatherers.Append(GathererInfo<SelectionGathererLevel>(SelectionGathererLevel::NAME));
    gatherers.Append(GathererInfo<SelectionGathererZone>(SelectionGathererZone::NAME));
    gatherers.Append(GathererInfo<SelectionGathererAmount>(SelectionGathererAmount::NAME));
    SelectingEngineItem::Registry().Append(IncludeItem::Info());
    SelectingEngineItem::Registry().Append(ExcludeItem::Info());
}

}  // namespace Game::TriggerSystem
