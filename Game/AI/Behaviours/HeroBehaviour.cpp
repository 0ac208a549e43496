/*
 * Decides what a hero does next by running down a fixed ladder of offers, where the first rung
 * that succeeds ends the choice. The work and relaxation ladders share the home check and the
 * healing and buff rungs; work adds a random unprovoked attack and a bidding among prepared tasks.
 * The constructor fills the task lists and then the bidder table that points into them, so the two
 * must stay in step. Events run beside the ladders: changes of health or mana trigger potions, and
 * an attack triggers striking back.
 */
#include "Game/AI/Behaviours/HeroBehaviour.h"

#include <cmath>

#include "Game/AI/Parts/PartsObserver.h"
#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/AttackEntityStaticParams.h"
#include "Game/AI/Tasks/BuffEntityTask/BuffEntityTask.h"
#include "Game/AI/Tasks/GoSafetyBuildingStaticParams.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/AI/Tasks/RandomWalkTask.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/EntityExtenders/ValueChangedEventData.h"
#include "Game/InventoryItems/Bottle/HealthPotion.h"
#include "Game/Nationality/RequireFatherland.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Units/Unit.h"
#include "engine/core/Colors.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

namespace {

constexpr const char* HERO_SOURCE = "ai/behaviours/HeroBehaviour";

constexpr const char* GOLEM_TASKS[] = {"WaypointBoldTask", "WaypointTimidTask", "AttackEntityTask",   "AttackEntityInZoneTask",
                                       "GoHomeTask",       "ProtectEntityTask", "GoSafetyBuildingTask"};
constexpr const char* EVERYDAY_TASKS[] = {"AttackQuest",        "ProtectQuest",     "ExploreQuest",         "TheftTask",
                                          "CastingTask",        "BuffEntityTask",   "HealEntityTask",       "AttackEntityTask",
                                          "SearchAdventureTask", "RandomWalkTask",  "CollectLootTask",      "PayDutyTask",
                                          "PurchaseTask",       "UndergoTreatmentTask", "GoSafetyBuildingTask", "GoSafetyBuildingFearTask"};
// The bidders, in tie-break order.
constexpr const char* BIDDERS[] = {"AttackQuest", "ProtectQuest", "ExploreQuest", "TheftTask", "CastingTask", "CollectLootTask", "AttackEntityTask"};

// A task registered under the name, or null while none is (a task not built yet: its rung fails).
std::unique_ptr<Task> CreateRegistered(const char* name) {
    if (!TaskRegistry::IsRegistered(name)) return nullptr;
    return TaskRegistry::CreateTask(name);
}

// Searches every list of the inventory and stops at the first health potion. A hero without an
// inventory counts as carrying none, so ChooseWorkTask still offers it treatment.
bool CarriesHealthPotion(const xEntity::eEntity* hero) {
    const ZQInventory* inventory = ZQInventory::FromEntity(hero);
    if (!inventory) return false;
    for (int list = 0; list < ZQInventory::LISTS; ++list)
        for (int i = 0; i < inventory->Count(list); ++i)
            if (dynamic_cast<const HealthPotion*>(inventory->Item(list, i))) return true;
    return false;
}

}  // namespace

// The everyday tasks have to be added before the bidders are looked up, because m_proposals keeps
// plain pointers to tasks that list owns. A name without a registered task is skipped, and a
// bidder not found in the list gets no entry, so Bid never meets a null task.
HeroBehaviour::HeroBehaviour() {
    for (const char* name : GOLEM_TASKS)
        if (std::unique_ptr<Task> task = CreateRegistered(name)) AddTask(GOLEM, std::move(task));
    for (const char* name : EVERYDAY_TASKS)
        if (std::unique_ptr<Task> task = CreateRegistered(name)) AddTask(EVERYDAY, std::move(task));
    m_proposals.reserve(std::size(BIDDERS));
    for (const char* name : BIDDERS)
        if (Task* task = FindTask(EVERYDAY, TaskRegistry::GetIdByName(name))) m_proposals.emplace_back(nullptr, task);
    SetHandler(EV_MANA_CHANGED, true);
    SetHandler(EV_HEALTH_CHANGED, true);
}

HeroBehaviour::~HeroBehaviour() = default;

// The value -1 means no party, and the handler for a dissolved party is on only while there is
// one. Set the id through here, not by writing the field, or the two drift apart.
void HeroBehaviour::SetPartyId(int id) {
    m_partyId = id;
    SetHandler(EV_PARTY_DISSOLVED, id != -1);
}

void HeroBehaviour::OnAttach() { SetOwner(Owner()); }

// False lets the ladder go on: the home stands, a new one was found, or the owner is not a Unit.
// Once no home can be found the answer is true whether the castle offer succeeds or the hero
// leaves the game, so callers must stop.
bool HeroBehaviour::HomeCheckEndsChoice() {
    xEntity::eEntity* hero = Owner();
    Unit* unit = GetUnit(hero);
    if (!unit) return false;
    // A building without a death extender is not dead.
    if (xEntity::eEntity* home = unit->OwnerBuilding(); home && !IsDead(home)) return false;
    if (unit->FindOwnerBuilding()) return false;
    const KingdomDescriptor* kingdom = RequireFatherland(hero, HERO_SOURCE, __LINE__);
    // The party is left before the hero sets out; this needs a party id, a kingdom and the
    // observer, and is passed over if one is lacking.
    if (m_partyId != -1 && kingdom)
        if (PartsObserver* parts = PartsObserver::Get()) parts->LeaveParty(m_partyId, *kingdom, hero);
    const GoSafetyBuildingStaticParams toCastle(true, false);
    if (OfferTask("GoSafetyBuildingTask", &toCastle)) return true;
    LeaveGame();
    return true;
}

bool HeroBehaviour::CrazyAttack() {
    // The number is drawn even when the factor is -1, so the draws taken from the shared
    // randomizer do not depend on the factor. A factor of 0.25 passes for draws up to 0.25, while
    // the default of -1 lies below every draw.
    const float r = xRnd::randomizer->Fraction();
    if (!(m_crazyFactor >= r)) return false;
    const AttackEntityStaticParams crazy(true, true);
    const char* id = TaskRegistry::GetIdByName("AttackEntityTask");
    Task* task = id ? FindTask(EVERYDAY, id) : nullptr;
    if (!task || !Task::ProposeAndApply(*task, &crazy)) return false;
    xEntity::eEntity* hero = Owner();
    xConsole::eWriter(xConsole::MODE_NORMAL) << xColors::CYAN << "Crazy hero \"" << xEntity::Name(hero) << "\" id "
                                            << std::to_string(hero ? hero->ActorId() : 0) << "." << xConsole::endl;
    SetCurrentTaskIfAlive(task);
    return true;
}

// ChooseBestProposal returns the winning proposal and its position in m_proposals, which leads
// back to the task that made it. The task is deactivated before it takes the proposal, so nothing
// from an earlier run is still active when it starts.
bool HeroBehaviour::Bid() {
    int index = -1;
    std::unique_ptr<Success> best = TaskManager::ChooseBestProposal(m_proposals, index);
    if (!best || index < 0) return false;
    Task* task = m_proposals[static_cast<std::size_t>(index)].second;
    task->Deactivate();
    task->SetParams(nullptr, best.get());
    SetCurrentTaskIfAlive(task);
    return true;
}

void HeroBehaviour::ChooseWorkTask(const char*) {
    if (HomeCheckEndsChoice()) return;
    if (OfferTask("PayDutyTask", nullptr)) return;
    if (CrazyAttack()) return;
    if (OfferTask("HealEntityTask", nullptr)) return;
    const BuffEntityStaticParams buff;
    if (OfferTask("BuffEntityTask", &buff)) return;
    // The potion check comes first, so a hero carrying one is not even offered treatment and goes
    // on to the bidding.
    if (!CarriesHealthPotion(Owner()) && OfferTask("UndergoTreatmentTask", nullptr)) return;
    if (Bid()) return;
    // The last resort is started directly instead of being offered, since no rung follows to catch
    // a refusal.
    StartTask("SearchAdventureTask", nullptr);
}

// Treatment is offered here even to a hero carrying a health potion, unlike in ChooseWorkTask, and
// there is neither duty nor bidding.
void HeroBehaviour::ChooseRelaxationTask(const char*) {
    if (HomeCheckEndsChoice()) return;
    if (OfferTask("HealEntityTask", nullptr)) return;
    const BuffEntityStaticParams buff;
    if (OfferTask("BuffEntityTask", &buff)) return;
    if (OfferTask("UndergoTreatmentTask", nullptr)) return;
    if (OfferTask("PurchaseTask", nullptr)) return;
    const GoSafetyBuildingStaticParams rest;
    if (OfferTask("GoSafetyBuildingTask", &rest)) return;
    // If no random walk task was registered the cast gives null and the choice ends without
    // setting a task.
    if (auto* walk = TaskCast<RandomWalkTask>(FindTask(EVERYDAY, RandomWalkTask::TYPE_NAME))) {
        walk->Deactivate();
        walk->SetDistances(10.0f, 15.0f);
        SetCurrentTaskIfAlive(walk);
    }
}

void HeroBehaviour::OnAttacked(xEntity::eEntity* attacker) {
    if (attacker) StrikeBack(attacker);
}

void HeroBehaviour::HandleEvent(const eEvent& event) {
    Behaviour::HandleEvent(event);
    if (event.Id() != EV_MANA_CHANGED && event.Id() != EV_HEALTH_CHANGED) return;
    // Every hero hears every change: only its own entity's makes it drink.
    const auto* change = event.DataAs<ValueChangedEventData>();
    if (!change || !Owner() || change->entity != Owner()) return;
    if (event.Id() == EV_MANA_CHANGED)
        Mana::UsePotionIfLow(Owner());
    else
        Health::UsePotionIfLow(Owner());
}

void HeroBehaviour::EditKindPages() {
    Purchaser::EditPages();
    HeroTargetManager::EditPage();
}

void HeroBehaviour::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    Behaviour::Store(writer, prototype);
    writer["party_id"] << m_partyId << xIo::xSdl::endl;
    writer["party_rank"] << m_partyRank << xIo::xSdl::endl;
}

void HeroBehaviour::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    if (cursor.Accept("party_id")) {
        const int id = reader.GetInt();
        // Anything below -1 is read as no party: -7 becomes -1, which also switches the handler
        // off.
        SetPartyId(id < -1 ? -1 : id);
    } else if (cursor.Accept("party_rank")) {
        const int rank = reader.GetInt();
        m_partyRank = rank < -1 ? -1 : rank;
    } else if (cursor.Accept("crazy_factor")) {
        const float factor = reader.GetFloat();
        // An infinite or NaN factor becomes -1, which turns the crazy attack off.
        m_crazyFactor = std::isfinite(factor) ? factor : -1.0f;
    } else if (cursor.Accept("purchasemanager")) {
        Purchaser::Load(reader);
    } else if (cursor.Accept("herotargetmanager")) {
        HeroTargetManager::Load(reader);
    }
    Behaviour::LoadIt(it);
}

// Copies the definition data and party values but not m_proposals: its pointers lead into this
// object's own everyday list, and the prototype's would lead to the prototype's tasks.
void HeroBehaviour::MakeInstance(const eResource* prototype, unsigned long flags) {
    Behaviour::MakeInstance(prototype, flags);
    const HeroBehaviour* source = Utility::PrototypeAs<HeroBehaviour>(prototype);
    if (!source || source == this) return;
    // Goes through the setter so that the instance's handler matches the copied id.
    SetPartyId(source->m_partyId);
    m_partyRank = source->m_partyRank;
    m_crazyFactor = source->m_crazyFactor;
    Purchaser::operator=(*source);
    HeroTargetManager::operator=(*source);
}

}  // namespace Game::AI
