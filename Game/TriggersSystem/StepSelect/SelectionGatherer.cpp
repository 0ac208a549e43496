/*
 * Finds gatherer records by name in registration order, and builds the value information their
 * parameters show.
 */
#include "Game/TriggersSystem/StepSelect/SelectionGatherer.h"

namespace Game::TriggerSystem {

SelectionGatherer* CreateSelectionGatherer(std::string_view name) {
    // A null key is skipped, as it cannot be compared as a string.
    for (SelectionGathererInfo& info : SelectionGatherer::Registry())
        if (info.Key() && name == info.Key()) return info.Create();
    return nullptr;
}

std::vector<string> SelectionGathererNames() {
    std::vector<string> names;
    // A record without a key is left out, so each name returned can be passed to
    // CreateSelectionGatherer.
    for (SelectionGathererInfo& info : SelectionGatherer::Registry())
        if (info.Key()) names.emplace_back(info.Key());
    return names;
}

}  // namespace Game::TriggerSystem

namespace Game::TriggerSystem {

xDda::eValueInfo GathererValueInfo(bool on, xDda::eBrowseFunction browse) {
    xDda::eValueInfo info = xDda::eValueInfo::WithFlag(1, on);
    info.browse = browse;
    return info;
}

}  // namespace Game::TriggerSystem
