#pragma once
// The render-information override: four 32-bit words that the renderer applies to the entity it
// draws. The renderer sets it back to NO_OVERRIDE before each entity and lets the entity painters
// (xScene::ePaintEntity) change it for that entity alone. Word 2 chooses the light set: all ones
// draws with the scene's lights (light 2 the base), 0 with light 0 (the highlight colour). The
// other words are kept for the game and have no effect here.
#include <array>
#include <cstdint>

namespace xRender {

struct eRenderInfo {
    static constexpr uint32_t NO_OVERRIDE = 0xFFFFFFFFu;
    std::array<uint32_t, 4> words{NO_OVERRIDE, NO_OVERRIDE, NO_OVERRIDE, NO_OVERRIDE};

    bool Overridden() const;
    void Reset() { words.fill(NO_OVERRIDE); }
};

}  // namespace xRender

namespace xView {

// The override of the entity being drawn.
extern xRender::eRenderInfo ri_override;

}  // namespace xView
