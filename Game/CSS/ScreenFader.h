#pragma once
// The black curtain of the cut scenes (scene extender "screen_fader"): "zqFadeIn t" darkens the
// screen over t seconds, "zqFadeOut t" clears it from black. Once a fade has run its course the
// curtain drops away (alpha 0), so a screen that must stay black is held by a very long clearing.
// The scene's paint pass draws the curtain through the cut scenes' render layer (CSSRenderLayer.h).
#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"

namespace Game {

class ScreenFader : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "screen_fader";

    void Init() override;
    void Destroy() override;
    void HandleEvent(const eEvent& event) override;
    // The curtain's visibility 0..255 this frame: alpha x 255, clamped, truncated.
    int PaintLevel() const;
    // Draws the curtain at that visibility; nothing at 0.
    void Paint() override;

    // A fade: from `alpha` over `duration` seconds in `direction` (+1 darkening, -1 clearing).
    void Start(float alpha, float duration, int direction);
    // One frame of `step` seconds.
    void Advance(float step);
    bool IsFading() const { return m_direction != 0; }
    float Alpha() const { return m_alpha; }
    float Duration() const { return m_duration; }
    int Direction() const { return m_direction; }

    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    const eIR_Info& E_StaticInfo() const override;

    // The current scene's fader, or null.
    static ScreenFader* Get();

private:
    float m_duration = 0.0f;
    int m_direction = 0;
    float m_alpha = 0.0f;
};

}  // namespace Game
