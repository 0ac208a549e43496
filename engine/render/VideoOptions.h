#pragma once
// The engine's video options, in the option group "video" (engine/dda/Options.h):
//
//   screen/resolution    string  "1024x768"  "<width>x<height>", put in force by the screen options
//   screen/full_screen   bool    false
//   gamma                float   1.0         from 1 to 2 (the options window's slider)
//   texture_quality      string  "high"      one of the quality presets (QualityPresets.h)
//   shadow               enum    none        the shadow type in force (xRender::xShadow::type):
//                                            "none", "ground_shadowmap", "cross_shadowmap",
//                                            "cross_filter_shadowmap"
//   screen/vertical_sync       bool   false
//   screen/antialiasing/mode   enum   none    the multisample type: "none", "custom", "2x" .. "16x"
//   grass, refraction          bool   true
//   glow                       float  0.5
//   texture_filtering          enum   trilinear  "none", "bilinear", "trilinear"
//   fx_quality                 enum   high       "low", "medium", "high"
//   lights_quality             enum   full       "off", "medium", "full"
//   model_quality              int    0          0 or 1 (the window shows 1 - model_quality)
//
// These are plain values: the renderer reads them where it uses them. A stored enumeration's name
// outside its list reads as -1, and a number in its place is taken from -1 to its last value; a
// stored number outside its range above is refused with the file (xDda::ExchangeWithin).
//
// The game's own video values (the preset, the shadow quality) are a parameter of the same group.
#include "engine/core/String.h"
#include "engine/dda/Options.h"
#include "engine/dda/Type.h"

namespace xRender {

// The values of the enumerated video options (their names above, in order).
enum eShadowQuality : int { SQ_OFF = 0, SQ_LOW = 1, SQ_MEDIUM = 2, SQ_HIGH = 3, SQ_HIGHEST = 4 };
enum eTextureFiltering : int { TF_NONE = 0, TF_BILINEAR = 1, TF_TRILINEAR = 2 };
namespace xLight {
enum eQuality : int { LQ_OFF = 0, LQ_MEDIUM = 1, LQ_FULL = 2 };
}

class eVideoOptions : public eOptions::eParameter {
public:
    // The range of "gamma".
    static constexpr float kLeastGamma = 1.0f;
    static constexpr float kMostGamma = 2.0f;

    eVideoOptions();
    void Update() override;

    const string& Resolution() const { return m_resolution; }
    bool FullScreen() const { return m_fullScreen; }
    float Gamma() const { return m_gamma; }
    const string& TextureQuality() const { return m_textureQuality; }

    // The names of the enumerated values, stored by name.
    static const xDda::eEnumType& MultiSampleTypes();
    static const xDda::eEnumType& TextureFilterings();
    static const xDda::eEnumType& FxQualities();
    static const xDda::eEnumType& LightQualities();

private:
    string m_resolution = "1024x768";
    bool m_fullScreen = false;
    float m_gamma = 1.0f;
    string m_textureQuality = "high";
    bool m_verticalSync = false;
    int m_multiSample = 0;
    bool m_grass = true;
    bool m_refraction = true;
    float m_glow = 0.5f;
    int m_textureFiltering = 2;
    int m_fxQuality = 2;
    int m_lightsQuality = 2;
    int m_modelQuality = 0;
};

}  // namespace xRender

namespace xParticleSystem {
enum eFxQuality : int { FX_LOW = 0, FX_MEDIUM = 1, FX_HIGH = 2 };
}

// The multisample type: 0 none, 1 custom, 2 to 16 samples.
enum _D3DMULTISAMPLE_TYPE : int { D3DMULTISAMPLE_NONE = 0, D3DMULTISAMPLE_NONMASKABLE = 1, D3DMULTISAMPLE_16_SAMPLES = 16 };

namespace xRender {

// Adds the engine's video parameter to the group "video" (once; calling it again changes nothing).
void RegisterVideoOptions();

}  // namespace xRender
