#pragma once
// A command item whose targets are chosen by a "type" selector (SC_VariantItem.h):
//
//     class SC_DeleteEntity : public SC_VariantCommand {
//     public:
//         SC_DeleteEntity() : SC_VariantCommand(xEnumWithNames::eTable<SC_DeleteType>::Get(), 1) {
//             Variants().Add(0, std::make_unique<SC_DeleteEntityTypeClass>());
//             ...
#include "Game/TriggersSystem/SC_VariantItem.h"

namespace Game::TriggerSystem {

using SC_VariantCommand = SC_VariantItem<xHelper::eScriptCommand>;

}  // namespace Game::TriggerSystem
