#pragma once
// Event 7000240: a mission script moves the entity to another kingdom ("Change fraction"); sent
// before the change. The event log shows it. The descriptors live for the delivery only. The
// record keeps the scripts' namespace, under which its class name is known.
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/EventData.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

inline constexpr int EV_ENTITY_CHANGES_FRACTION = 7000240;
class ChangeFractionEventData : public eEventData {
public:
    ChangeFractionEventData(xEntity::eEntity* owner, const KingdomDescriptor& was, const KingdomDescriptor& now)
        : entity(owner), oldKingdom(was), newKingdom(now) {}
    const char* ClassName() const override { return "class Game::TriggerSystem::ChangeFractionEventData"; }

    xEntity::eEntity* entity;
    KingdomDescriptor oldKingdom;
    KingdomDescriptor newKingdom;
};

}  // namespace Game::TriggerSystem
