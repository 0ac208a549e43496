#include "Game/CSS/ScreenFader.h"

#include <algorithm>

#include "Game/CSS/CSSRenderLayer.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/scene/SceneEvents.h"

namespace Game {

void ScreenFader::Init() { SetHandler(xScene::EV_FRAME, true); }
void ScreenFader::Destroy() { SetHandler(xScene::EV_FRAME, false); }

void ScreenFader::HandleEvent(const eEvent& event) {
    if (event.Id() == xScene::EV_FRAME) Advance(eQuantImpl::delta);
}

void ScreenFader::Start(float alpha, float duration, int direction) {
    m_alpha = alpha;
    m_duration = duration;
    m_direction = direction;
}

void ScreenFader::Advance(float step) {
    // A zero duration would divide by zero: such a fade has run its course at once.
    if (m_direction != 0 && m_alpha >= 0.0f && m_alpha <= 1.0f && m_duration > 0.0f) {
        m_alpha += static_cast<float>(m_direction) / m_duration * step;
        return;
    }
    m_direction = 0;
    m_alpha = 0.0f;
}

int ScreenFader::PaintLevel() const { return static_cast<int>(std::clamp(m_alpha * 255.0f, 0.0f, 255.0f)); }

void ScreenFader::Paint() {
    if (const int level = PaintLevel(); level > 0) Op_CSSRenderLayer::DrawCurtain(level);
}

const xScene::eExtender::eIR_Info& ScreenFader::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<ScreenFader>();
}

ScreenFader* ScreenFader::Get() { return Utility::FindSceneExtender<ScreenFader>(); }

}  // namespace Game
