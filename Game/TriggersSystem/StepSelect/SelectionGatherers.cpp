/*
 * Puts a dummy parameter ahead of the vector's own page and makes new items by type name through
 * the gatherer registry.
 */
#include "Game/TriggersSystem/StepSelect/SelectionGatherers.h"

#include "engine/dda/Declare.h"

namespace Game::TriggerSystem {

void SelectionGatherers::DDA_Handle() {
    xDda::ParamDummy(true);
    xDda::eGenericVector::DDA_Handle();
}

std::unique_ptr<xDda::eServer> SelectionGatherers::CreateItem(const string& type) const {
    return std::unique_ptr<xDda::eServer>(CreateSelectionGatherer(type));
}

}  // namespace Game::TriggerSystem
