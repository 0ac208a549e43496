#pragma once
// An order to a unit's behaviour: the name of the task to run ("AttackEntityTask",
// "ProtectEntityTask", "WaypointBoldTask", ...) and what that task needs: a target entity, a
// waypoint path, a point on the ground, two radii around the target and whether to go boldly.
// The behaviour turns it into the task and keeps a pending order in its saved state.
//
//     Game::AI::Order attack("AttackEntityTask", enemy);
//     Game::AI::Order guard("ProtectEntityTask", castle, 10.0f, 12.5f);   // internal, external
//     Game::AI::Order walk("WaypointBoldTask", "patrol", true);
//
// The target is a soft link: empty once the entity leaves the world. Saved form:
//     {id "ProtectEntityTask"} {path_name ""} {target_id 0x0012} {position 3.5 -2.0}
//     {external_radius 12.5} {internal_radius 10.0} {isagressive false}
// ("target_id" only with a target). Items load in any order; "center" of older saves is passed
// over. A saved target that no longer exists is warned about and loads as none; a position or
// radius that is not a finite number, or a negative radius, is refused.
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/SoftLink.h"
#include "engine/core/String.h"
#include "engine/geometry/Vec2.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class Order : public Utility::ISDLSerialized {
public:
    Order();
    // A task against an entity (may be null); a null name is the empty one.
    Order(const char* id, xEntity::eEntity* target);
    Order(const char* id, xEntity::eEntity* target, float internalRadius, float externalRadius);
    // A waypoint order, or the placeholder a saved order is loaded into ("WalkTask", "", false).
    Order(const char* id, const char* pathName, bool aggressive);
    Order(const Order& other);
    Order& operator=(const Order& other);
    ~Order() override;

    const string& Id() const { return m_id; }
    const string& PathName() const { return m_pathName; }
    xEntity::eEntity* Target() const { return m_target.Get(); }
    const Vec2& Position() const { return m_position; }
    float ExternalRadius() const { return m_externalRadius; }
    float InternalRadius() const { return m_internalRadius; }
    bool IsAggressive() const { return m_isAggressive; }

    void SetPosition(const Vec2& position) { m_position = position; }

    // Every field equal (the target by identity).
    bool operator==(const Order& other) const;

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    string m_id;
    string m_pathName;
    eSoftLink<xEntity::eEntity> m_target;
    Vec2 m_position;
    float m_externalRadius = 0.0f;
    float m_internalRadius = 0.0f;
    bool m_isAggressive = false;
};

}  // namespace Game::AI
