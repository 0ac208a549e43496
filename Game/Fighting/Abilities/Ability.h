#pragma once
// The base of a unit's fighting abilities, carried in the consumables list and never listed in the
// interface (category 5). An ability has a target and the moment it is ready again (game
// milliseconds). Abilities are abstract: each concrete ability gives its names and what its pure
// operations do; no ability is registered with the item factory.
//
// Saved form: {a_base {...item...}}
#include "Game/RPG/InventoryItem.h"
#include "engine/core/SoftLink.h"

namespace TXML {
class Node;
}

namespace Game {

class Ability : public InventoryItem {
public:
    static constexpr const char* DDA_NAME = "ability";

    int GetInventoryType() const override { return CONSUMABLES; }
    int GetCategory() const override { return 5; }
    void CopyFrom(const InventoryItem& other) override { InventoryItem::CopyFrom(other); }
    bool Describe(InventoryItemEntry&) const override { return false; }

    // Starts an attack; `started` tells whether it did.
    virtual void Shoot(bool& started) = 0;
    // The ability's numeric code.
    virtual int GetCode() const = 0;
    // Deals the damage of a blow at once.
    virtual void Hit() {}
    // Throws at the target.
    virtual void DistanceHit() {}
    // The ability's range (none: -1).
    virtual float GetRange() const { return -1.0f; }
    // Damage per second when asked for (none: -1).
    virtual float GetDps(bool) const { return -1.0f; }
    // Called while the ability is in use.
    virtual void Update() = 0;
    virtual void SetTarget(xEntity::eEntity* target) = 0;
    virtual void LoadFromNode(const TXML::Node&) {}

    xEntity::eEntity* GetTarget() const { return m_target.Get(); }
    int GetReadyTime() const { return m_readyTime; }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

protected:
    eSoftLink<xEntity::eEntity> m_target;
    int m_readyTime = 0;
};

}  // namespace Game
