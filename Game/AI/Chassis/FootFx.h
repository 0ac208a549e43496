#pragma once
// Water splashes behind walking units. Each foot mover keeps a tracker that counts the squared
// distance walked and, every "dist" of it, asks for a splash where the unit stands in water; the
// scene extender "foot_fx_render" gathers the wanted splashes of a quant (at most 19, only those
// the camera sees) and spawns them as this peer's own entities, nearest first, keeping at most 19
// alive.
#include <cstdint>
#include <vector>

#include "engine/core/Eventable.h"
#include "engine/core/ObjectId.h"
#include "engine/geometry/Vec3.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}
namespace xIo::xSdl {
class eReader;
}

namespace Game::AI {

class FootFxTracker {
public:
    // Reads "dist" (kept squared); "name" is passed over.
    void Load(xIo::xSdl::eReader& reader);
    void Update(const xEntity::eEntity* entity, const Vec3& before, const Vec3& after, bool moving);
    float Threshold() const { return m_threshold; }
    void SetThreshold(float squared) { m_threshold = squared; }
    float Walked() const { return m_walked; }

private:
    float m_threshold = 0.0f;
    float m_walked = 0.0f;
};

class FootFXRender : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "foot_fx_render";
    static constexpr int MAX_SPLASHES = 19;
    static constexpr int EVENT_CLEAR = 13058;

    FootFXRender();
    static FootFXRender* Get();
    static const char* WaterSplashName() { return "unit_water_splash"; }

    void AddSplash(const Vec3& point);
    void Quant(unsigned step) override;
    void HandleEvent(const eEvent& event) override;
    std::pair<int, int> QuantInfo() const override { return {2, 0}; }
    int StorePlace() const override { return 0; }
    const eIR_Info& E_StaticInfo() const override;

    int PendingCount() const { return static_cast<int>(m_pending.size()); }
    int LiveCount() const { return static_cast<int>(m_splashes.size()); }

private:
    void DropAll();

    std::vector<eEntityObjectId> m_splashes;
    std::vector<Vec3> m_pending;
};

}  // namespace Game::AI
