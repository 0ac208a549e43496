/*
 * Lists the single missions found on disk and passes the player's choice to the game states as
 * events. Refresh collects the missions into m_missions and fills the list; the row action reaches
 * SelectMission with the row's id, which shows the texts and picture and announces the location.
 * The start action sends an event without data, so it relies on the selection announced before it.
 * m_missionImage is shared by selection, which replaces it, OnAfterDraw, which draws it, and the
 * destructor, which releases it.
 */
#include "Game/gui/interface/windows/SelectSingleMissionWindow.h"

#include <algorithm>
#include <cctype>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/Input/HotKey.h"
#include "GUI/SystemLevel/Messages/MessageSending.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "Game/GameStates/LocationEventData.h"
#include "Game/Utility/StringEventData.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/MenuKeys.h"
#include "Game/gui/interface/windows/MissionSaveLoadBaseWindow.h"
#include "Game/gui/interface/windows/SingleMissionMenuWinow.h"
#include "Game/gui/interface/windows/utils/ListRowFillers.h"
#include "engine/core/Event.h"
#include "engine/io/Repository.h"
#include "engine/render/Sprite.h"

namespace Game::Ui {

namespace {

constexpr uint32_t kMissionChoiceKeyS = 31;

// The row's "tag" serves as the mission id. Without a row the id is empty, and since ids count
// from "1", SelectMission finds no mission and changes nothing.
void MissionChoiceSelectRow(GUI::BaseComponent* row) {
    if (SelectSingleMissionWindow* window = SelectSingleMissionWindow::Instance())
        window->SelectMission(row ? row->GetPropertyValue<std::string>("tag") : std::string());
}

void MissionChoiceStart(GUI::BaseComponent*) { eEvent(SelectSingleMissionWindow::EV_START_SELECTED_MISSION).Send(); }

void MissionChoiceBack(GUI::BaseComponent*) { eEvent(SelectSingleMissionWindow::EV_BACK, new StringEventData()).Send(); }

// The handler is a template argument, so one class serves all three actions without storing a
// callback. Of the three components an action receives, just the last is handed on.
template <void (*RUN)(GUI::BaseComponent*)>
class MissionChoiceAction : public GUI::Action {
public:
    explicit MissionChoiceAction(const char* name) : Action(true) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                       const GUI::InputEvent*) override {
        RUN(component);
    }
};

// Starts from the menu's standard key event and overwrites its flags, which lets OnInput ask for a
// key's release instead of its press.
GUI::InputEvent MissionChoiceKey(uint32_t code, uint32_t flags = 0) {
    GUI::InputEvent key = MenuKeys::Key(code);
    key.flags = flags;
    return key;
}

// The picture beside the mission file, as a resource name.
std::string MissionImageOf(const MissionInfo& mission) {
    const std::string resource = xIo::xRepository::Name(mission.path);
    // Either slash may end the folder part; the transform below unifies them later. For example
    // "Map\Foo\foo.mi" is cut to "Map\Foo" and becomes "map/foo/mission_image.dds", while a name
    // without a folder gives "/mission_image.dds".
    const size_t cut = resource.find_last_of("/\\");
    std::string picture = (cut == std::string::npos ? std::string() : resource.substr(0, cut)) + "/mission_image.dds";
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char above 127 can have.
    std::transform(picture.begin(), picture.end(), picture.begin(), [](unsigned char c) {
        return c == '\\' ? '/' : static_cast<char>(std::tolower(c));
    });
    return xIo::xRepository::Name(picture);
}

}  // namespace

void SelectSingleMissionWindow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new MissionChoiceAction<&MissionChoiceSelectRow>("SelectSingleGameAction"));
    actions.RegisterAction(new MissionChoiceAction<&MissionChoiceStart>("StartSingleGameAction"));
    actions.RegisterAction(new MissionChoiceAction<&MissionChoiceBack>("SelectSingleBackAction"));
}

SelectSingleMissionWindow::SelectSingleMissionWindow()
    : BaseWindow(kWindowName),
      m_startKey(GUI::HotKey(MenuKeys::Key(kMissionChoiceKeyS)), this, "but_start"),
      m_backspaceKey(GUI::HotKey(MenuKeys::Key(MenuKeys::KEY_BACKSPACE)), this, "but_back"),
      m_escapeKey(GUI::HotKey(MenuKeys::Key(MenuKeys::KEY_ESCAPE)), this, "but_back") {}

SelectSingleMissionWindow::~SelectSingleMissionWindow() { ReleaseMissionImage(); }

bool SelectSingleMissionWindow::OpenMissionChoice() {
    // The menu is looked up with Existing and closed just when it is open, before this window
    // opens.
    if (SingleMissionMenuWinow* menu = SingleMissionMenuWinow::Existing(); menu && menu->IsOpened()) menu->Close();
    return Open(2, 0);
}

void SelectSingleMissionWindow::CollectSingleMissions() {
    m_missions.clear();
    m_missions.reserve(32);
    CollectMissions(kMissionsFolder, m_missions);
}

void SelectSingleMissionWindow::Refresh() {
    CollectSingleMissions();
    const ControlsListWrap list = GetList(*this, kList, false);
    int row = 0;
    // Each row carries the mission's id, not its index, because sorting can put the rows in
    // another order than m_missions.
    for (const MissionInfo& mission : m_missions)
        FillMissionRow(list, row++, GetMissionDisplayName(mission), mission.LocationText(), mission.id);
    list.SetItemsCount(static_cast<int>(m_missions.size()));
    list.SortItems(true);
    list.ClearSelection();
    // With an empty list no selection can replace the texts left from an earlier visit, so they
    // are blanked here.
    if (m_missions.empty()) ShowMissionTexts(std::string(), std::string());
    GUI::AutoChangeProperty(this).SetBool("CONTENT_MSG_vis", false).SetString("CONTENT_text_capt", "");
}

void SelectSingleMissionWindow::ShowMissionTexts(const std::string& name, const std::string& description) {
    GUI::BeginChangePropertiesForWindow(kWindowName);
    GUI::ChangeProperty("select_mission_name", name);
    GUI::ChangeProperty("select_mission_description", description);
    GUI::EndChangeProperties();
}

// Setting the pointer to null makes a repeated call harmless, as when the destructor runs after a
// selection that loaded no picture.
void SelectSingleMissionWindow::ReleaseMissionImage() {
    if (m_missionImage) m_missionImage->Release();
    m_missionImage = nullptr;
}

void SelectSingleMissionWindow::SelectMission(const std::string& id) {
    const MissionInfo* mission = FindMissionById(m_missions, id);
    if (!mission) return;
    ShowMissionTexts(GetMissionDisplayName(*mission), GetMissionBriefing(*mission));
    // The old picture goes before the new file is looked for, so a mission without one leaves
    // m_missionImage null and not showing the previous mission's.
    ReleaseMissionImage();
    const std::string picture = MissionImageOf(*mission);
    if (!picture.empty() && xIo::xRepository::Exist(picture))
        m_missionImage = CreateScreenshotSprite(picture);
    eEvent(EV_SELECT_MISSION, new LocationEventData(xScene::eLocation(mission->LocationText()))).Send();
}

void SelectSingleMissionWindow::OnAfterDraw(float) {
    DrawSpriteInControl(m_missionImage, GetName(), "psmi_bg");
}

// Returns 2 for each key event that gets past the first two checks, whether or not it did
// something, and 0 for other events. The order matters: a hot key ends the call, while an arrow
// key still goes on to the Enter helper.
int SelectSingleMissionWindow::OnInput(const GUI::InputEvent& event) {
    if (guiMainPage::IsEditorShown() || BasicWindow::OnInput(event) == 2) return 2;
    if (!event.IsKey()) return 0;
    for (ButtonHotKey* key : {&m_startKey, &m_backspaceKey, &m_escapeKey})
        if (key->Process(event)) return 2;
    const ControlsListWrap list = GetList(*this, kList, false);
    // Matching the release moves the selection one row per keystroke, however long the key is
    // held.
    if (GUI::HotKey(MissionChoiceKey(MenuKeys::KEY_UP, GUI::InputEvent::RELEASE)).MatchesWithModifiers(event)) {
        list.SelectPrevItem();
    } else if (GUI::HotKey(MissionChoiceKey(MenuKeys::KEY_DOWN, GUI::InputEvent::RELEASE)).MatchesWithModifiers(event)) {
        list.SelectNextItem();
    }
    MenuKeys::WorkFocusedOnEnter(*this, event);
    return 2;
}

}  // namespace Game::Ui
