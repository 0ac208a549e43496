#pragma once
// The behaviour of caravans ("behaviour.caravanbehaviour"): spawned loaded with gold by their
// distance to the first market of their kingdom (CaravanTable.h), they travel to a market of
// their kingdom, pay in and vanish; with no market they pay in at a castle; with neither they die
// (notify 73). Ordered, they follow waypoints (WaypointTimidTask).
//
// Keys: the behaviour's.
#include "Game/AI/Behaviour/Behaviour.h"

namespace Game::AI {

class CaravanBehaviour : public Behaviour {
public:
    static constexpr const char* NAME = "behaviour.caravanbehaviour";
    static constexpr int SE_CARAVAN_EXITED = 17;

    CaravanBehaviour();

    const char* ExtenderName() const override { return NAME; }
    const char* TypeName() const override { return "caravanbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new CaravanBehaviour; }
    void ChooseWorkTask(const char* previousTaskId) override;
    // The gold of the table for the distance to the market (game mode only).
    void OnSpawnedBySpawner() override;

    // The first market of the caravan's kingdom in the scene's building list, or null.
    static xEntity::eEntity* FindMarket(const xEntity::eEntity* caravan);
};

}  // namespace Game::AI
