/*
 * Carries out a purchase in two stages: Init stores the terms, and OnPlaceFound acts on them
 * later, when the finder reports a place. The kingdom is kept as a descriptor and looked up again
 * at that moment, so one that no longer resolves ends the purchase before the camera moves or
 * anything is bought.
 */
#include "Game/Spawn/Building/AISpawnExecutor.h"

#include "Game/CameraControl/CameraEvents.h"
#include "Game/EntityTrading/Management/ProductionUserActions.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/net/ApplyUserAction.h"

namespace Game {

void AISpawnExecutor::Init(xEntity::eEntity* seller, const KingdomDescriptor& kingdom, float goldThreshold, const eTag& building,
                           uint8_t flag) {
    m_seller.Set(seller);
    m_kingdom = kingdom;
    m_goldThreshold = goldThreshold;
    m_building = building;
    m_flag = flag;
}

void AISpawnExecutor::OnPlaceFound(const xEntity::xRaw::eId& type, const Vec3& position) {
    if (m_kingdom.GetName().empty()) return;
    Kingdoms* kingdoms = Kingdoms::Get();
    Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(m_kingdom) : nullptr;
    // The gold may have gone while the place was searched for.
    if (!kingdom || kingdom->Get(TreasureKeeper::MONEY) < m_goldThreshold) return;
    eEvent(Camera::EV_LOOK_AT, new Camera::LookAtEventData(nullptr, false)).Send();
    eEvent(Camera::EV_GLIDE_TO, new Camera::GlideEventData(position)).Send();
    xConsole::eWriter() << "Kingdom Bot: >>> Placing building " << type.Text() << xConsole::endl;
    // The stored tag chooses what is bought; the type the finder reports only goes into the
    // console line above.
    Ui::BuildingUserAction action(m_building, position, m_seller.Get(), kingdom->GetId());
    ApplyUserAction(action);
}

}  // namespace Game
