#pragma once
// Selection steps "include" and "exclude": each owns a gatherer list of its own and shows it in a
// sub-level named by the step. They are registered for the editor's data but nothing makes them
// and the step selection engine does not consult them: a selection is its gatherer list alone.
// Making one writes "Creating include selection item" or "Creating exclude selection item" on the
// console.
#include <string_view>

#include "Game/TriggersSystem/StepSelect/SelectionGatherers.h"
#include "engine/core/IntrusiveRegistrator.h"

namespace Game::TriggerSystem {

class SelectingEngineItem : public xDda::eServer, public eIR_Item<SelectingEngineItem, const char*> {
public:
    using eRegistry = eIntrusiveRegistrator<eInfo, SelectingEngineItem>::eDef;
    static eRegistry& Registry() { return eRegistry::Get(); }

    void DDA_Handle() override;
    SelectionGatherers& Gatherers() { return m_gatherers; }

private:
    SelectionGatherers m_gatherers;
};

class IncludeItem : public SelectingEngineItem {
public:
    static constexpr const char* NAME = "include";
    static eInfo& Info();
    IncludeItem();
    const eInfo& IR_Info() const override { return Info(); }
};

class ExcludeItem : public SelectingEngineItem {
public:
    static constexpr const char* NAME = "exclude";
    static eInfo& Info();
    ExcludeItem();
    const eInfo& IR_Info() const override { return Info(); }
};

// A new step of the registered name (exact), or null.
SelectingEngineItem* CreateSelectingEngineItem(std::string_view name);

}  // namespace Game::TriggerSystem
