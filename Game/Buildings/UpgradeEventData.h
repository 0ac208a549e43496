#pragma once
// The payloads of the upgrade events:
//     7000321  an upgrade construction is finished (the building extender, the new level)
//     7000322  may the upgrade start? (the building, allowed - a handler clears it to veto, and
//              whether the interface asks)
//     7000327  the prerequisites of a level, filled by whoever holds them (the building, the level
//              index, the object to fill)
#include "engine/core/EventData.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class Building;
class UpgradePrerequsities;

class UpgradeFinishedEventData : public eEventData {
public:
    UpgradeFinishedEventData(Building* b, int l) : building(b), level(l) {}
    const char* ClassName() const override { return "class Game::UpgradeFinishedEventData"; }

    Building* building;
    int level;
};

class UpgradeCheckEventData : public eEventData {
public:
    UpgradeCheckEventData(xEntity::eEntity* b, bool i) : building(b), interfaceFlag(i) {}
    const char* ClassName() const override { return "class Game::UpgradeCheckEventData"; }

    xEntity::eEntity* building;
    bool allowed = true;
    bool interfaceFlag;
};

class UpgradePrerequisitesEventData : public eEventData {
public:
    UpgradePrerequisitesEventData(xEntity::eEntity* b, int l, UpgradePrerequsities* p)
        : building(b), level(l), prerequisites(p) {}
    const char* ClassName() const override { return "class Game::UpgradePrerequisitesEventData"; }

    xEntity::eEntity* building;
    int level;
    UpgradePrerequsities* prerequisites;
};

}  // namespace Game
