#pragma once
// The rich tooltip "PANEL_hint" of a game window. So far it is made for its owner window from a
// hint settings file and switched on and off; what it shows and when is not built yet.
//
// Settings file: structured data whose top-level blocks named "hint_setting" hold the named
// values below (others are passed over). A file that does not read is reported with its name and
// the settings read before the fault are kept.
#include <string>

#include "engine/core/Eventable.h"

namespace xIo::xSdl {
class eReader;
}

namespace Game::Ui {

class BasicWindow;

struct HintSettings {
    float speedUp = 100.0f;
    float speedDown = 100.0f;
    int minHeight = 0;
    float pretimeEntity = 0.0f;
    float holdtimeEntity = 0.0f;
    float pretimeInterface = 0.0f;
    float holdtimeInterface = 0.0f;
    float pretimeMessage = 0.0f;
    float holdtimeMessage = 0.0f;
    int marginBottom = 0;
    bool activeResizeShow = false;
    bool activeResizeHide = false;
    float updateTime = 0.0f;
};

// Reads the "hint_setting" blocks over the settings; throws xIo::xSdl::EFormat for broken text
// (what was read before the fault stays).
void ReadHintSettings(xIo::xSdl::eReader& reader, HintSettings& settings);

class HintPanel : public eEventable {
public:
    static constexpr const char* kComponentName = "PANEL_hint";

    explicit HintPanel(BasicWindow* owner);
    ~HintPanel() override;
    HintPanel(const HintPanel&) = delete;
    HintPanel& operator=(const HintPanel&) = delete;

    // False (reported) when the file is missing or malformed.
    bool LoadSettings(const std::string& path);
    // The owner turns it on when shown and off when hidden; either way the panel is hidden.
    void SetActive(bool on);
    // Hides at once.
    void Reset();
    // The lords transfer window's panel (SetupLordTransferHintPanel).
    void SetupForLordsTransfer();

    bool IsActive() const { return m_active; }
    bool IsVisible() const { return m_visible; }
    const HintSettings& Settings() const { return m_settings; }
    BasicWindow* Owner() const { return m_window; }

private:
    BasicWindow* m_window;
    bool m_active = false;
    bool m_visible = false;
    HintSettings m_settings;
};

// The lobby's panel: no subscribers, the settings "/set/ui_hint_lobby_panel.set".
void SetupLobbyHintPanel(HintPanel& panel);
// The main game window's panel: the settings "/set/ui_hint_panel.set" (its subscribers come with
// the hints they show).
void SetupGameHintPanel(HintPanel& panel);
// The lords transfer window's panel: the settings "/set/ui_hint_lord_transfer_panel.set" (its
// subscribers come with the hints they show).
void SetupLordTransferHintPanel(HintPanel& panel);

}  // namespace Game::Ui
