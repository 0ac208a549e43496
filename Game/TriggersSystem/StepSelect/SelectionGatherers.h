#pragma once
// The ordered gatherer list of a step selection (eASE_StepSelect.h) or a selection step
// (SelectingEngineItem.h): an editable vector that owns its gatherers. Its type names are the
// gatherer registry's, in registry order; an item of a name the registry lacks is not made. The
// editor page lists a placeholder before the items.
#include "Game/TriggersSystem/StepSelect/SelectionGatherer.h"
#include "engine/dda/Vector.h"

namespace Game::TriggerSystem {

class SelectionGatherers : public xDda::eGenericVector {
public:
    SelectionGatherer* Gatherer(int index) const { return static_cast<SelectionGatherer*>(Item(index)); }
    std::vector<string> Item_GetList() const override { return SelectionGathererNames(); }
    void DDA_Handle() override;

protected:
    std::unique_ptr<xDda::eServer> CreateItem(const string& type) const override;
};

}  // namespace Game::TriggerSystem
