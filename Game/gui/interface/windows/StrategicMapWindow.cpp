/*
 * Draws a campaign's levels as markers on a map, explains the one under the mouse and starts the
 * one clicked. Show opens the window and clears the laid-out flag; SetLevels then supplies the
 * level sets and writes every marker's properties, including a tag that holds the level's name.
 * That tag is the link back: the hint and the marker actions read it from the component to find
 * the level again. Starting a level looks the name up in one of the stored sets, fills m_selected
 * and sends it with the load event.
 */
#include "Game/gui/interface/windows/StrategicMapWindow.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "GUI/StdControls/Label.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/GameStates/LocationEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/Sound/MusicEntryPoints.h"
#include "Game/engine_control/Application.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/ControlHelpers.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/CampaignSelectWindow.h"
#include "Game/gui/interface/windows/IgnoreLevelsTable.h"
#include "Game/gui/interface/windows/IngameMenuWindow.h"
#include "Game/gui/interface/windows/MenuKeys.h"
#include "engine/core/Format.h"
#include "engine/core/Tag.h"

namespace Game::Ui {

namespace {

CampaignsManager* Campaigns() { return Application::Instance().GetCampaignsManager(); }

// Null both without a campaigns manager and without a current campaign, so callers need a single
// check before they use either.
Campaigns::Campaign* CurrentCampaign() {
    CampaignsManager* campaigns = Campaigns();
    return campaigns ? campaigns->GetCurrentCampaign() : nullptr;
}

// The video list plays repository names: lower case with forward slashes.
std::string ResourceName(std::string_view text) {
    std::string name(text);
    std::replace(name.begin(), name.end(), '\\', '/');
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

std::string Localized(const std::string& key) {
    std::string text;
    Localize(key, text);
    return text;
}

int RootInt(const std::string& window, const std::string& property) {
    return GUI::Application::Instance().GetComponentPropertyValue(window, property).GetInt();
}

int ControlInt(const std::string& window, const std::string& control, const std::string& property) {
    return GUI::Application::Instance().GetComponentPropertyValue(window, control, property).GetInt();
}

// The component's tag: the level its marker stands for.
class MarkerAction : public GUI::Action {
public:
    // The member pointer lets one class serve both marker buttons: they differ only in the start
    // method, and so in the set of levels that is searched.
    MarkerAction(const char* name, void (StrategicMapWindow::*start)(const std::string&))
        : Action(true), m_start(start) {
        m_name = name;
    }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                       const GUI::InputEvent*) override {
        StrategicMapWindow* window = StrategicMapWindow::Instance();
        // The tag was written by SetMissionMarker and is the level's name. A click without a
        // window instance or a component is ignored.
        if (window && component) (window->*m_start)(GetTagProperty(*component));
    }

private:
    void (StrategicMapWindow::*m_start)(const std::string&);
};

class OpenSelectedCampaignMissionInfoAction : public GUI::Action {
public:
    OpenSelectedCampaignMissionInfoAction() : Action(true) { m_name = "OpenSelectedCampaignMissionInfoAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        GUI::ShowSystemMessage("Info not yet realized!", "Open info", nullptr);
    }
};

// Levels are compared by address, not by name, so a copy of a level would not be found; pass the
// campaign's own object.
bool Contains(const StrategicMapWindow::LevelSet& set, const Campaigns::Level& level) {
    for (int i = 0; i < set.Size(); ++i)
        if (set[i] == &level) return true;
    return false;
}

}  // namespace

void StrategicMapWindow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(
        new MarkerAction("OpenSelectedCampaignMissionBriefingAction", &StrategicMapWindow::StartPlayableMission));
    actions.RegisterAction(
        new MarkerAction("OpenSelectedCampaignMissionAftermathAction", &StrategicMapWindow::StartCompletedMission));
    actions.RegisterAction(new OpenSelectedCampaignMissionInfoAction);
}

StrategicMapWindow::StrategicMapWindow()
    : BaseWindow(kWindowName), m_menuKey(GUI::HotKey(MenuKeys::Key(MenuKeys::KEY_ESCAPE)), this, "but_sys_menu") {
    types = {MT_MOUSEENTER, MT_MOUSEEXIT};
}

// OnClose does not leave the spies, so this is where the registration made in Show ends.
StrategicMapWindow::~StrategicMapWindow() { GUI::Application::Instance().RemoveInputMessagesSpy(this); }

StrategicMapWindow::Area StrategicMapWindow::ReadArea() const {
    Area area;
    area.height = RootInt(kWindowName, "height");
    area.width = RootInt(kWindowName, "width");
    area.top = RootInt(kWindowName, "top");
    area.left = RootInt(kWindowName, "left");
    return area;
}

bool StrategicMapWindow::SetLevels(const LevelSet& hidden, const LevelSet& locked, const LevelSet& completed,
                                   const LevelSet& playable) {
    if (CampaignSelectWindow* select = CampaignSelectWindow::Instance()) select->Close();
    m_hidden = hidden;
    m_locked = locked;
    m_completed = completed;
    m_playable = playable;
    m_laidOut = true;
    const Area area = ReadArea();
    int number = 1;
    // The numbers run on across the sets. With 2 completed, 1 playable, 3 locked and no hidden
    // levels, battle_1 and battle_2 are completed, battle_3 is playable, battle_4 to battle_6 are
    // locked, and the next loop hides battle_7 to battle_30. The pairs hold pointers so that the
    // sets are not copied.
    for (const auto& [set, kind] : {std::pair{&m_completed, Completed}, std::pair{&m_playable, Playable},
                                    std::pair{&m_locked, Locked}, std::pair{&m_hidden, Hidden}})
        for (int i = 0; i < set->Size(); ++i) SetMissionMarker((*set)[i], area, number++, kind);
    for (; number <= kMarkers; ++number) SetMissionMarker(nullptr, area, number, NoLevel);
    GUI::AutoChangeProperty(this, "panel_mission_buttons").SetBool("visible", true);
    return true;
}

void StrategicMapWindow::SetMissionMarker(const Campaigns::Level* level, const Area& area, int number,
                                          MarkerKind kind) {
    GUI::AutoChangeProperty marker(this, "battle_" + std::to_string(number));
    // A level kept off the map still uses up its number: its marker is made invisible and the
    // following levels do not move up.
    if (kind == NoLevel || !level || !level->showOnStrategicMap) {
        marker.SetBool("visible", false);
        return;
    }
    Campaigns::Campaign* campaign = CurrentCampaign();
    // The level's texts are references that only the campaign can resolve; without a campaign they
    // all become empty strings.
    const auto text = [campaign](StdLib::PoolRef ref) {
        return campaign ? std::string(campaign->Text(ref)) : std::string();
    };
    // The level's location is a fraction of the map's size, so markers follow the window's
    // dimensions. With left 100, width 800 and locationX 0.25 the marker lands at 100 + 200 = 300;
    // the cast drops any fraction of a pixel.
    const int left = area.left + static_cast<int>(static_cast<float>(area.width) * level->locationX);
    const int top = area.top + static_cast<int>(static_cast<float>(area.height) * level->locationY);
    const std::string active = text(level->levelButtonActive);
    const std::string passed = text(level->levelButtonPassed);
    const std::string name = text(level->levelName);
    // Only the "_icon_n" properties use this suffix. A completed level whose passed icon is "x"
    // gets "x_f" there, while its "_icon_p" property gets "x_n" whatever the kind.
    const std::string suffix = kind == Completed ? "_f" : "_n";
    const bool on = kind == Completed || kind == Playable;
    // One marker carries the buttons for all states. Names and icons are filled in for each of
    // them, and the three "but_" flags choose the one to show: locked shares "but_opened" with
    // playable and differs from it by the active flags being false.
    marker.SetBool("visible", true)
        .SetBool("active", on)
        .SetBool("ended_active", on)
        .SetBool("opened_active", on)
        .SetBool("hidden_active", on)
        .SetBool("but_ended", kind == Completed)
        .SetBool("but_opened", kind == Playable || kind == Locked)
        .SetBool("but_hidden", kind == Hidden)
        .SetString("ended_name", name)
        .SetString("opened_name", name)
        .SetString("hidden_name", name)
        .SetString("ended_icon_n", passed + suffix)
        .SetString("opened_icon_n", active + suffix)
        .SetString("ended_icon_h", passed + "_h")
        .SetString("opened_icon_h", active + "_h")
        .SetString("ended_icon_p", passed + "_n")
        .SetString("opened_icon_p", active + "_n")
        .SetString("ended_icon_d", passed + "_d")
        .SetString("opened_icon_d", active + "_d")
        .SetInt("left", left)
        .SetInt("top", top)
        .SetString("tag", name);
}

bool StrategicMapWindow::Show() {
    if (IngameMenuWindow* menu = IngameMenuWindow::Instance(); menu && menu->IsOpened()) menu->Close();
    m_hintEnabled = true;
    // The sets of an earlier opening may be out of date: the state lays them out anew.
    m_laidOut = false;
    const bool opened = Open(2, 0);
    GUI::AutoChangeProperty(this, "PANEL_hint").SetBool("visible", false).SetBool("effect_enabled", false);
    // A video that is already running is left alone, and the background is then not touched
    // either.
    if (opened && !m_video.IsPlaying()) {
        Campaigns::Campaign* campaign = CurrentCampaign();
        // Without a campaign there is no video to look up, and the method ends here, before the
        // spy and the music.
        if (!campaign) return opened;
        bool started = false;
        const std::string video = ResourceName(campaign->Text(campaign->video));
        if (!video.empty()) started = m_video.PlayFile(video, 6);
        // The background stands in for the video: it shows when the campaign names no video or
        // when playing it did not start.
        GUI::AutoChangeProperty(this, "win_bg").SetBool("visible", !started);
    }
    // Registering here is what makes OnMessage receive the mouse events that open and close the
    // hint.
    GUI::Application::Instance().AddInputMessagesSpy(this, true);
    Sound::PlayForState(1);
    static const eTag music("/music/main_menu_music");
    Sound::PlayTag(music);
    return opened;
}

void StrategicMapWindow::OnClose() {
    // The window is still registered as a spy after closing, so this flag is what keeps OnMessage
    // from showing hints on a closed map.
    m_hintEnabled = false;
    m_video.Stop();
}

int StrategicMapWindow::OnMessage(int type, GUI::BaseComponent* component) {
    if (!m_hintEnabled) return 0;
    if (type == MT_MOUSEENTER) ShowMissionHint(component);
    if (type == MT_MOUSEEXIT) HideMissionHint();
    return 0;
}

bool StrategicMapWindow::IsPlayable(const Campaigns::Level& level) const { return Contains(m_playable, level); }

bool StrategicMapWindow::IsCompletedOnMap(const Campaigns::Level& level) const { return Contains(m_completed, level); }

// Fills the hint from top to bottom: the measured height of the objectives sets where the state
// line and the list go, and these give the panel's height, which the placement needs. The
// component may be anything under the mouse, so one without a tag that names a level is passed
// over.
void StrategicMapWindow::ShowMissionHint(GUI::BaseComponent* component) {
    if (!component) return;
    const std::string tag = GetTagProperty(*component);
    Campaigns::Campaign* campaign = CurrentCampaign();
    if (tag.empty() || !campaign) return;
    Campaigns::Level* level = campaign->FindLevel(std::string_view(tag));
    if (!level) return;

    const Area area = ReadArea();
    const int panelWidth = ControlInt(kWindowName, "PANEL_hint", "width");
    const int markerX = area.left + static_cast<int>(static_cast<float>(area.width) * level->locationX);
    const int markerY = area.top + static_cast<int>(static_cast<float>(area.height) * level->locationY);
    const bool playable = IsPlayable(*level);
    // Hovering has an effect beyond the hint: the level becomes the manager's current mission, as
    // it does when it is started.
    Campaigns()->SetCurrentMission(level->levelName);

    const std::string name(campaign->Text(level->levelName));
    const std::string difficultyKey = "#" + name + "_difficulty";
    const bool hasDifficulty = HasLocalizationKey(difficultyKey);
    const std::string objectives = Localized("#" + name + "_objectives");
    GUI::BaseComponent* root = GetRootComponent();
    auto* label = root ? dynamic_cast<GUI::Label*>(root->FindChild("objectives", true)) : nullptr;
    // Without the label the height counts as 0 and the parts below move up accordingly.
    const int h = label ? GUI::Label::MeasureCaption(label, objectives) : 0;
    GUI::AutoChangeProperty(this, "objectives").SetString("caption", objectives).SetInt("height", h);

    // Playable is tested first, so a level that is in the playable set and also completed is
    // offered as a start, not as a replay.
    const char* stateKey = playable             ? "#uiStartMission"
                           : level->IsCompleted() ? "#uiStartReplyMission"
                                                  : "#uiNeedCompliteOtherMission";
    GUI::AutoChangeProperty(this, "panel_mission_state").SetInt("top", h + 60).SetLocalized("caption", stateKey);

    int listHeight = 0;
    bool hasList = false;
    if (!playable && !level->IsCompleted()) {
        const ControlsListWrap list = GetList(*this, "mission_pprereq_LIST", true);
        // Rows are counted apart from the parents so that skipped ones leave no gap: if the first
        // of three parents is completed, the other two take rows 0 and 1.
        int item = -1;
        for (int i = 0; i < level->parents.Size(); ++i) {
            const Campaigns::Level& parent = campaign->LevelAt(level->parents[i]);
            const std::string parentName(campaign->Text(parent.levelName));
            if (parent.IsCompleted() || IsLevelHiddenFromPrerequisites(parentName, std::string(campaign->Name())))
                continue;
            ++item;
            GUI::AutoChangeProperty(list, item).SetString("item_text", Localized("#" + parentName + "_name"));
        }
        list.SortItems(false);
        if (level->parents.Size() > 0) {
            listHeight = ControlInt(kWindowName, "mission_pprereq_LIST", "height");
            hasList = true;
        }
        GUI::AutoChangeProperty(this, "mission_pprereq_LIST").SetInt("top", h + 90);
    }
    // With objectives 40 high, the state line is at 100, the list at 130, and the panel is 145
    // high, or 225 with a list of 80.
    const int panelHeight = listHeight + h + 105;

    const int height = component->GetPropertyValue<int>("height");
    const int width = component->GetPropertyValue<int>("width");
    // The panel opens towards the middle of the map so that it has room. With a map 800 wide at
    // left 0, a marker at 600 and 40 wide, and a panel of 250, left is 600 - 250 + 20 = 370; a
    // marker at 200 gives 220. The vertical placement works the same way with the panel's height.
    int left = markerX;
    if (markerX > area.width / 2) left -= panelWidth;
    left += width / 2;
    int top = markerY;
    if (markerY > area.height / 2) top -= panelHeight;
    top += height / 2;
    const bool showList = hasList && !playable && !level->IsCompleted();
    const std::string nameKey = "#" + name + "_name";

    GUI::AutoChangeProperty(this, "PANEL_hint")
        .SetBool("visible", true)
        .SetBool("effect_enabled", true)
        .SetInt("left", left)
        .SetInt("top", top)
        .SetInt("height", panelHeight)
        .SetString("mission_name", HasLocalizationKey(nameKey) ? Localized(nameKey) : std::string())
        .SetString("mission_diff", hasDifficulty ? Localized(difficultyKey) : std::string())
        .SetBool("list_mission_vis", showList);
}

void StrategicMapWindow::HideMissionHint() {
    GUI::AutoChangeProperty(this, "PANEL_hint").SetBool("list_mission_vis", false).SetBool("visible", false);
}

void StrategicMapWindow::PrepareMission(const Campaigns::Level& level) {
    Campaigns::Campaign* campaign = CurrentCampaign();
    if (!campaign) return;
    // The map's folder comes from levelTrueFolder, while the level is identified by levelName; the
    // two are separate texts and must not be swapped. Campaign "c" with folder "f" gives
    // "/map/c/f".
    const std::string mapPath =
        format("/map/%1%/%2%", std::string(campaign->Name()), std::string(campaign->Text(level.levelTrueFolder))).str();
    Campaigns()->SetCurrentMission(level.levelName);
    // The location keeps both as repository names (lower case, forward slashes).
    m_selected = xScene::eLocation(mapPath, campaign->Text(level.levelName));
}

void StrategicMapWindow::StartMission(const LevelSet& set, const std::string& name) {
    Campaigns::Campaign* campaign = CurrentCampaign();
    if (!campaign) return;
    for (int i = 0; i < set.Size(); ++i) {
        if (campaign->Text(set[i]->levelName) != name) continue;
        // Must come before the event, because it fills the m_selected that the event carries. The
        // search ends at the first level of that name.
        PrepareMission(*set[i]);
        GameStates::evLoadSelectedMission.Send(std::make_unique<LocationEventData>(m_selected));
        return;
    }
}

void StrategicMapWindow::StartPlayableMission(const std::string& name) { StartMission(m_playable, name); }

void StrategicMapWindow::StartCompletedMission(const std::string& name) { StartMission(m_completed, name); }

int StrategicMapWindow::OnInput(const GUI::InputEvent& event) {
    if (guiMainPage::IsEditorShown() || BasicWindow::OnInput(event) == 2) return 2;
    if (!event.IsKey()) return 0;
    // Keys other than the menu key answer 0, so they are not reported as taken.
    return m_menuKey.Process(event) ? 2 : 0;
}

}  // namespace Game::Ui
