/*
 * Turns the set of active channels into smoothly fading volumes. LoadDuckingTable fills the
 * channels and a square matrix of levels, and ApplyOptions then reads the volume options, so it
 * has to follow a load to reach the new channels. SetChannelActive only flips flags; Update
 * derives the duck levels from them, advances the fades and sends the products out through
 * SetChannelVolume. The fade times are shared by the whole process.
 */
#include "Game/Sound/DuckingMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Game/Utility/GameDataTable.h"
#include "Game/Utility/ZORFileStreamIn.h"
#include "engine/audio/Music.h"
#include "engine/core/Debug.h"
#include "engine/dda/AudioOptions.h"
#include "engine/dda/Options.h"
#include "engine/dda/Service.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sound.h"
#include "txml/Spreadsheet/Workbook.h"

namespace Game::Sound {

namespace {

// Not owned: SetInstance replaces the pointer without deleting the previous mixer.
DuckingMixer* g_instance = nullptr;
float g_duckDown = 0.1f;
float g_restore = 0.1f;

constexpr const char* SCENE_CHANNELS[4] = {"sfx", "environment", "voice", "interface"};

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

float ClampFadeTime(float t) {
    // Written as a negated comparison so that NaN also ends up at 0.1.
    if (!(t >= 0.1f)) return 0.1f;
    return t > 7.0f ? 7.0f : t;
}

// The engine's audio options, or null.
const eAudioOptions* AudioOptions() {
    eOptions::eGroup* group = eOptions::FindGroup("audio");
    if (!group) return nullptr;
    for (eOptions::eParameter* parameter : group->Parameters())
        if (auto* audio = dynamic_cast<const eAudioOptions*>(parameter)) return audio;
    return nullptr;
}

// The whole text must be a finite number: "0.5" passes, "0.5x" does not. A failed parse can still
// overwrite value, so the caller has to restore its default.
bool IsNumber(const XMLNotes::Cell& cell, float& value) {
    const std::string text = cell.GetString();
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(value);
}

}  // namespace

DuckingMixer* DuckingMixer::Instance() { return g_instance; }
void DuckingMixer::SetInstance(DuckingMixer* instance) { g_instance = instance; }

void DuckingMixer::SetFadeTimes(float duckDown, float restore) {
    g_duckDown = ClampFadeTime(duckDown);
    g_restore = ClampFadeTime(restore);
}
float DuckingMixer::DuckDownTime() { return g_duckDown; }
float DuckingMixer::RestoreTime() { return g_restore; }

void DuckingMixer::LoadDuckingTable() {
    m_channels.Clear();
    m_matrix.Clear();
    try {
        ReadTable();
    } catch (const XMLNotes::EIvalidData& error) {
        // A short row of the shipped table: reported, and no ducking at all rather than a partial one.
        m_channels.Clear();
        m_matrix.Clear();
        xDebug::Error(TABLE_FILE, 0, error.what());
    }
}

void DuckingMixer::ReadTable() {
    Utility::ZORFileStreamIn stream(TABLE_FILE);
    if (!stream.IsOpened()) {
        // Without the table nothing is ducked; the music plays on.
        xDebug::Error(TABLE_FILE, 0, "the ducking table cannot be opened; no channel is ducked");
        return;
    }
    XMLNotes::Workbook workbook;
    Utility::WithFileName(TABLE_FILE, [&] { workbook.LoadFromStream(stream, false); });
    auto found = workbook.LookupSheet(TABLE_SHEET);
    if (found == workbook.end()) return;
    const XMLNotes::Sheet& sheet = found->second;
    const int rows = static_cast<int>(sheet.rows.size());
    if (rows < 2) return;
    // One channel per data row: a sheet of 4 rows gives 3 channels, and each row, header included,
    // then needs 4 cells.
    const int n = rows - 1;
    sheet.RequireCells(0, n + 1);
    for (int k = 1; k <= n; ++k) {
        Channel channel;
        channel.tag = eTag(sheet.rows[0][static_cast<size_t>(k)].GetString());
        m_channels.Add(channel);
    }
    m_matrix.Resize(n * n);
    for (int r = 1; r <= n; ++r) {
        sheet.RequireCells(r, n + 1);
        for (int c = 1; c <= n; ++c) {
            float value = 1.0f;
            if (!IsNumber(sheet.rows[static_cast<size_t>(r)][static_cast<size_t>(c)], value)) value = 1.0f;
            // Stored row by row without the header cells: with 3 channels, row 2, column 3 lands
            // at index 1 * 3 + 2 = 5.
            m_matrix[(r - 1) * n + (c - 1)] = value;
        }
    }
    for (Channel& channel : m_channels)
        if (channel.tag == eTag(SOUND_CHANNEL)) channel.active = true;
}

void DuckingMixer::ApplyOptions() {
    const eTag sound(SOUND_CHANNEL);
    for (Channel& channel : m_channels) {
        // The player's sound volumes enter through the four multipliers instead, so this channel
        // carries the duck level alone.
        if (channel.tag == sound) {
            channel.volume = 1.0f;
            continue;
        }
        float volume = channel.volume;
        // A missing option is reported by the options' look-up; the channel keeps its volume.
        if (xDda::xService::Get("audio/music/" + channel.tag.str(), volume)) channel.volume = volume;
    }
    const eAudioOptions* audio = AudioOptions();
    for (int i = 0; i < 4; ++i) {
        const float value = audio ? audio->Volume(std::string("sound/") + SCENE_CHANNELS[i]) : -1.0f;
        // A negative volume, also used here when there are no audio options, falls back to half
        // volume.
        m_multipliers[i] = value < 0.0f ? 0.5f : value;
    }
    // Volumes otherwise go out only while a fade runs or starts, so a changed option would not be
    // heard on an idle channel.
    m_force = true;
}

void DuckingMixer::SetChannelActive(const eTag& tag, bool active) {
    for (Channel& channel : m_channels)
        if (channel.tag == tag) {
            // "sound" stays active for good.
            if (channel.tag != eTag(SOUND_CHANNEL)) channel.active = active;
            return;
        }
}

// The first pass finds new duck targets and starts fades; the second advances them and sends the
// volumes.
void DuckingMixer::Update(float dt) {
    const int n = m_channels.Size();
    for (int i = 0; i < n; ++i) {
        float duck = 1.0f;
        // The strongest ducking wins rather than adding up: active channels asking for 0.4 and 0.2
        // give 0.2. With none active the level stays 1.
        for (int j = 0; j < n; ++j)
            if (m_channels[j].active && i * n + j < m_matrix.Size()) duck = std::min(duck, m_matrix[i * n + j]);
        Channel& channel = m_channels[i];
        // Compared with the fade's target, not its current value, so a fade under way is not
        // restarted each frame.
        if (std::fabs(duck - channel.duck.target) > 0.00001f) {
            // Falling from 1 to 0.2 uses the duck-down time, returning to 1 the restore time.
            const float time = channel.duck.target > duck ? g_duckDown : g_restore;
            channel.duck.FadeTo(duck, time);
            SetChannelVolume(channel.tag, Clamp01(channel.duck.value * channel.volume));
        }
    }
    for (Channel& channel : m_channels) {
        if (channel.duck.timeLeft > 0.0f) {
            channel.duck.Update(dt);
            SetChannelVolume(channel.tag, Clamp01(channel.duck.value * channel.volume));
        } else if (m_force) {
            SetChannelVolume(channel.tag, Clamp01(channel.duck.value * channel.volume));
        }
    }
    // Cleared only after the loop, so that every channel has been sent once.
    m_force = false;
}

// For the scene channels the given volume is scaled once more: a multiplier of 0.5 and a volume of
// 0.4 set 0.2.
void DuckingMixer::SetChannelVolume(const eTag& tag, float volume) {
    if (tag == eTag(SOUND_CHANNEL) && xScene::eScene::the && xScene::eScene::the->Extenders().E_Find("sound")) {
        for (int i = 0; i < 4; ++i) xScene::xSound::SetVolume(eTag(SCENE_CHANNELS[i]), m_multipliers[i] * volume);
        return;
    }
    if (auto* manager = xAudio::xMusic::eManager::Get()) manager->SetVolume(tag, volume);
}

void DuckingMixer::GetDebugText(std::string& out) const {
    for (const Channel& channel : m_channels) {
        char buffer[32];
        // Shows the unclamped product, and for the sound channel without the four multipliers.
        std::snprintf(buffer, sizeof buffer, "=%.1f ", channel.volume * channel.duck.value);
        out += channel.tag.str() + buffer;
    }
}

void LoadDuckingTable() {
    if (DuckingMixer* mixer = DuckingMixer::Instance()) mixer->LoadDuckingTable();
}

}  // namespace Game::Sound
