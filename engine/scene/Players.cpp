/*
 * Records a player number; giving the same one again still raises the change count.
 */
#include "engine/scene/Players.h"

namespace xScene {

eExtender::eIR_Info ePlayers::static_info;

ePlayers* ePlayers::Get() { return SE_Get<ePlayers>(static_info); }

void ePlayers::SetCurrentPlayer(uint8_t uid) {
    m_current = uid;
    m_hasCurrent = true;
    ++m_changes;
}

}  // namespace xScene
