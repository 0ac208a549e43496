#pragma once
// The rich tooltip "PANEL_hint" of a game window: it describes what the mouse rests on - an
// interface control (through the control's "tag" and the interface subscribers), an entity or a
// zone (through the scene and zone subscribers). A requested hint waits its pre-time, is laid out
// in six sections from top to bottom ("panel_hint_header", "panel_hint_primary", "defence_LIST",
// "defenceEx_LIST", "panel_hint_secondary", "panel_hint_footer"), grows or shrinks towards its
// height, is read again every "update_time" while shown and hides a hold-time after the target
// was lost. Time runs on the engine's interface tick (13065), each counting 0.05 s.
//
//   panel.AddGUIHintSubscriber(new GUIStandartHint);   // the panel owns it
//   panel.LoadSettings("/set/ui_hint_panel.set");
//   panel.SetActive(true);                             // the owner window is shown
//
// Hints are local to this peer: nothing here is a user action or draws from the shared random
// source.
//
// Settings file: structured data whose top-level blocks named "hint_setting" hold the named
// values below (others are passed over). A file that does not read is reported with its name and
// the settings read before the fault are kept.
#include <memory>
#include <string>
#include <vector>

#include "GUI/SystemLevel/Messages/InputMessagesSpy.h"
#include "Game/gui/interface/windows/frames/HintContent.h"
#include "Game/gui/interface/windows/frames/HintSubscribers.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"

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

// The hint texts of a control's "tag": key{value} sections whose keys "name", "hotkey", "about",
// "extra" and "state" set the field of that name (others are passed over). A tag without "{"
// leaves the content alone and gives false; otherwise the content is cleared first, and the
// answer is whether a key was set and the content is not empty. A "{" without its "}" ends the
// scan and its value does not count.
bool ParseHintTag(const std::string& tag, HintContent& content);

class HintPanel : public eEventable, public GUI::InputMessagesSpy {
public:
    static constexpr const char* kComponentName = "PANEL_hint";
    static constexpr int EV_INTERFACE_TICK = 13065;
    // Each interface tick counts as this many seconds.
    static constexpr float kTickSeconds = 0.05f;

    explicit HintPanel(BasicWindow* owner);
    ~HintPanel() override;
    HintPanel(const HintPanel&) = delete;
    HintPanel& operator=(const HintPanel&) = delete;

    // False (reported) when the file is missing or malformed.
    bool LoadSettings(const std::string& path);
    // The owner turns it on when shown and off when hidden; either way the panel is hidden.
    void SetActive(bool on);
    // Hides at once and clears the panel's texts and lists.
    void Reset();

    // The panel owns what it is given; null is ignored.
    void AddGUIHintSubscriber(IGUIHintSubscriber* subscriber);
    void AddEntityHintSubscriber(IEntityHintSubscriber* subscriber);
    void AddZoneHintSubscriber(IZoneHintSubscriber* subscriber);

    // Requests: the hint waits its pre-time before it shows (a shown one keeps its old texts
    // meanwhile). A request that yields no hint leaves the panel as it was.
    void ShowInterfaceHint(GUI::BaseComponent* sender);
    void ShowEntityHint(xEntity::eEntity* entity, bool sceneTiming, bool requireInteractive);
    void ShowZoneHint(const xHelper::eZone* zone, bool sceneTiming, bool requireInteractive);
    // The target was lost (a scene target: an entity or a zone; else the control).
    void HideRequest(bool sceneTarget);
    void OnEntityGone(xEntity::eEntity* entity);
    // The present target's hint again (a zone's is not read again).
    void Refresh();
    // One timing step (only while active).
    void Update(float dt);

    void HandleEvent(const eEvent& event) override;
    // Always 0, so the message goes on to the windows.
    int OnMessage(int type, GUI::BaseComponent* component) override;
    int OnInputMessage(int type, GUI::BaseComponent* component) { return OnMessage(type, component); }

    const HintContent& Content() const { return m_content; }
    bool IsShowPending() const { return m_showPending; }
    bool IsHideRequested() const { return m_hideRequested; }
    bool IsResizing() const { return m_resizing; }
    int TargetHeight() const { return m_targetHeight; }
    float CurrentHeight() const { return m_currentHeight; }
    GUI::BaseComponent* Sender() const { return m_sender; }
    xEntity::eEntity* LinkedEntity() const { return m_entity.Get(); }
    bool IsZoneShown() const { return m_zoneShown; }
    // The lords transfer window's panel (SetupLordTransferHintPanel).
    void SetupForLordsTransfer();

    bool IsActive() const { return m_active; }
    bool IsVisible() const { return m_visible; }
    const HintSettings& Settings() const { return m_settings; }
    // Settings given whole instead of read from a file.
    void UseSettings(const HintSettings& settings) { m_settings = settings; }
    BasicWindow* Owner() const { return m_window; }

private:
    void ClearContent() { m_content.Clear(); }
    void LocalizeContent();
    void ShowNow();
    void HideNow();
    void MeasureSections();
    void LayoutSections();
    void FillStatList(const char* listName, const HintContent::Pairs& pairs);
    // Shared tail of the scene requests.
    void BeginPending(float pretime, float holdtime);
    bool HasPanel() const;
    void OnInterfaceMessage(int type, GUI::BaseComponent* component);
    void ReportLayoutFault();
    std::string WindowName() const;

    std::string m_componentName = kComponentName;
    float m_pretime = 0.0f;
    float m_holdtime = 0.0f;
    GUI::BaseComponent* m_sender = nullptr;
    eSoftLink<xEntity::eEntity> m_entity;
    bool m_zoneShown = false;
    bool m_active = false;
    bool m_visible = false;
    bool m_hideRequested = false;
    bool m_showPending = false;
    bool m_resizing = false;
    HintContent m_content;
    int m_headerHeight = 0;
    int m_primaryHeight = 0;
    int m_defenceHeight = 0;
    int m_secondaryHeight = 0;
    int m_footerHeight = 0;
    int m_defenceExHeight = 0;
    BasicWindow* m_window;
    int m_targetHeight = 0;
    float m_currentHeight = 0.0f;
    HintSettings m_settings;
    std::vector<std::unique_ptr<IGUIHintSubscriber>> m_guiSubscribers;
    std::vector<std::unique_ptr<IEntityHintSubscriber>> m_entitySubscribers;
    std::vector<std::unique_ptr<IZoneHintSubscriber>> m_zoneSubscribers;
    float m_sinceRefresh = 0.0f;
    bool m_spyAdded = false;
    // A layout whose sizes are not ints is reported once.
    bool m_layoutFaultReported = false;
};

// The lobby's panel: no subscribers, the settings "/set/ui_hint_lobby_panel.set".
void SetupLobbyHintPanel(HintPanel& panel);
// The main game window's panel: its interface, scene and zone subscribers and the settings
// "/set/ui_hint_panel.set".
void SetupGameHintPanel(HintPanel& panel);
// The lords transfer window's panel: its interface and scene subscribers (no task line) and the
// settings "/set/ui_hint_lord_transfer_panel.set".
void SetupLordTransferHintPanel(HintPanel& panel);

}  // namespace Game::Ui
