/*
 * Decides whether a presentation command must wait, and suspends the running script if so.
 */
#include "Game/TriggersSystem/Commands/System/PresentationWait.h"

#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/QuantControl.h"
#include "engine/script/Stack.h"

namespace Game::TriggerSystem {

bool HoldWhilePresentationBlocked() {
    if (Multiplayer::Initialized()) return false;
    const xScene::eQuantControl* quant = xScene::eQuantControl::Get();
    // Without a quant control the game counts as not paused, and the message box alone decides.
    if (!(quant && quant->Paused()) && !Ui::IsGameMessageBoxOpen()) return false;
    if (xScript::stack) xScript::stack->Suspend(1);
    return true;
}

}  // namespace Game::TriggerSystem
