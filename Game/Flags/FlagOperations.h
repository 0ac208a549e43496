#pragma once
// Finding, checking, creating and placing flags: what the flag commands, the heroes' tasks and
// the interface call.
//
//     if (Game::Flags::CanPlaceOrderFlag(kingdom, target, Game::Flags::KIND_ATTACK)) {
//         Game::Flags::Flag* flag = Game::Flags::AttachOrderFlag(kingdom, target, Game::Flags::KIND_ATTACK);
//         Game::Flags::PlaceOrderWithPrize(kingdom, *flag, 100.0f);
//     }
#include <vector>

#include "Game/Flags/Flag.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class Kingdom;
}

namespace Game::Flags {

class Order;

// The entity's fear flag, else its order flag, else its explore flag; null for none.
Flag* FindFlag(const xEntity::eEntity* entity);
// The entity has a flag on which the kingdom holds an order.
bool HasOrder(const Kingdom& kingdom, const xEntity::eEntity* entity);
// The diplomacy relation of the kingdom to the entity's fatherland; false without one (no
// nationality, no fatherland, a kingdom the diplomacy does not hold).
bool RelationTo(const KingdomDescriptor& kingdom, const xEntity::eEntity* entity, int& relation);

// Whether a fear (2) or explore (3) flag may be planted at the position now: the money for the
// kingdom's default cost; for fear, while the scene's fog is on, an explored cell of the kingdom's
// fog map. False for every other kind and for a position not finite.
bool CanPlaceFlagAt(Kingdom& kingdom, const Vec3& position, int kind);
// Whether an attack (0) or protect (1) order may be put on the entity now: money for the default
// cost, an enemy target for attack (one without fatherland never), no enemy for protect, and no
// order of the kingdom there yet.
bool CanPlaceOrderFlag(const Kingdom& kingdom, const xEntity::eEntity* entity, int kind);
// Places or raises the kingdom's order on the flag with this prize (the days from the kind) and
// sends 7000389 {kingdom, owner, is-new}; false when the money rule refuses.
bool PlaceOrderWithPrize(Kingdom& kingdom, Flag& flag, float prize);

// Spawns the flag entity of a fear or explore kind at the position for the kingdom; null when
// nothing spawned.
Flag* CreateFlagEntity(const Kingdom& kingdom, const Vec3& position, int kind);
// The entity's order flag (made when missing) with the kingdom's marker of the kind.
Flag* AttachOrderFlag(const Kingdom& kingdom, xEntity::eEntity* entity, int kind);
// Hangs a marker entity with the kingdom's entry on the entity's bone "head_fx_point" when neither
// it nor a linked entity shows a view. FindFlag of the entity.
Flag* EnsureFlagView(const KingdomDescriptor& kingdom, xEntity::eEntity* entity, int kind);
// The kingdom's entry of the kind on the owner's view is active while the order's prize is above 0.
void UpdateEntryActive(const KingdomDescriptor& kingdom, const Order* order, int kind, const xEntity::eEntity* owner);
// Adds the kingdom's entry of the kind to the view the entity shows (its own, else the first of the
// entities linked to it); nothing for an entity without one.
void AddEmoteToFlagView(const KingdomDescriptor& kingdom, xEntity::eEntity* entity, int kind);
// Rebuilds the markers of one kind: one entry per kingdom of the list, the last first.
void SetViewKingdoms(const std::vector<KingdomDescriptor>& kingdoms, xEntity::eEntity* entity, int kind);

// Local previews of commands not yet executed: seen by this peer only, drawing nothing from the
// shared generator. Null when nothing spawned (no such definition, no bone "head_fx_point").
xEntity::eEntity* CreatePendingFlagEntity(const KingdomDescriptor& kingdom, const Vec3& position, int kind);
xEntity::eEntity* AttachPendingFlagView(const KingdomDescriptor& kingdom, xEntity::eEntity* entity, int kind);

// The names the interface knows these by.
inline bool CanPlaceGroundFlag(Kingdom& kingdom, const Vec3& position, int kind) { return CanPlaceFlagAt(kingdom, position, kind); }
inline xEntity::eEntity* CreateGroundFlagMarker(const KingdomDescriptor& kingdom, const Vec3& position, int kind) {
    return CreatePendingFlagEntity(kingdom, position, kind);
}
inline xEntity::eEntity* CreateEntityFlagMarker(const KingdomDescriptor& kingdom, xEntity::eEntity* entity, int kind) {
    return AttachPendingFlagView(kingdom, entity, kind);
}

}  // namespace Game::Flags
