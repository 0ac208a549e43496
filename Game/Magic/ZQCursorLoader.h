#pragma once
// The scene extender "zqcursorloader" (never stored, never quanted): when the scene is ready
// (engine event 13061) it loads the magic cursor's glyphs (MagicCursor.h) once, through the
// picture loader; a picture that does not load leaves an empty image, and nothing is drawn. Its
// end frees the glyphs.
#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"

namespace Game::Magic {

class ZQCursorLoader : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "zqcursorloader";
    static constexpr int EV_SCENE_READY = 13061;

    ~ZQCursorLoader() override;
    void Init() override;
    void HandleEvent(const eEvent& event) override;
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    const eIR_Info& E_StaticInfo() const override;

    // Loads the glyphs when there are none yet.
    static void LoadGlyphs();
};

}  // namespace Game::Magic
