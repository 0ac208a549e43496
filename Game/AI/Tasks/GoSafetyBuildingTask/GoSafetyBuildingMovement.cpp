/*
 * Decides what happens to a unit inside a shelter and when it may come out. OnEnter either starts
 * its removal from the game (isDie) or begins a stay with sleep, rest and party shopping; CanLeave
 * is then asked repeatedly and holds the unit until nothing keeps it. The flags describe the
 * visit, isComplete is false while a purchase is pending, and a timer of 0 means that none is set.
 * OnLeave puts the flags back for the next visit.
 */
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingMovement.h"

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Deadline.h"
#include "Game/AI/Motivation/Motivator.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/AI/Purchaser/Purchaser.h"
#include "Game/AI/SleepInGuild.h"
#include "Game/AI/Tasks/UseBuildingTask/BuildingVisitTask.h"
#include "Game/EntityExtenders/Emotion.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/EntityTrading/BuyRest.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/SaveLoad/StoreCampaignLord.h"
#include "Game/Units/Unit.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Delete.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

namespace {

// A unit without health counts as not hurt, so CanLeave buys no rest for it.
bool HealthBelowMaximum(const xEntity::eEntity* unit) {
    const Health* health = FindExtender<Health>(unit);
    return health && health->GetValue() < health->GetMax();
}

void SetToMaximumHealth(xEntity::eEntity* unit) {
    if (Health* health = FindExtender<Health>(unit)) health->SetValue(health->GetMax());
}

// Whether the unit holds its party's leader slot (not its rank: once the first member is gone, the
// member of the next rank leads).
bool LeadsParty(xEntity::eEntity* unit, int partyId) {
    PartsObserver* parts = PartsObserver::Get();
    const EntityNationality* nationality = EntityNationality::Find(unit);
    // A unit whose leadership cannot be established counts as an ordinary member, so PartyPurchase
    // still shops for it.
    if (!parts || !nationality || !nationality->HasFatherland()) return false;
    return parts->GetPartyLeader(partyId, nationality->GetFatherland()) == unit;
}

}  // namespace

// Seconds between a dying hero's entry and its deletion, 20 by default.
xSet::eFloat& GoSafetyBuildingMovement::DeleteTime() { return xSet::RegisterFloat("zqGoSafetyBuildingMovement_DeleteTime", 20.0f); }
xSet::eFloat& GoSafetyBuildingMovement::OnDamageHealth() { return xSet::RegisterFloat("zqGoSafetyBuilding_OnDamage_Health", 50.0f); }

void GoSafetyBuildingMovement::StartGoTo(xEntity::eEntity* unit) {
    SetEmotion(unit, eTag());
    UseBuildingMovement::StartGoTo(unit);
}

void GoSafetyBuildingMovement::OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building) {
    // A departing unit skips the party, tax and rest steps below. A hero is only given a deadline,
    // which leaves time for isFree to call it back; others are deleted at once, so the unit must
    // not be touched after that.
    if (isDie) {
        if (EntityClasses::IsHero(unit)) {
            SetToMaximumHealth(unit);
            deleteTimer = DeadlineIn(DeleteTime().Get());
        } else {
            DeleteUnit(unit, building);
        }
        return;
    }
    // Only a hero resting of its own accord sleeps, not one that flees or was ordered in.
    if (!isFear && !isOrder && EntityClasses::IsHero(unit)) sleepTimer = DeadlineIn(SleepInGuild::SecondsFor(unit));
    TellPartyOfLeader(unit, building, true);
    PayTaxCardIn(unit, building);
    // A bought rest leaves isComplete false, which makes CanLeave refuse. Party shopping gets its
    // turn only when no rest was bought, and may lower the flag again.
    isComplete = !Trading::BuyRest(unit, building);
    if (isComplete) PartyPurchase(unit, building);
}

void GoSafetyBuildingMovement::OnLeave(xEntity::eEntity* unit, xEntity::eEntity* building) {
    // Matches OnEnter, which announced the leader only for a visit that was not a departure, so
    // isDie must be read before it is cleared.
    if (!isDie) TellPartyOfLeader(unit, building, false);
    isDie = isFree = isFear = isOrder = false;
    isComplete = true;
}

// The gates are asked in a fixed order, and asking can act: it may buy rest, complete a motive,
// make a purchase or delete a departing hero. The first gate that refuses ends the call.
bool GoSafetyBuildingMovement::CanLeave(xEntity::eEntity* unit, xEntity::eEntity* building) {
    if (isDie && EntityClasses::IsHero(unit)) return CanHeroLeaveTheGame(unit, building);
    if (!building) return true;
    if (!isComplete) return false;
    if (HealthBelowMaximum(unit) && Trading::BuyRest(unit, building)) {
        isComplete = false;
        return false;
    }
    // Once the sleep is over the unit may go in this same call, without the safety mode or exit
    // condition being asked. The motive is completed only if relaxation is still the current one.
    if (sleepTimer != 0) {
        if (!DeadlineReached(sleepTimer)) return false;
        sleepTimer = 0;
        if (Motivator* motivator = Motivator::Find(unit); motivator && motivator->CurrentMotive() == Behaviour::RELAXATION)
            motivator->CompleteMotive(Behaviour::RELAXATION);
        return true;
    }
    const Behaviour* behaviour = Behaviour::Find(unit);
    if (behaviour && behaviour->IsSafetyMode()) return false;
    // The timer comes first, so the condition is evaluated only when a period has elapsed. A unit
    // with an exit condition does no party shopping here.
    if (exitCondition) return exitCheckTimer.Elapsed(EXIT_CHECK_PERIOD) && exitCondition->IsMet(unit) && !isOrder;
    // The purchase is tried before isOrder is looked at, so a unit held by an order still shops.
    return !PartyPurchase(unit, building) && !isOrder;
}

bool GoSafetyBuildingMovement::CanHeroLeaveTheGame(xEntity::eEntity* unit, xEntity::eEntity* building) {
    // A hero set free is put back into its party at its old rank and walks out instead of being
    // deleted. A party id of -1 means that it has no party to rejoin.
    if (isFree) {
        const Behaviour* behaviour = Behaviour::Find(unit);
        const EntityNationality* nationality = EntityNationality::Find(unit);
        if (behaviour && behaviour->GetPartyId() != -1 && nationality)
            if (PartsObserver* parts = PartsObserver::Get())
                parts->JoinParty(behaviour->GetPartyId(), nationality->GetFatherland(), unit, behaviour->GetPartyRank());
        return true;
    }
    if (!DeadlineReached(deleteTimer)) return false;
    deleteTimer = 0;
    // A lord must be stored while its entity still exists, hence before the deletion. With the
    // default 20 seconds, a hero that entered at 100 is refused until 120 and then removed; the
    // answer stays false, as no unit is left to let out.
    if (const Unit* extender = Unit::FromEntity(unit); extender && extender->IsLord()) StoreCampaignLord(unit, extender->GetLordId());
    DeleteUnit(unit, building);
    return false;
}

// Returns whether a purchase is pending. Only a hero that belongs to a party without leading it
// shops; for others the answer just reflects isComplete.
bool GoSafetyBuildingMovement::PartyPurchase(xEntity::eEntity* unit, xEntity::eEntity* building) {
    Behaviour* behaviour = Behaviour::Find(unit);
    if (!behaviour || !EntityClasses::IsHero(unit) || behaviour->GetPartyId() == -1 || LeadsParty(unit, behaviour->GetPartyId()))
        return !isComplete;
    Purchaser* purchaser = behaviour->GetPurchaser();
    int kind = -1;
    eTag tag;
    if (purchaser && purchaser->ChooseCommodity(unit, building, kind, tag) && purchaser->MakePurchase(unit, building, kind, tag))
        isComplete = false;
    return !isComplete;
}

// The building must forget the unit before it is deleted, or it would keep counting it. Which list
// the unit is taken from depends on whether this movement hides its units.
void GoSafetyBuildingMovement::DeleteUnit(xEntity::eEntity* unit, xEntity::eEntity* building) const {
    if (Home* home = building ? FindExtender<Home>(building) : nullptr) {
        if (ChangesVisibility()) home->RemoveUnit(unit);
        else home->RemoveVisitor(unit);
    }
    xEntity::Delete(unit);
}

void GoSafetyBuildingMovement::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    SaveMovementBase(writer);
    writer["is_die"] << isDie << endl;
    writer["is_free"] << isFree << endl;
    writer["is_fear"] << isFear << endl;
    writer["is_order"] << isOrder << endl;
    writer["is_complit"] << isComplete << endl;
    // Zero stands for no deadline, so such timers are left out.
    if (sleepTimer != 0) writer["sleep_timer"] << SecondsToSave(sleepTimer) << endl;
    if (deleteTimer != 0) writer["delete_timer"] << SecondsToSave(deleteTimer) << endl;
    // The exit check's timer; older saves lack it and the timer starts afresh.
    StoreQuantTimer(writer, "exit_check_timer", exitCheckTimer);
}

// Accepts "complit" as a second spelling of "is_complit", and takes "timer" as known while
// ignoring its value.
void GoSafetyBuildingMovement::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadMovementBaseKey(reader, key)) return;
        if (key == "is_die") reader >> isDie;
        else if (key == "is_free") reader >> isFree;
        else if (key == "is_fear") reader >> isFear;
        else if (key == "is_order") reader >> isOrder;
        else if (key == "is_complit" || key == "complit") reader >> isComplete;
        else if (key == "sleep_timer") sleepTimer = ReadSavedDeadline(reader, "sleep_timer");
        else if (key == "delete_timer") deleteTimer = ReadSavedDeadline(reader, "delete_timer");
        else if (key == "exit_check_timer") ReadQuantTimer(reader, exitCheckTimer);
        else if (key != "timer") item.consumed = 0;
    });
}

}  // namespace Game::AI
