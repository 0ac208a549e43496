#pragma once
// What a unit does inside a building it takes refuge in (the visit of the go-safety-building
// tasks; the unit fades out and is hidden inside):
//   - resting (a hero, neither fleeing nor ordered): sleeps its "sleep_in_guild" time;
//   - every visitor pays in its tax card and buys rest; party members that are not the leader
//     buy from the building what their purchaser chooses;
//   - it comes out once the purchases are delivered (notification 85), its health is full or no
//     more rest is bought, the sleep is over, its behaviour is out of safety mode and the exit
//     condition holds (asked every 2.5 s) or, ordered in, its next order has come (83);
//   - leaving the game (`isDie`): a non-hero is deleted on entering, a hero
//     "zqGoSafetyBuildingMovement_DeleteTime" seconds later with its lord stored first, unless
//     freed (82), when it comes out into its party.
// A unit deleted here goes at once: the hook returns and nothing touches the unit afterwards.
//
// Saved form: {base {...}} {is_die false} {is_free false} {is_fear false} {is_order false}
// {is_complit true} {sleep_timer 3.5} {delete_timer 12.0}   (each timer only while set, as the
// seconds still to run; "complit" is read for "is_complit", a "timer" block is passed over)
#include <cstdint>

#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingDynamicParams.h"
#include "Game/AI/Tasks/UseBuildingTask/UseBuildingMovement.h"
#include "Game/EntityExtenders/QuantTimer.h"

#include "engine/core/SetVariable.h"

namespace Game::AI {

class GoSafetyBuildingMovement : public UseBuildingMovement {
public:
    // Seconds between two questions of the exit condition.
    static constexpr float EXIT_CHECK_PERIOD = 2.5f;

    GoSafetyBuildingMovement() : UseBuildingMovement(true) {}
    GoSafetyBuildingMovement(const GoSafetyBuildingMovement& other) = default;
    GoSafetyBuildingMovement& operator=(const GoSafetyBuildingMovement& other) = default;

    // "zqGoSafetyBuildingMovement_DeleteTime" (20 s) and "zqGoSafetyBuilding_OnDamage_Health"
    // (50 per cent), registered with the AI's tunables.
    static xSet::eFloat& DeleteTime();
    static xSet::eFloat& OnDamageHealth();

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;
    // Clears the unit's emotion first.
    void StartGoTo(xEntity::eEntity* unit) override;
    void OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    void OnLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    bool CanLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;

    const GoSafetyBuildingExitCondition* exitCondition = nullptr;
    bool isDie = false;
    bool isFree = false;
    bool isFear = false;
    bool isOrder = false;
    bool isComplete = true;
    QuantTimer exitCheckTimer{"GoSafetyBuildingMovement exit-check timer"};
    uint32_t sleepTimer = 0;
    uint32_t deleteTimer = 0;

private:
    // A hero leaving the game: freed it comes out, else it waits for the delete timer.
    bool CanHeroLeaveTheGame(xEntity::eEntity* unit, xEntity::eEntity* building);
    // A party member other than the leader buys what its purchaser chooses; whether a purchase
    // is still to be delivered.
    bool PartyPurchase(xEntity::eEntity* unit, xEntity::eEntity* building);
    // Takes the unit out of the building's lists and deletes it.
    void DeleteUnit(xEntity::eEntity* unit, xEntity::eEntity* building) const;
};

}  // namespace Game::AI
