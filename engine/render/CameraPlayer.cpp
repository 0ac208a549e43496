/*
 * Turns elapsed milliseconds into a point on the current trajectory and passes the resulting key
 * frame to OnFrame. Quant and PausedFrame both feed Advance, which does nothing while no
 * trajectory is set.
 */
#include "engine/render/CameraPlayer.h"

#include "engine/render/Camera.h"

namespace xHelper::xCamera {

xScene::eExtender::eIR_Info ePlayer::static_info;

ePlayer* ePlayer::Get() { return SE_Get<ePlayer>(static_info); }

void ePlayer::Start(const eTrajectory* trajectory, unsigned flags, int) {
    m_trajectory = trajectory;
    m_flags = flags;
    m_time = 0.0f;
    // Shows the first frame at once; an unlooped trajectory with a single key frame has already
    // stopped when Start returns.
    if (m_trajectory) Advance(0);
}

void ePlayer::Stop() { m_trajectory = nullptr; }

void ePlayer::Quant(unsigned milliseconds) { Advance(milliseconds); }

void ePlayer::PausedFrame(unsigned milliseconds) {
    if ((m_flags & STOP_ON_PAUSE) == 0) Advance(milliseconds);
}

void ePlayer::Advance(unsigned milliseconds) {
    if (!m_trajectory) return;
    m_time += static_cast<float>(milliseconds) / 1000.0f;
    eKeyFrame frame;
    const bool goesOn = m_trajectory->CalcFrame(m_time, (m_flags & LOOP) != 0, frame);
    if (!m_trajectory->Frames().empty()) OnFrame(frame);
    if (!goesOn) Stop();
}

void ePlayer::OnFrame(const eKeyFrame& frame) { frame.Apply(xRender::cameraPerspective); }

}  // namespace xHelper::xCamera
