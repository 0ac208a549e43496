#include "Game/gui/interface/windows/frames/HintPanel.h"

#include "Game/Utility/SetFileBlocks.h"
#include "engine/core/Debug.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"

namespace Game::Ui {

namespace {

constexpr int EV_HINT_REQUEST = 7000431;
constexpr int EV_UPDATE = 13065;
constexpr int kMaxDepth = 8;

void ReadSetting(xIo::xSdl::eReader& reader, const std::string& key, HintSettings& s) {
    if (key == "speed_up") s.speedUp = reader.GetFloat();
    else if (key == "speed_down") s.speedDown = reader.GetFloat();
    else if (key == "min_height") s.minHeight = reader.GetInt();
    else if (key == "pretime_entity") s.pretimeEntity = reader.GetFloat();
    else if (key == "holdtime_entity") s.holdtimeEntity = reader.GetFloat();
    else if (key == "pretime_interface") s.pretimeInterface = reader.GetFloat();
    else if (key == "holdtime_interface") s.holdtimeInterface = reader.GetFloat();
    else if (key == "pretime_message") s.pretimeMessage = reader.GetFloat();
    else if (key == "holdtime_message") s.holdtimeMessage = reader.GetFloat();
    else if (key == "margin_bottom") s.marginBottom = reader.GetInt();
    else if (key == "active_resize_show") s.activeResizeShow = reader.GetBool();
    else if (key == "active_resize_hide") s.activeResizeHide = reader.GetBool();
    else if (key == "update_time") s.updateTime = reader.GetFloat();
}

void ReadBlock(xIo::xSdl::eReader& reader, HintSettings& settings) {
    while (!reader.End()) {
        if (reader.Peek() != 4 || reader.PeekBlockName().empty()) {
            reader.SkipBlock(true);
            continue;
        }
        const std::string key = reader.EnterBlock();
        ReadSetting(reader, key, settings);
        reader.endb();
    }
}

}  // namespace

void ReadHintSettings(xIo::xSdl::eReader& reader, HintSettings& settings) {
    // A ".set" file wraps its blocks in one unnamed block: unnamed blocks are looked into.
    Utility::VisitSetFileBlocks(reader, "hint_setting", kMaxDepth, [&](xIo::xSdl::eReader& block) { ReadBlock(block, settings); });
}

HintPanel::HintPanel(BasicWindow* owner) : m_window(owner) {
    Reset();
    SetHandler(EV_HINT_REQUEST, true);
    SetHandler(EV_UPDATE, true);
}

HintPanel::~HintPanel() {
    SetHandler(EV_HINT_REQUEST, false);
    SetHandler(EV_UPDATE, false);
}

bool HintPanel::LoadSettings(const std::string& path) {
    xIo::xSdl::eReader reader(path);
    if (!reader.IsOpen()) {
        xDebug::Error(__FILE__, __LINE__, "hint settings \"" + path + "\" not found");
        return false;
    }
    try {
        ReadHintSettings(reader, m_settings);
    } catch (const xIo::xSdl::EFormat& error) {
        xDebug::Error(__FILE__, __LINE__, std::string("hint settings refused: ") + error.what());
        return false;
    }
    return true;
}

void HintPanel::SetActive(bool on) {
    m_active = on;
    Reset();
}

void HintPanel::Reset() { m_visible = false; }

void SetupLobbyHintPanel(HintPanel& panel) { panel.LoadSettings("/set/ui_hint_lobby_panel.set"); }

void SetupGameHintPanel(HintPanel& panel) { panel.LoadSettings("/set/ui_hint_panel.set"); }

void SetupLordTransferHintPanel(HintPanel& panel) { panel.LoadSettings("/set/ui_hint_lord_transfer_panel.set"); }

void HintPanel::SetupForLordsTransfer() { SetupLordTransferHintPanel(*this); }

}  // namespace Game::Ui
