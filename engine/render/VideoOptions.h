#pragma once
// The engine's video options, in the option group "video" (engine/dda/Options.h):
//
//   screen/resolution    string  "1024x768"  "<width>x<height>", put in force by the screen options
//   screen/full_screen   bool    false
//   gamma                float   1.0
//   texture_quality      string  "high"      one of the quality presets (QualityPresets.h)
//   shadow               enum    none        the shadow type in force (xRender::xShadow::type):
//                                            "none", "ground_shadowmap", "cross_shadowmap",
//                                            "cross_filter_shadowmap"; an unknown name reads -1
//
// The game's own video values (the preset, the shadow quality) are a parameter of the same group.
#include "engine/core/String.h"
#include "engine/dda/Options.h"

namespace xRender {

class eVideoOptions : public eOptions::eParameter {
public:
    eVideoOptions();
    void Update() override;

    const string& Resolution() const { return m_resolution; }
    bool FullScreen() const { return m_fullScreen; }
    float Gamma() const { return m_gamma; }
    const string& TextureQuality() const { return m_textureQuality; }

private:
    string m_resolution = "1024x768";
    bool m_fullScreen = false;
    float m_gamma = 1.0f;
    string m_textureQuality = "high";
};

// Adds the engine's video parameter to the group "video" (once; calling it again changes nothing).
void RegisterVideoOptions();

}  // namespace xRender
