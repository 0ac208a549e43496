#pragma once
// The eight placement conditions, in the order they are registered and tested:
//
//   AllowedZone            the pattern's build area meets no prohibited building zone
//   FreeFromUnits          no unit of another kingdom stands on the build area (own units never
//                          block)
//   FreeFromOtherBuilding  no listed building's build area meets the pattern's, whose extents are
//                          taken × zqBuildingsDistance (its failure is written as
//                          "FreeFromOtherBuildings")
//   FreeFromSewers         the same against every sewers entity
//   FreeFromBigObjects     always passes
//   EnoughtMoney           the given kingdom's treasury can pay the constructor's price; a building
//                          the game places (FLAG_PLACED_BY_GAME) is paid by its own command and
//                          passes
//   FogOfWar               the pattern's position is not under the fog; the game's placements pass
//   CheckSpecialZone       a building with the flag "need_special_zone" stands only in a mission
//                          zone "<anything>@S" where S is its definition's name or one of its class
//                          tags; any other building stays out of every zone with "@" in its id
#include "Game/Buildings/BuildingCondition.h"

namespace Game {

class BuildingCondition_AllowedZone : public BuildingCondition {
public:
    static constexpr const char* NAME = "AllowedZone";
    bool Check(xEntity::eEntity* pattern, const KingdomDescriptor& kingdom, int flags) override;
    const char* Name() const override { return NAME; }
};

class BuildingCondition_FreeFromUnits : public BuildingCondition {
public:
    static constexpr const char* NAME = "FreeFromUnits";
    bool Check(xEntity::eEntity* pattern, const KingdomDescriptor& kingdom, int flags) override;
    const char* Name() const override { return NAME; }
};

class BuildingCondition_FreeFromOtherBuilding : public BuildingCondition {
public:
    static constexpr const char* NAME = "FreeFromOtherBuilding";
    // The name its failure is written with.
    static constexpr const char* REPORTED_NAME = "FreeFromOtherBuildings";
    bool Check(xEntity::eEntity* pattern, const KingdomDescriptor& kingdom, int flags) override;
    const char* Name() const override { return NAME; }
};

class BuildingCondition_FreeFromSewers : public BuildingCondition {
public:
    static constexpr const char* NAME = "FreeFromSewers";
    bool Check(xEntity::eEntity* pattern, const KingdomDescriptor& kingdom, int flags) override;
    const char* Name() const override { return NAME; }
};

class BuildingCondition_FreeFromBigObjects : public BuildingCondition {
public:
    static constexpr const char* NAME = "FreeFromBigObjects";
    bool Check(xEntity::eEntity*, const KingdomDescriptor&, int) override { return true; }
    const char* Name() const override { return NAME; }
};

class BuildingCondition_EnoughtMoney : public BuildingCondition {
public:
    static constexpr const char* NAME = "EnoughtMoney";
    bool Check(xEntity::eEntity* pattern, const KingdomDescriptor& kingdom, int flags) override;
    const char* Name() const override { return NAME; }
};

class BuildingCondition_FogOfWar : public BuildingCondition {
public:
    static constexpr const char* NAME = "FogOfWar";
    bool Check(xEntity::eEntity* pattern, const KingdomDescriptor& kingdom, int flags) override;
    const char* Name() const override { return NAME; }
};

class BuildingCondition_CheckSpecialZone : public BuildingCondition {
public:
    static constexpr const char* NAME = "CheckSpecialZone";
    static constexpr const char* FLAG = "need_special_zone";
    bool Check(xEntity::eEntity* pattern, const KingdomDescriptor& kingdom, int flags) override;
    const char* Name() const override { return NAME; }
    // The entity flag's number (registered on first use).
    static int NeedSpecialZoneFlag();
};

// Registers the eight in their order, and the conditions' tunables and flag.
void RegisterBuildingConditions();

}  // namespace Game
