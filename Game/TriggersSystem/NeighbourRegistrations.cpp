/*
 * Registers the quest editor's dialog class with xUi through its Info object.
 */
#include "Game/TriggersSystem/NeighbourRegistrations.h"

#include "Game/QuestManagement/QuestEditor.h"

namespace Game::TriggerSystem {

void RegisterNeighbourComponents() { xUi::RegisterDialog(xSceneControl::QuestEditor::Info()); }

}  // namespace Game::TriggerSystem
