#pragma once
// The clipper (scene extender "clippers", stored with the map): the map rectangle
// (x0, y0)-(x1, y1). The map block is {clippers "[auto]" "rect" x0 y0 x1 y1}: the kind
// "[auto]", the shape name and the four corners as unnamed values.
#include "engine/geometry/Vec2.h"
#include "engine/geometry/Vec3.h"
#include "engine/scene/Extender.h"

namespace xScene {

class eClipper : public eExtender {
public:
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    int StorePlace() const override { return PLACE_MAP; }

    // The corners; x0 <= x1 and y0 <= y1 (the map's order is kept when it is already so,
    // swapped otherwise).
    void SetRect(float x0, float y0, float x1, float y1);
    float X0() const { return m_x0; }
    float Y0() const { return m_y0; }
    float X1() const { return m_x1; }
    float Y1() const { return m_y1; }
    Vec2 Centre() const { return {(m_x0 + m_x1) * 0.5f, (m_y0 + m_y1) * 0.5f}; }
    // Whether a position lies outside the rectangle (a rectangle of no area clips nothing).
    bool Clipped(const Vec3& position, int = 0) const;

    // Reads the unnamed values and leaves the block.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;

private:
    float m_x0 = 0.0f;
    float m_y0 = 0.0f;
    float m_x1 = 0.0f;
    float m_y1 = 0.0f;
};

// The current scene's clipper (the map rectangle), or null without a scene.
eClipper* ClipperCommon(int bound = 1);

}  // namespace xScene
