#pragma once
// The thing under the cursor lights up (scene extender "entity_highlight_listener"): when an
// entity becomes the hovered item (7000084), it and the entities its building extender lists are
// drawn under light 0, whose colour fades from the base light colour (light 2) to the highlight
// colour; when the cursor leaves (7000085) it fades back, and the marks go once the level is below
// 0.1 at the end of the fade. 13090 (the lights changed) sets the colour again from the stored
// one. "zqHiColor r g b" (0..255) sets the colour, "zqHiFadeTime seconds" the fade time. The state
// is shared by all scenes.
#include <array>
#include <set>

#include "Game/Utility/ConsoleCommand.h"
#include "engine/core/Eventable.h"
#include "engine/render/Light.h"
#include "engine/scene/Extender.h"

namespace xRender {

class HiListener : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "entity_highlight_listener";
    static constexpr int NO_ENTITY = -1;

    struct State {
        float fadeTime = 0.1f;
        int highlighted = NO_ENTITY;
        std::set<unsigned short> linked;
        float level = 0.0f;
        float target = 0.0f;
        float rate = 0.0f;
        float remaining = 0.0f;
        xLight::eColor highlight;
        xLight::eColor base;
    };
    static State& Shared();

    // The base := light 2's colour (white without it); the highlight := the per-channel maximum
    // of (r, g, b) and the base, alpha 1; light 0 takes the highlight.
    static void SetHighlightColor(float r, float g, float b);
    // Whether the painter marks the entity of that id.
    static bool IsMarked(unsigned short id);
    // Starts a fade of the level toward the target (0 or 1); a fade time of 0 jumps.
    static void StartFade(float target);

    void Init() override;
    void Destroy() override;
    void Quant(unsigned step) override;
    void HandleEvent(const eEvent& event) override;
    const eIR_Info& E_StaticInfo() const override;
};

void RegisterHighlighting();

}  // namespace xRender

namespace xConsole {

class eAtom_zqHiColor : public Utility::eConsoleCommand<3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_zqHiFadeTime : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
