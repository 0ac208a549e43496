#pragma once
// The scene: the world of entities of one level (its list, ids and tags), the scene extenders,
// the location, the game mode and the scene quant. One scene is current (eScene::the); the scene
// manager (Manager.h) builds, loads and closes it.
//
// The scene quant (Quant) follows the engine's order: the game clock advances, event 13064, the
// quant notification to every entity in list order, Quant of the scene extenders, and at the end
// the entities deleted during the quant are freed.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/scene/Extenders.h"
#include "engine/scene/Location.h"

namespace xEntity {
class eEntity;
class eWorld;
}  // namespace xEntity

namespace xSpatial {
class eStorage;
}

namespace xScene {

class eScene {
public:
    // The current scene, or null.
    static inline eScene* the = nullptr;

    // Makes the scene (an empty world) and makes it current; with extenders, CreateExtenders.
    explicit eScene(bool withExtenders = true);
    // Frees the scene extenders, last first, and the entities (no notifications); use Close
    // (Manager.h) for the engine's closing order with its events.
    ~eScene();
    eScene(const eScene&) = delete;
    eScene& operator=(const eScene&) = delete;

    xEntity::eWorld& World() { return *m_world; }
    // The spatial storage of its entities' areas (xSpatial).
    xSpatial::eStorage& Spatial() { return *m_spatial; }
    // The entity list in entry order; deleted entities leave null places until the end of the
    // quant, so walks re-read the length.
    const std::vector<xEntity::eEntity*>& Entities() const;
    int EntityCount() const { return static_cast<int>(Entities().size()); }
    xEntity::eEntity* Entity(int index) const;
    xEntity::eEntity* FindEntity(eEntityObjectId id) const;
    xEntity::eEntity* FindActor(unsigned short id) const;

    const eLocation& Location() const { return m_location; }
    void Location(const eLocation& location) { m_location = location; }
    const std::string& LevelName() const { return m_location.Level(); }

    eExtenders& Extenders() { return m_extenders; }
    const eExtenders& Extenders() const { return m_extenders; }

    // Game mode (a mission is played) or editor mode. Switching in sends 13086, out 13088.
    bool GameMode() const { return m_gameMode; }
    void GameMode(bool on);

    // One scene quant of `step` milliseconds (see above). A quant asked for from inside a quant
    // does nothing.
    void Quant(uint32_t step);
    bool InsideQuant() const { return m_insideQuant; }
    // Quants run so far.
    uint64_t Quants() const { return m_quants; }

    // The paint pass of a rendered frame: PaintPrepare, then Paint, of every scene extender, then
    // the paint notification to every live spawned entity, each visible one then handed to
    // `paintEntity` when given (the renderer's entity painters; ScenePaint.cpp).
    void Paint(const std::function<void(xEntity::eEntity&)>& paintEntity = {});

    // One instance of every registered scene extender, in registration order (a create function
    // answering null is reported and leaves an empty place), then Init on each in the same order.
    // Once; the scene manager calls it after event 13077.
    void CreateExtenders();
    // Calls Destroy on every scene extender, last registered first (once).
    void DestroyExtenders();

private:
    std::unique_ptr<xEntity::eWorld> m_world;
    std::unique_ptr<xSpatial::eStorage> m_spatial;
    eExtenders m_extenders;
    std::vector<eExtender*> m_quantOrder;
    eLocation m_location;
    bool m_gameMode = false;
    bool m_insideQuant = false;
    bool m_destroyed = false;
    bool m_created = false;
    uint64_t m_quants = 0;
};

}  // namespace xScene
