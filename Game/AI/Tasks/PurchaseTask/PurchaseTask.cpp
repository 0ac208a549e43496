/*
 * Sends a hero shopping: it looks for shops of its own kingdom that sell something it needs,
 * proposes one whose door can be reached and leaves the visit to BuildingVisitTask and the
 * PurchaseMovement. If the hero finds no shop for itself but leads a party, it takes over a shop
 * that one of the members would choose. During the visit, each finished purchase is passed to the
 * movement, which then tries the next item.
 */
#include "Game/AI/Tasks/PurchaseTask/PurchaseTask.h"

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/KingdomRelation.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/AI/Purchaser/CommodityChoice.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/Emotion.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/TradeNotifications.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/RequireFatherland.h"
#include "Game/Sound/UnitVoice.h"
#include "Game/Units/Unit.h"
#include "engine/entity/Notify.h"

namespace Game::AI {

namespace {

constexpr const char* PURCHASE_SOURCE = "AI/Tasks/PurchaseTask/PurchaseTask";

// A hero without a unit or a personal card counts as having no money.
float PurseOf(const xEntity::eEntity* hero) {
    const Unit* unit = Unit::FromEntity(hero);
    const Utils::CashCard* card = unit ? unit->PersonalCard() : nullptr;
    return card ? card->Keeper().Get(TreasureKeeper::MONEY) : 0.0f;
}

}  // namespace

const char PurchaseTask::TYPE_NAME[] = "PurchaseTask";

// The needs are read once here and reused for every building tested. Without a purchaser, each
// need is marked as excluded.
PurchaseTestFunctor::PurchaseTestFunctor(Task& task, std::vector<xEntity::eEntity*>& candidates) : TestFunctor(task, candidates) {
    if (const Purchaser* purchaser = task.GetPurchaser()) m_needs = purchaser->GetNeeds(task.GetOwner());
    else for (PurchaseNeed& need : m_needs) need.type = PT_EXCLUDED;
}

void PurchaseTestFunctor::operator()(xEntity::eEntity* building) {
    xEntity::eEntity* hero = task.GetOwner();
    if (!building || !OfTheSameKingdom(hero, building) || IsDead(building)) return;
    const Building* extender = Building::FromEntity(building);
    // Shops still being built, badly damaged or without a cash machine are passed over.
    if (!extender || extender->IsBuilding() || extender->IsHealthCritical() || !extender->CashMachine()) return;
    Trading::EntitySeller* seller = Trading::GetEntitySeller(building);
    if (!seller) return;
    const ShoppingTrip trip(hero, building, seller);
    for (const PurchaseNeed& need : m_needs) {
        if (!PickCommodity(trip, need.type)) continue;
        // One need that can be met is enough. Returning at once keeps a shop that meets several
        // from being listed more than once.
        candidates.push_back(building);
        return;
    }
}

PurchaseTask* PurchaseTask::FindPrototype(const Behaviour* behaviour) {
    return behaviour ? TaskCast<PurchaseTask>(behaviour->FindTask(Behaviour::EVERYDAY, TYPE_NAME)) : nullptr;
}

std::unique_ptr<Task> PurchaseTask::Clone() const {
    auto copy = std::make_unique<PurchaseTask>();
    copy->CopyFrom(*this);
    return copy;
}

void PurchaseTask::CopyFrom(const Task& other) { Task::CopyFrom(other); }

void PurchaseTask::SetParams(const StaticParams*, const Success* proposal) {
    const auto* purchase = dynamic_cast<const PurchaseSuccess*>(proposal);
    // A missing proposal, or one of another type, clears the building instead of keeping the old
    // one.
    SetBuilding(purchase ? purchase->building.Get() : nullptr);
}

void PurchaseTask::OnInit() {
    BuildingVisitTask::OnInit();
    // Without this pointer the movement would let the hero enter but buy nothing.
    m_movement.purchaser = GetPurchaser();
}

void PurchaseTask::CollectCandidates(const StaticParams*, CandidateList& candidates) {
    // An empty purse skips only the hero's own search. A leader without money can still go where a
    // member wants to shop.
    if (PurseOf(GetOwner()) > 0.0f) {
        if (const BuildingObserver* observer = BuildingObserver::Get()) {
            PurchaseTestFunctor keep(*this, candidates);
            for (xEntity::eEntity* building : observer->GetBuildings()) keep(building);
        }
    }
    if (candidates.empty()) CollectPartyCandidate(candidates);
}

// Adds at most one building, and only for the hero that leads its party. The members' own
// prototypes are asked, so their needs and purses count, not the leader's.
void PurchaseTask::CollectPartyCandidate(CandidateList& candidates) const {
    xEntity::eEntity* hero = GetOwner();
    const Behaviour* behaviour = Behaviour::Find(hero);
    if (!behaviour || behaviour->GetPartyId() == -1) return;
    PartsObserver* parts = PartsObserver::Get();
    const KingdomDescriptor* kingdom = RequireFatherland(hero, PURCHASE_SOURCE, __LINE__);
    if (!parts || !kingdom) return;
    // The leader is whoever holds the leader slot: once the first member is gone, the member of
    // the next rank leads.
    if (parts->GetPartyLeader(behaviour->GetPartyId(), *kingdom) != hero) return;
    const auto members = parts->Members(behaviour->GetPartyId(), *kingdom);
    for (const auto& [member, rank] : members) {
        // The leader itself, empty entries and members with rank -1 are skipped.
        if (!member || member == hero || rank == -1) continue;
        PurchaseTask* prototype = FindPrototype(Behaviour::Find(member));
        if (!prototype) continue;
        // Should a member's search also end up in CollectPartyCandidate, the leader test stops it
        // there, so the question does not go round the party.
        const std::unique_ptr<Success> proposal = prototype->Propose(nullptr);
        const auto* purchase = dynamic_cast<const PurchaseSuccess*>(proposal.get());
        if (purchase && purchase->building.Get()) {
            candidates.push_back(purchase->building.Get());
            // The first member with a usable proposal decides. Scores of different members are not
            // compared.
            return;
        }
    }
}

std::unique_ptr<Success> PurchaseTask::MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* building) {
    // A shop whose door cannot be reached gives no proposal.
    if (!DoorIsReachable(finder, building)) return nullptr;
    return std::make_unique<PurchaseSuccess>(score, TYPE_NAME, building);
}

void PurchaseTask::OnStart() {
    BuildingVisitTask::OnStart();
    Sound::NotifyPlayerUnitVoice(GetOwner(), eTag("purchase"));
    SetEmotion(GetOwner(), eTag("building"));
}

void PurchaseTask::OnVisitNotify(xEntity::eNotify& notify) {
    // The building may be null by now; BuyNext then only marks the purchase as complete.
    if (notify.Code() == Trading::PurchaseFinishedNotify::ID) m_movement.BuyNext(GetOwner(), m_use.Building());
}

}  // namespace Game::AI
