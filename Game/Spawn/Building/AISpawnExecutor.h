#pragma once
// The kingdom bot's answer to the building spawn place finder: once a place is found, it buys the
// building it was set up with from the seller's shop, for the kingdom's treasury, to stand there
// (a BuildingUserAction, run on every peer) - provided the kingdom still holds the gold it was set
// up with. The camera glides to the place first, and the console says what is placed.
//
//     executor.Init(castle, kingdom, price, eTag("tavern"), cameraMove);
//     finder->Enqueue(type, castle->Position(), 5.0f, &executor, kingdom, true, 0.0f);
#include <cstdint>

#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Spawn/Building/BuildingSpawnPlaceFinderCallbackInterface.h"
#include "engine/core/SoftLink.h"
#include "engine/core/Tag.h"
#include "engine/entity/Entity.h"

namespace Game {

class AISpawnExecutor : public BuildingSpawnPlaceFinderCallbackInterface {
public:
    // The seller (its shop sells the building), the paying kingdom, the gold it must still hold when
    // the place is found, the building's commodity tag and a flag kept for the caller.
    void Init(xEntity::eEntity* seller, const KingdomDescriptor& kingdom, float goldThreshold, const eTag& building,
              uint8_t flag);
    void OnPlaceFound(const xEntity::xRaw::eId& type, const Vec3& position) override;

    xEntity::eEntity* Seller() const { return m_seller.Get(); }
    const KingdomDescriptor& PayingKingdom() const { return m_kingdom; }
    float GoldThreshold() const { return m_goldThreshold; }
    const eTag& Building() const { return m_building; }
    uint8_t Flag() const { return m_flag; }

private:
    eSoftLink<xEntity::eEntity> m_seller;
    KingdomDescriptor m_kingdom;
    float m_goldThreshold = 0.0f;
    eTag m_building;
    uint8_t m_flag = 0;
};

}  // namespace Game
