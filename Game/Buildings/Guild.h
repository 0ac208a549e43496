#pragma once
// What has member units: a building (its guild) and sewers. Other parts enrol units and walk the
// members through this interface without knowing which of the two they hold.
#include "Game/EntityExtenders/EntitySmartVector.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class Guild {
public:
    using UnitsList = Utility::EntitySmartVector;

    virtual ~Guild() = default;
    // Enrols the unit; false when it is refused.
    virtual bool AddUnit(xEntity::eEntity* unit) = 0;
    virtual const UnitsList& GetUnits() const = 0;
    virtual UnitsList& GetUnits() = 0;
    // The entity that holds the members.
    virtual const xEntity::eEntity* GetEntity() const = 0;
    virtual xEntity::eEntity* GetEntity() = 0;
};

}  // namespace Game
