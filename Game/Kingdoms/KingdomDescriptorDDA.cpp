/*
 * Exchanges one kingdom row's name and human-player flag with the editor and builds the row's
 * label from both.
 */
#include "Game/Kingdoms/KingdomDescriptorDDA.h"

#include "Game/EntityExtenders/DDAParams.h"

namespace Game::Trading {

void KingdomDescriptorDDA::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    eTag name = GetName();
    // The current value goes in first, and the setter runs only when the parameter call returns
    // true.
    if (Utility::DDAParamTag("name", &name)) {
        Utility::DDAReadTag(&name);
        SetName(name);
    }
    bool human = IsHumanPlayer();
    if (Utility::DDAParamBool("human player", &human)) {
        Utility::DDAReadBool(&human);
        SetHumanPlayer(human);
    }
}

string KingdomDescriptorDDA::DDA_Export() const {
    return "N:" + GetName().str() + "; P:" + (IsHumanPlayer() ? "1" : "0");
}

}  // namespace Game::Trading
