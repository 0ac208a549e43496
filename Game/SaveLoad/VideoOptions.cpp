/*
 * Lists the resolutions and multisample levels the display offers, takes in the preset and shadow
 * quality, and puts changed video options into effect. Update loads a chosen preset file at once
 * but only marks a shadow change, which waits for ApplyChanges. ApplyChanges compares the screen
 * settings before and after, commits through the base class, and then brings the screen, the
 * shadows and ResolutionApply in line.
 */
#include "Game/SaveLoad/VideoOptions.h"

#include <algorithm>

#include "Game/SaveLoad/ResolutionApply.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "StdLibrary/Std/LogStream.h"
#include "engine/core/Format.h"
#include "engine/dda/ExchangeWithin.h"
#include "engine/dda/Type.h"
#include "engine/render/QualityPresets.h"
#include "engine/render/RenderSwitches.h"
#include "engine/render/Screen.h"
#include "engine/script/Console.h"

namespace Game {

namespace {

const xDda::eEnumType& PresetNames() {
    static const xDda::eEnumType names("VideoPreset", xEnumWithNames::Names(Options::Table<VideoPreset>()));
    return names;
}

const xDda::eEnumType& ShadowQualityNames() {
    static const xDda::eEnumType names("eShadowQuality", xEnumWithNames::Names(Options::Table<xRender::eShadowQuality>()));
    return names;
}

// Indexed by the preset's value. Entry 0 has no file, so LoadPreset is called only after
// IsPresetFile has accepted the value.
const char* const kPresetFiles[] = {nullptr, "\\interface\\cs\\low_video_options.set",
                                    "\\interface\\cs\\medium_video_options.set", "\\interface\\cs\\high_video_options.set"};

bool IsPresetFile(int preset) { return preset >= VP_LOW && preset <= VP_HIGH; }

std::string ModeText(int width, int height) { return format("%1%x%2%", width, height).str(); }

}  // namespace

// Gives the size, a tab and the aspect ratio. The constructor relies on the tab to cut the size
// out again.
std::string VideoOptions::ResolutionText(int width, int height) {
    std::string aspect = "\tTV";
    for (int i = 1; i <= 25 && height > 0; ++i) {
        // The first i that divides evenly is the ratio's reduced height: 1920x1080 stops at 9 and
        // gives 16:9. 1366x768 reduces to 683:384, beyond 25, and keeps "TV", as does a height of
        // 0.
        if ((static_cast<long long>(width) * i) % height != 0) continue;
        int w = static_cast<int>(static_cast<long long>(width) * i / height);
        int h = i;
        // Two ratios are shown in their customary, unreduced form: 1280x800 reduces to 8:5 and
        // reads 16:10, 1280x1024 reduces to 5:4 and reads 10:8.
        if (w == 8 && h == 5) {
            w = 16;
            h = 10;
        } else if (w == 5 && h == 4) {
            w = 10;
            h = 8;
        }
        aspect = format("\t(%1%:%2%)", w, h).str();
        break;
    }
    return ModeText(width, height) + aspect;
}

VideoOptions::VideoOptions() : IZQOptions("video"), eParameter("video") {
    const xRender::eDisplayMode desktop = xRender::screen_info.Desktop();
    StdLib::LogStream() << "Desktop resolution " << desktop.width << "x" << desktop.height << std::endl;
    const xRender::eDisplayMode* fitting = nullptr;
    bool desktopListed = false;
    for (const xRender::eDisplayMode& mode : xRender::screen_info.Modes()) {
        if (mode.width < 1024) continue;
        const std::string entry = ResolutionText(mode.width, mode.height);
        // Modes that share a size give the same text, and only the first of them is listed.
        if (std::find(m_resolutions.begin(), m_resolutions.end(), entry) != m_resolutions.end()) continue;
        m_resolutions.push_back(entry);
        if (mode.width == desktop.width && mode.height == desktop.height) desktopListed = true;
        // Without the desktop's own size the largest mode that fits on the desktop serves best.
        if (mode.width <= desktop.width && mode.height <= desktop.height &&
            (!fitting || mode.width * mode.height > fitting->width * fitting->height))
            fitting = &mode;
    }
    // The desktop's size comes first, then the largest mode that fits on it, then the first one
    // listed, as when every mode is bigger than the desktop.
    if (desktopListed) {
        m_defaultResolution = ModeText(desktop.width, desktop.height);
    } else if (fitting) {
        m_defaultResolution = ModeText(fitting->width, fitting->height);
    } else if (!m_resolutions.empty()) {
        // Keeps what stands before the tab: "1280x1024" out of "1280x1024\t(10:8)".
        m_defaultResolution = m_resolutions.front().substr(0, m_resolutions.front().find('\t'));
    }
    StdLib::LogStream() << "Default resolution " << m_defaultResolution << std::endl;
    if (m_resolutions.empty() || m_defaultResolution.empty()) return;
    // Support is asked for the screen's present state, windowed or full screen, and the list is
    // not rebuilt here when that changes.
    const bool windowed = !xRender::screen.FullScreen();
    for (int level = 2; level <= 16; ++level)
        if (xRender::screen_info.MultiSampleSupported(level, windowed)) m_multiSample.push_back(format("%1%x", level).str());
}

void VideoOptions::Update() {
    int preset = m_preset;
    // The exchange works on a copy, so a value equal to the current one does not load the preset
    // file again.
    if (xDda::ExchangeEnumeration("video_preset", preset, PresetNames()) && preset != m_preset) {
        m_preset = static_cast<VideoPreset>(preset);
        if (IsPresetFile(preset)) LoadPreset(preset);
    }
    int quality = m_shadowQuality;
    if (xDda::ExchangeEnumeration("shadow_quality", quality, ShadowQualityNames()) && quality != m_shadowQuality) {
        m_shadowQuality = static_cast<xRender::eShadowQuality>(quality);
        // Nothing is rendered differently yet; ApplyChanges acts on the mark and ApplyShadow
        // clears it.
        m_shadowsChanged = true;
    }
}

void VideoOptions::LoadPreset(int preset) {
    DropPending();
    if (ZQOptions* options = ZQOptions::Instance()) options->Load(kPresetFiles[preset], false);
    // The preset falls back to custom once its file is loaded, so choosing the same preset again
    // counts as a change and reloads the file.
    m_preset = VP_CUSTOM;
}

void VideoOptions::ApplyChanges(bool cancel) {
    std::string resolution;
    // The stored pair is read before the base class commits, so that the comparison below sets the
    // old screen against the one asked for. It is also kept as the previous resolution and mode.
    ZQOptions::Get("video/screen/resolution", resolution);
    bool full = false;
    ZQOptions::Get("video/screen/full_screen", full);
    m_previousResolution = resolution;
    m_previousFullScreen = full;
    const std::string newResolution = GetOption<std::string>("screen/resolution");
    const bool newFull = GetOption<bool>("screen/full_screen");

    IZQOptions::ApplyChanges(cancel);
    const bool screenChanged = !cancel && (newResolution != resolution || newFull != full);
    if (screenChanged) xRender::screen_options.ApplyChanges();

    if (IsPresetFile(m_preset)) {
        if (cancel) return;
        LoadPreset(m_preset);
    } else if (cancel) {
        return;
    }
    // A cancel has returned by now, so shadows and ResolutionApply are touched only when changes
    // are really applied.
    if (m_shadowsChanged) ApplyShadow(m_shadowQuality);
    if (!screenChanged) {
        ResolutionApply::Instance().Settle(false);
    } else {
        ResolutionApply::Instance().Ask();
    }
}

int VideoOptions::ShadowMapSize(int quality) {
    static const int sizes[] = {1024, 1024, 2048, 2048, 4096};
    // Out-of-range qualities take the nearest end: -1 gives 1024 and 7 gives 4096.
    return sizes[std::clamp(quality, 0, 4)];
}

int VideoOptions::ShadowType(int quality) {
    static const int types[] = {xRender::xShadow::NONE, xRender::xShadow::GROUND_SHADOWMAP, xRender::xShadow::GROUND_SHADOWMAP,
                                xRender::xShadow::CROSS_FILTER_SHADOWMAP, xRender::xShadow::CROSS_FILTER_SHADOWMAP};
    return types[std::clamp(quality, 0, 4)];
}

void VideoOptions::ApplyShadow(int quality) {
    xConsole::ExecString(format("r_shadowSingleSize %1%", ShadowMapSize(quality)).str());
    const int type = ShadowType(quality);
    // Without a device the type is written straight to the renderer's variable; with one it goes
    // through the option "video/shadow".
    if (!xRender::screen.DeviceExists()) {
        xRender::xShadow::type = type;
    } else {
        xDda::eValue value;
        value.Set(type);
        ZQOptions::Set("video/shadow", value);
    }
    m_shadowsChanged = false;
}

int VideoOptions::TextureQualityIndex() const {
    // A negative index, for a name that is no preset, becomes 0, so the caller gets an index that
    // is never below the first.
    return std::max(0, eQualityPresets::Index(GetOption<std::string>("texture_quality")));
}

void VideoOptions::SetTextureQuality(int index) {
    // An index without a name stores nothing and leaves the option as it was.
    if (const string* name = eQualityPresets::Name(index)) StoreOption("texture_quality", *name);
}

}  // namespace Game
