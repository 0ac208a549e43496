/*
 * Finds flags on entities, checks whether one may be placed, creates them with their views and
 * places paid orders. Fear and explore flags are entities of their own, made by CreateFlagEntity,
 * while attack and protect orders hang on an existing entity through AttachOrderFlag. Neither
 * takes gold; payment comes with PlaceOrderWithPrize, which needs the flag to exist already. The
 * pending functions build previews that carry a view entry but no order.
 */
#include "Game/Flags/FlagOperations.h"

#include <cmath>

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/Flags/ExploreFlag.h"
#include "Game/Flags/FearFlag.h"
#include "Game/Flags/FlagEvents.h"
#include "Game/Flags/FlagView.h"
#include "Game/Flags/OrderFlag.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "engine/entity/Linking.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/entity/RawId.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/Fog.h"

namespace Game::Flags {

namespace {

const eTag HEAD_BONE("head_fx_point");
// Past this a coordinate lies off any map, and its cell would overflow an int.
constexpr float FAR_COORDINATE = 1.0e7f;

// A scene without a fog object counts as fog off, which drops the cell test for fear flags.
bool FogOn() {
    const xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    return fog && fog->Enabled();
}

bool Affordable(const Kingdom& kingdom, int kind) {
    // Gold equal to the cost is enough: 100 held pays for a flag of 100.
    return kingdom.GetDefFlagCost(kind) <= kingdom.Get(TreasureKeeper::MONEY);
}

}  // namespace

Flag* FindFlag(const xEntity::eEntity* entity) {
    if (!entity) return nullptr;
    // The first match wins, so on an entity with several flag extenders fear comes before order
    // and order before explore.
    if (Flag* fear = FindExtender<FearFlag>(entity)) return fear;
    if (Flag* order = FindExtender<OrderFlag>(entity)) return order;
    return FindExtender<ExploreFlag>(entity);
}

bool HasOrder(const Kingdom& kingdom, const xEntity::eEntity* entity) {
    const Flag* flag = FindFlag(entity);
    // A missing order reads as -1, so an order with a prize of 0 still counts as one.
    return flag && flag->GetPrize(kingdom) >= 0.0f;
}

// The relation is written only when the result is true; otherwise the caller's starting value
// stays.
bool RelationTo(const KingdomDescriptor& kingdom, const xEntity::eEntity* entity, int& relation) {
    const EntityNationality* nationality = EntityNationality::Find(entity);
    if (!nationality || !nationality->HasFatherland()) return false;
    try {
        relation = Diplomacy::GetRelation(kingdom, nationality->GetFatherland()).value;
        return true;
    } catch (const Diplomacy::EKingdomNotFound&) {
        // A fatherland that diplomacy does not know is treated like having none, so callers need
        // not handle the exception.
        return false;
    }
}

bool CanPlaceFlagAt(Kingdom& kingdom, const Vec3& position, int kind) {
    if (kind != KIND_FEAR && kind != KIND_EXPLORE) return false;
    // This must run before CellOf, which turns the position into a cell number. NaN needs its own
    // test, as it would pass the comparison with the limit.
    for (float c : {position.x, position.y, position.z})
        if (!std::isfinite(c) || std::fabs(c) > FAR_COORDINATE) return false;
    // Explore flags skip this test and may be placed in cells that are not open.
    if (kind == KIND_FEAR && FogOn()) {
        int index = 0;
        const ZQFogmap& map = kingdom.GetFogmap();
        if (!map.CellOf(position, index)) return false;
        // The index packs two coordinates: if SIZE were 100, index 250 would split into 2 and 50.
        if (!map.IsOpenCell(index / ZQFogmap::SIZE, index % ZQFogmap::SIZE)) return false;
    }
    return Affordable(kingdom, kind);
}

bool CanPlaceOrderFlag(const Kingdom& kingdom, const xEntity::eEntity* entity, int kind) {
    if (!IsOrderKind(kind) || !entity) return false;
    if (!Affordable(kingdom, kind)) return false;
    int relation = Diplomacy::NEUTRAL;
    const bool related = RelationTo(kingdom.GetDescriptor(), entity, relation);
    // The two kinds treat an unknown relation differently: attack needs a known enemy, while
    // protect refuses only a known enemy. An entity without a fatherland can therefore be
    // protected but not attacked.
    if (kind == KIND_ATTACK && (!related || relation != Diplomacy::ENEMY)) return false;
    if (kind == KIND_PROTECT && related && relation == Diplomacy::ENEMY) return false;
    // A kingdom that already has an order here gets false, so this check answers for new orders
    // and not for raises.
    return !HasOrder(kingdom, entity);
}

bool PlaceOrderWithPrize(Kingdom& kingdom, Flag& flag, float prize) {
    OrderInfo info;
    info.prize = prize;
    xEntity::eEntity* owner = flag.Owner();
    info.id = owner ? owner->ActorId() : eEntityObjectId::NONE;
    info.descriptor = kingdom.GetDescriptor();
    // A raise also gets the full period again, because the days are worked out anew for each call.
    info.days = ActivePeriodDays(flag.Kind(kingdom));
    bool isNew = false;
    // A refused order sends no event, so receivers hear only of orders that were accepted.
    if (!flag.PlaceOrder(kingdom, info, isNew)) return false;
    SendFlagEvent(EV_ORDER_PLACED, new OrderPlacedEventData(kingdom.GetDescriptor(), owner, isNew));
    return true;
}

Flag* CreateFlagEntity(const Kingdom& kingdom, const Vec3& position, int kind) {
    if (kind != KIND_FEAR && kind != KIND_EXPLORE) return nullptr;
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId(GetFlagKindTag(kind))).Position(position).Manager(0);
    if (!entity) return nullptr;
    if (FlagView* view = GetFlagView(entity)) view->AddEmote(kingdom.GetDescriptor(), kind);
    // A fear flag depends on this: FearFlag::Emit does nothing while its entity has no fatherland.
    if (EntityNationality* nationality = EntityNationality::Find(entity)) nationality->SetFatherland(kingdom.GetDescriptor());
    return FindFlag(entity);
}

Flag* AttachOrderFlag(const Kingdom& kingdom, xEntity::eEntity* entity, int kind) {
    if (!entity) return nullptr;
    // An extender already present is kept, along with whatever orders it holds.
    if (!FindExtender<OrderFlag>(entity)) entity->ExtenderCreate(OrderFlag::NAME);
    return EnsureFlagView(kingdom.GetDescriptor(), entity, kind);
}

Flag* EnsureFlagView(const KingdomDescriptor& kingdom, xEntity::eEntity* entity, int kind) {
    if (!entity) return nullptr;
    // An entity that already has a view gets neither a second marker nor a new entry;
    // AddEmoteToFlagView adds an entry to an existing view.
    if (!FindFlagView(entity)) {
        xEntity::eEntity* marker = SpawnEntityOnBone(entity, HEAD_BONE, xEntity::xRaw::eId(GetFlagKindTag(kind)),
                                                     xEntity::UT_BONE, false, false);
        if (FlagView* view = GetFlagView(marker)) view->AddEmote(kingdom, kind);
    }
    return FindFlag(entity);
}

void UpdateEntryActive(const KingdomDescriptor& kingdom, const Order* order, int kind, const xEntity::eEntity* owner) {
    if (!order || kind == KIND_NONE) return;
    // An order with a prize of 0 keeps its entry but shows it as inactive.
    if (FlagView* view = FindFlagView(owner)) view->SetEmoteActive(kingdom, kind, order->info.prize > 0.0f);
}

void AddEmoteToFlagView(const KingdomDescriptor& kingdom, xEntity::eEntity* entity, int kind) {
    if (FlagView* view = FindFlagView(entity)) view->AddEmote(kingdom, static_cast<FlagKind>(kind));
}

void SetViewKingdoms(const std::vector<KingdomDescriptor>& kingdoms, xEntity::eEntity* entity, int kind) {
    // An empty list returns before a marker is made and leaves existing entries alone.
    if (kingdoms.empty()) return;
    // EnsureFlagView needs some kingdom to create a marker, so an empty descriptor stands in. Its
    // entry is removed before the real ones are added: for kingdoms A and B the new view ends with
    // entries for those two.
    const KingdomDescriptor nobody;
    EnsureFlagView(nobody, entity, kind);
    FlagView* view = FindFlagView(entity);
    if (!view) return;
    view->RemoveEmote(nobody, kind);
    for (const KingdomDescriptor& kingdom : kingdoms) view->AddEmote(kingdom, kind);
}

xEntity::eEntity* CreatePendingFlagEntity(const KingdomDescriptor& kingdom, const Vec3& position, int kind) {
    if (!IsFlagKind(kind)) return nullptr;
    // DisableSpawn holds the spawn back, so that Quantable is set before the explicit Spawn call
    // below.
    xEntity::eEntity* entity =
        xEntity::eSpawn(xEntity::xRaw::eId(GetPendingFlagTag(kind))).Position(position).Manager(0).Local().DisableSpawn();
    if (!entity) return nullptr;
    entity->Quantable(2);
    entity->Spawn();
    if (FlagView* view = GetFlagView(entity)) view->AddEmote(kingdom, kind);
    return entity;
}

xEntity::eEntity* AttachPendingFlagView(const KingdomDescriptor& kingdom, xEntity::eEntity* entity, int kind) {
    if (!IsFlagKind(kind)) return nullptr;
    // Unlike EnsureFlagView, this does not look for an existing view, so each call asks for
    // another marker. The marker itself is returned, not a flag, since a preview has no order
    // behind it.
    xEntity::eEntity* marker = SpawnEntityOnBone(entity, HEAD_BONE, xEntity::xRaw::eId(GetPendingFlagTag(kind)),
                                                 xEntity::UT_BONE, false, false, true);
    if (FlagView* view = GetFlagView(marker)) view->AddEmote(kingdom, kind);
    return marker;
}

}  // namespace Game::Flags
