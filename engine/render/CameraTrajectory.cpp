/*
 * Keeps key frames in time order and interpolates between neighbours to pose a camera. Duration
 * and CalcFrame rely on that order, so after times are changed in place Build must run before
 * either is used.
 */
#include "engine/render/CameraTrajectory.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

namespace xHelper::xCamera {

eKeyFrame eKeyFrame::FromCamera(const xRender::eCamera& camera, float time) {
    return {camera.Position(), camera.Target(), camera.FieldOfView(), time};
}

void eKeyFrame::Apply(xRender::eCamera& camera) const {
    camera.SetView(a, b, 0.0f, true);
    // A field of view of 0, the key frame's default, leaves the camera's own as it was.
    if (fov > 0.0f) camera.SetFieldOfView(fov);
}

void eTrajectory::Update(const eKeyFrame& frame) {
    for (eKeyFrame& f : m_frames) {
        if (f.time == frame.time) {
            // The time is unchanged, so the order still holds and no sort is needed.
            f = frame;
            return;
        }
    }
    m_frames.push_back(frame);
    Build();
}

void eTrajectory::Build() {
    std::stable_sort(m_frames.begin(), m_frames.end(), [](const eKeyFrame& x, const eKeyFrame& y) { return x.time < y.time; });
}

float eTrajectory::Duration() const { return m_frames.empty() ? 0.0f : m_frames.back().time - m_frames.front().time; }

bool eTrajectory::CalcFrame(float time, bool loop, eKeyFrame& frame) const {
    if (m_frames.empty() || !std::isfinite(time)) return false;
    const float start = m_frames.front().time;
    const float duration = Duration();
    float t = time;
    if (loop && duration > 0.0f) {
        // With key frames from 1 s to 3 s, a looped time of 6 gives 1 + fmod(5, 2) = 2 s.
        t = start + std::fmod(std::max(0.0f, time - start), duration);
    }
    if (t <= start) {
        frame = m_frames.front();
        frame.time = time;
        return loop || m_frames.size() > 1;
    }
    if (t >= m_frames.back().time) {
        frame = m_frames.back();
        frame.time = time;
        return loop && duration > 0.0f;
    }
    // Here t lies strictly between the first and last times, so in sorted frames the search ends
    // inside the vector and q.time exceeds p.time, even beside key frames of equal time.
    size_t i = 1;
    while (m_frames[i].time < t) ++i;
    const eKeyFrame& p = m_frames[i - 1];
    const eKeyFrame& q = m_frames[i];
    const float f = (t - p.time) / (q.time - p.time);
    frame.a = p.a + (q.a - p.a) * f;
    frame.b = p.b + (q.b - p.b) * f;
    frame.fov = p.fov + (q.fov - p.fov) * f;
    frame.time = time;
    return true;
}

void eTrajectory::Show(float time) const {
    eKeyFrame frame;
    CalcFrame(time, false, frame);
    if (!m_frames.empty()) frame.Apply(xRender::cameraPerspective);
}

}  // namespace xHelper::xCamera
