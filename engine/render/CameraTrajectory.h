#pragma once
// Camera trajectories: key frames of the perspective camera - an eye (A), the point looked at (B),
// a field of view and a time in seconds - played back by the scene's camera player. Between two
// key frames everything goes linearly in time.
//
//     xHelper::xCamera::eTrajectory t("intro");
//     t.Update({{0, -20, 30}, {0, 0, 0}, 0.78f, 0.0f});
//     t.Update({{10, -20, 30}, {10, 0, 0}, 0.78f, 2.0f});
//     xHelper::xCamera::ePlayer::Get()->Start(&t, xHelper::xCamera::ePlayer::LOOP);
#include <string>
#include <vector>

#include "engine/geometry/Vec3.h"

namespace xRender {
class eCamera;
}

namespace xHelper::xCamera {

struct eKeyFrame {
    Vec3 a;            // the eye
    Vec3 b;            // the point looked at
    float fov = 0.0f;  // vertical field of view, radians
    float time = 0.0f; // seconds from the trajectory's start
    // The camera as it stands now, at that time.
    static eKeyFrame FromCamera(const xRender::eCamera& camera, float time);
    // Puts the camera there.
    void Apply(xRender::eCamera& camera) const;
};

class eTrajectory {
public:
    eTrajectory() = default;
    explicit eTrajectory(std::string name) : m_name(std::move(name)) {}
    const std::string& Name() const { return m_name; }
    const std::vector<eKeyFrame>& Frames() const { return m_frames; }
    // A key frame to change in place (an editor's), or null out of range; Build afterwards.
    eKeyFrame* Frame(size_t index) { return index < m_frames.size() ? &m_frames[index] : nullptr; }
    // A key frame at its time: it replaces one of the same time, else joins in time order.
    void Update(const eKeyFrame& frame);
    // Orders the key frames by time (after they were changed in place).
    void Build();
    // From the first key frame's time to the last's.
    float Duration() const;
    // The frame at a time (looped over the duration with `loop`); answers whether the trajectory
    // goes on after it (always while looped; false without key frames and from the last one on).
    bool CalcFrame(float time, bool loop, eKeyFrame& frame) const;
    // Puts the perspective camera at the frame of that time.
    void Show(float time) const;

private:
    std::string m_name;
    std::vector<eKeyFrame> m_frames;
};

}  // namespace xHelper::xCamera
