#pragma once
// The engine's fog of war (scene extender "fog", never stored, never quanted): whether the fog is
// on, the hooks the game's fog overrides, and the render areas - circles of the current player's
// view that open the render fog (engine/render/Fog.h draws them into the accumulative fog map on
// every painted frame while the fog is on).
//
// The game replaces the record's create function (`eFog::static_info.create`) with its own class
// before a scene is built; the scene then holds the game's fog. The engine's own fog has no
// logical map: nothing is fogged, every entity is visible.
//
// The render areas belong to whoever added them (the game deletes its circles); the fog only
// lists them, in the order added.
#include <vector>

#include "engine/core/Eventable.h"
#include "engine/geometry/Box3.h"
#include "engine/geometry/Vec3.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace xScene::xFog {

// A circle of the current player's view: a centre that moves, a radius.
class eAreaCircle {
public:
    eAreaCircle(const Vec3& position, float radius) : m_position(position), m_radius(radius) {}
    virtual ~eAreaCircle() = default;

    const Vec3& Position() const { return m_position; }
    void Position(const Vec3& position) { m_position = position; }
    float Radius() const { return m_radius; }
    void Radius(float radius) { m_radius = radius; }

private:
    Vec3 m_position;
    float m_radius;
};

class eFog : public eExtender, public eEventable {
public:
    static constexpr int AREA_CAPACITY = 8;

    eFog();
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    // The current scene's fog, or null.
    static eFog* Get();

    bool Enabled() const { return m_enabled; }
    // Switches the fog; a change calls OnEnabled.
    void Enabled(bool on);
    // Hears every change of Enabled (the game's fog sends its own event from here).
    virtual void OnEnabled() {}

    // --- the game's fog answers these ------------------------------------------------------------
    // Whether a point lies under the current player's fog (the engine's: never).
    virtual bool IsPointFogged(const Vec3& point) const;
    // Whether the whole box lies under the fog: the fog is on and its centre and four ground
    // corners are fogged.
    virtual bool BoxFogged(const xGeometry::eBox3& box) const;
    // Works out whether the entity is under the fog now (the engine's: it never is).
    virtual bool UpdateEntityFog(xEntity::eEntity* entity);
    // Whether the fog applies to the entity: not for none, nor for "not_fogable" entities or the
    // terrain entity.
    virtual bool IsFogable(const xEntity::eEntity* entity) const;
    // Whether to draw the entity: always with the fog off or for an entity the fog does not
    // apply to; otherwise when UpdateEntityFog finds it outside the fog.
    virtual bool IsEntityVisible(xEntity::eEntity* entity);

    // --- render areas ----------------------------------------------------------------------------
    const std::vector<eAreaCircle*>& Areas() const { return m_areas; }
    std::vector<eAreaCircle*>& Areas() { return m_areas; }
    // Appends an area (null and an area listed already change nothing).
    void AddArea(eAreaCircle* area);
    // Takes an area out of the list, the rest moving down; the caller deletes it. False when it
    // is not listed.
    bool RemoveArea(eAreaCircle* area);

protected:
    bool m_enabled = false;

private:
    std::vector<eAreaCircle*> m_areas;
};

}  // namespace xScene::xFog

namespace xScene {

// Whether the current player sees the entity: it is visible and, with a scene fog, the fog lets
// it be drawn.
bool VisibleByUser(xEntity::eEntity* entity);

}  // namespace xScene
