#pragma once
// The game's video options, group "video": the preset ("custom", "low", "medium", "high"; choosing
// 1 to 3 loads "\interface\cs\<name>_video_options.set" at once and falls back to custom) and the
// shadow quality ("off" to "highest"), which sets the shadow map size and the engine's shadow type
// when the changes are applied. The engine's screen values, gamma and texture quality live in the
// same group (engine/render/VideoOptions.h); this side keeps what the options window shows of
// them: the display modes, the default resolution and the multisampling levels.
//
// Applying changes that move the screen mode asks the player to confirm it (ResolutionApply.h);
// the mode in force before is kept until then.
#include <string>
#include <vector>

#include "Game/SaveLoad/IZQOptions.h"
#include "Game/SaveLoad/OptionValues.h"
#include "engine/dda/Options.h"

namespace Game {

class VideoOptions : public IZQOptions, public eOptions::eParameter {
public:
    // Builds the resolution list, the default resolution and the multisampling list from the
    // adapter's modes and the desktop.
    VideoOptions();

    void Update() override;
    void ApplyChanges(bool cancel) override;

    // The shadow map size and shadow type of a quality (0 to 4).
    void ApplyShadow(int quality);
    static int ShadowMapSize(int quality);
    static int ShadowType(int quality);

    // "<width>x<height>" followed by "\t(<w>:<h>)" or "\tTV".
    static std::string ResolutionText(int width, int height);

    const std::vector<std::string>& Resolutions() const { return m_resolutions; }
    const std::string& DefaultResolution() const { return m_defaultResolution; }
    const std::vector<std::string>& MultiSampleLevels() const { return m_multiSample; }

    // The position of "texture_quality" among the engine's quality presets (0 for an unknown name).
    int TextureQualityIndex() const;
    // Stores the preset's name as a pending "texture_quality"; an index past the presets changes nothing.
    void SetTextureQuality(int index);

    VideoPreset Preset() const { return m_preset; }
    xRender::eShadowQuality ShadowQuality() const { return m_shadowQuality; }

    // The screen values in force before the change now waiting for confirmation.
    bool PreviousFullScreen() const { return m_previousFullScreen; }
    const std::string& PreviousResolution() const { return m_previousResolution; }
    void ForgetPreviousResolution() { m_previousResolution.clear(); }

private:
    void LoadPreset(int preset);

    std::vector<std::string> m_resolutions;
    std::string m_defaultResolution;
    std::vector<std::string> m_multiSample;
    bool m_previousFullScreen = true;
    std::string m_previousResolution;
    bool m_shadowsChanged = false;
    VideoPreset m_preset = VP_CUSTOM;
    xRender::eShadowQuality m_shadowQuality = xRender::SQ_HIGH;
};

}  // namespace Game
