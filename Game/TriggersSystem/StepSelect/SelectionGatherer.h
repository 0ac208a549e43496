#pragma once
// One step of the step selection engine (eASE_StepSelect.h): a gatherer with one parameter. The
// first gatherer of a selection gathers candidates from the world into the current selection
// (Gather); every later one narrows the selection down by its own criterion (Filter). Both work on
// the current selection (SelectionList.h); the base does nothing.
//
// The kinds are registered by name in the gatherer registry, in the order of the editor's type
// list: "raw", "tag", "kingdom", "level", "zone", "amount" (RegisterStepSelect).
#include <string_view>
#include <vector>

#include "engine/core/IntrusiveRegistrator.h"
#include "engine/core/String.h"
#include "engine/dda/Server.h"
#include "engine/dda/ValueInfo.h"

namespace Game::TriggerSystem {

class SelectionGatherer : public xDda::eServer, public eIR_Item<SelectionGatherer, const char*> {
public:
    using eRegistry = eIntrusiveRegistrator<eInfo, SelectionGatherer>::eDef;
    static eRegistry& Registry() { return eRegistry::Get(); }

    virtual void Gather() {}
    virtual void Filter() {}
};

using SelectionGathererInfo = SelectionGatherer::eInfo;

// A new gatherer of the registered name (exact, case-sensitive; the first record of the name), or
// null for a name no record has.
SelectionGatherer* CreateSelectionGatherer(std::string_view name);
// Every registered gatherer name, in registration order.
std::vector<string> SelectionGathererNames();

// The record of a gatherer class: its name and the factory of the default instance.
template <class T>
SelectionGathererInfo& GathererInfo(const char* name) {
    static SelectionGathererInfo info(name, []() -> SelectionGatherer* { return new T; });
    return info;
}

}  // namespace Game::TriggerSystem

namespace Game::TriggerSystem {

// The value information of a gatherer's parameter: the flag the editor's text parameters set while
// they hold something (always on for numbers), with the pick list when there is one.
xDda::eValueInfo GathererValueInfo(bool on, xDda::eBrowseFunction browse = nullptr);

}  // namespace Game::TriggerSystem
