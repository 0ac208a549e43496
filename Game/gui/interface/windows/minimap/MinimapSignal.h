#pragma once
// Short animations the minimap draws at a point of its panel over the picture and the marks. A
// signal is keyed by an entity and a kind, so that the minimap keeps at most one of each key; it
// is updated every 0.04 s of real time while the main game window is on the stack and deleted by
// the minimap once it reports itself finished.
//
// The one kind so far is the hurt disc (kind 1): a red disc that grows by 2 pixels an update up to
// "zqMaxMmapSignalRadius" (50), then shrinks to nothing, fading from alpha 192 at radius 0 to 32
// at the largest radius.
#include "GUI/SystemLevel/Interfaces/RenderTypes.h"
#include "engine/core/SetVariable.h"

namespace GUI {
class RenderInterface;
}
namespace xEntity {
class eEntity;
}

namespace Game {

class MinimapSignal {
public:
    MinimapSignal(const xEntity::eEntity* entity, int kind) : m_entity(entity), m_kind(kind) {}
    virtual ~MinimapSignal() = default;
    MinimapSignal(const MinimapSignal&) = delete;
    MinimapSignal& operator=(const MinimapSignal&) = delete;

    virtual void Update(float step) = 0;
    virtual void Draw(GUI::RenderInterface& render) = 0;

    bool IsFinished() const { return m_finished; }
    // The key: only compared, never followed.
    const xEntity::eEntity* GetEntity() const { return m_entity; }
    int GetKind() const { return m_kind; }

protected:
    bool m_finished = false;

private:
    const xEntity::eEntity* m_entity;
    int m_kind;
};

class MinimapCircleSignal : public MinimapSignal {
public:
    static constexpr int KIND_HURT = 1;
    static constexpr float START_RADIUS = 0.1f;
    static constexpr float RADIUS_STEP = 2.0f;

    MinimapCircleSignal(const xEntity::eEntity* entity, int kind, const GUI::FPoint& centre);

    // The step is not used: every update moves the radius by the same amount.
    void Update(float step) override;
    // Twelve four-corner fans, three per quadrant (nothing once finished).
    void Draw(GUI::RenderInterface& render) override;

    float GetRadius() const { return m_radius; }
    bool IsShrinking() const { return m_shrinking; }
    const GUI::FPoint& GetCentre() const { return m_centre; }
    // 0xAARRGGBB of the disc at its present radius.
    uint32_t GetColour() const;

private:
    float m_radius = START_RADIUS;
    GUI::FPoint m_centre;
    bool m_shrinking = false;
};

// The tunable "zqMaxMmapSignalRadius" (float, 50): the largest disc radius in pixels.
xSet::eFloat& MaxSignalRadius();

}  // namespace Game
