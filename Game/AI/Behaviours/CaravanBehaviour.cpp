/*
 * Gives a caravan its gold once at spawning and afterwards picks its destination at each work
 * choice. The two steps share no state: the distance to the market found at spawning only sets the
 * amount, while the journey is settled later by PayDutyTask, which is offered different building
 * tags in turn. Both the amount and the exit sound depend on a scene in game mode.
 */
#include "Game/AI/Behaviours/CaravanBehaviour.h"

#include "Game/AI/Behaviours/CaravanTable.h"
#include "Game/AI/Tasks/PayDutyStaticParams.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Death/Death.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Sound/EntitySoundEvent.h"
#include "Game/Units/Unit.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/scene/Scene.h"

namespace Game::AI {

namespace {

constexpr const char* CARAVAN_SOURCE = "AI/Behaviours/CaravanBehaviour";

// The three lines a spawned caravan without a market writes (Windows-1251 text): "Damn! How can
// it be like that?", "Why was a caravan spawned while the map has no market?", "That's it, I'm
// fed up, I am about to fall ...".
constexpr const char* NO_MARKET_LINES[] = {
    "\xC1\xEB\xE8\xED! \xCD\xF3 \xF0\xE0\xE7\xE2\xE5 \xF2\xE0\xEA \xEC\xEE\xE6\xED\xEE?",
    "\xCF\xEE\xF7\xE5\xEC\xF3 \xEA\xE0\xF0\xE0\xE2\xE0\xED \xE7\xE0\xF1\xEF\xE0\xE2\xED\xE8\xEB\xF1\xFF \xEA\xEE\xE3\xE4\xE0 "
    "\xED\xE0 \xEA\xE0\xF0\xF2\xE5 \xED\xE5\xF2 \xF0\xFB\xED\xEA\xE0?",
    "\xC2\xF1\xB8, \xED\xE0\xE4\xEE\xE5\xEB\xEE, \xF1\xE5\xE9\xF7\xE0\xF1 \xF3\xEF\xE0\xE4\xF3 ...",
};

constexpr int RELATION_SAME = 3;

}  // namespace

CaravanBehaviour::CaravanBehaviour() {
    // Orders can only use the first list and ChooseWorkTask the second, so PayDutyTask serves for
    // both market and castle and differs only in the parameters of each offer.
    AddRegisteredTasks(GOLEM, {"WaypointTimidTask"});
    AddRegisteredTasks(EVERYDAY, {"PayDutyTask"});
}

// The offers run from market to castle, and the first one accepted ends the choice. Only when both
// are refused does the caravan get the notify that kills it.
void CaravanBehaviour::ChooseWorkTask(const char*) {
    const PayDutyStaticParams toMarket(true, {eTag("market")});
    if (OfferTask("PayDutyTask", &toMarket)) return;
    const PayDutyStaticParams toCastle(true, {eTag("castle")});
    if (OfferTask("PayDutyTask", &toCastle)) return;
    xEntity::eEntity* caravan = Owner();
    const Death* death = FindExtenderOrReport<Death>(caravan, CARAVAN_SOURCE, __LINE__, MissingExtenderText("Death"));
    // A caravan that is already dead, or has no Death extender, is sent nothing.
    if (death && death->IsAlive()) xEntity::eNotify(NC_DIE_AT_ONCE).Send(caravan);
}

// Takes the first match in the observer's list order, which need not be the nearest market.
// Without an observer the result is null, the same as when no market exists.
xEntity::eEntity* CaravanBehaviour::FindMarket(const xEntity::eEntity* caravan) {
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return nullptr;
    for (xEntity::eEntity* building : observer->GetBuildings())
        if (building && Diplomacy::Diplomacy::IsRelationBetween(caravan, building, RELATION_SAME) && EntityClasses::IsMarket(building))
            return building;
    return nullptr;
}

void CaravanBehaviour::OnSpawnedBySpawner() {
    if (!xScene::eScene::the || !xScene::eScene::the->GameMode()) return;
    xEntity::eEntity* caravan = Owner();
    Vec3 target;
    if (const xEntity::eEntity* market = FindMarket(caravan)) {
        target = market->Position();
    } else {
        for (const char* line : NO_MARKET_LINES) xConsole::eWriter(xConsole::MODE_ERROR) << line << xConsole::endl;
        xDebug::Error(CARAVAN_SOURCE, __LINE__, "Caravan not found target position.");
    }
    // Only X and Y count, so a difference in height does not change the gold. A market offset by
    // 30 and 40 is at distance 50.
    const float distance = (caravan->Position().XY() - target.XY()).Length();
    const int32_t money = CaravanTable::Get().MoneyFor(distance);
    // An owner that is not a Unit gets no gold, but the exit sound below is still raised.
    if (Unit* unit = Unit::FromEntity(caravan)) unit->AddMoney(static_cast<float>(money));
    Sound::HandleEntitySoundEvent(caravan, SE_CARAVAN_EXITED, true);
}

}  // namespace Game::AI
