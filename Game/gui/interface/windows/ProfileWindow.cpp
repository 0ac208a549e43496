/*
 * Lets the player choose, create or delete a profile and then leaves for a new campaign or the
 * main menu. Registered GUI actions and keyboard shortcuts lead into the window's operations,
 * which work on slots owned by the profile manager. The window itself keeps just the selected
 * name, the proposed new name and where to go next. OpenProfiles sets these three and has to run
 * before the list is filled, because FillProfiles derives the selection, the active buttons and
 * the focus from them. Creating, applying and cancelling all end in FinishProfiles, which saves,
 * closes and sends the event that leads on.
 */
#include "Game/gui/interface/windows/ProfileWindow.h"

#include <vector>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/StdControls/SelectionType.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/Input/HotKey.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "Game/engine_control/Application.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/guiMainPage.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/Event.h"

namespace Game::Ui {

namespace {

constexpr uint32_t PROFILE_KEY_ESCAPE = 1;
constexpr uint32_t PROFILE_KEY_O = 24;
constexpr uint32_t PROFILE_KEY_RETURN = 28;
constexpr uint32_t PROFILE_KEY_UP = 200;
constexpr uint32_t PROFILE_KEY_DOWN = 208;
constexpr uint32_t PROFILE_KEY_INSERT = 210;
constexpr uint32_t PROFILE_KEY_DELETE = 211;

// May be null, so callers test the result before using it.
ProfileManager* ProfileList() { return Application::Instance().GetProfileManager(); }

// Builds the key pattern that a HotKey compares with incoming events; flags of 0 or RELEASE decide
// which kind of key event it describes.
GUI::InputEvent ProfileKey(uint32_t code, uint32_t flags) {
    GUI::InputEvent key;
    key.code = code;
    key.flags = flags;
    key.kind = GUI::InputEvent::KEYBOARD;
    return key;
}

// The window of the action that runs (one per process).
ProfileWindow* ProfilesWindow() { return ProfileWindow::Instance(); }

// The tag holds the profile name that FillProfiles wrote to the row. Without a component the
// result is empty, which OnProfileSelected takes as no selection.
std::string ProfileRowTag(GUI::BaseComponent* component) {
    return component ? component->GetPropertyValue<std::string>("tag") : std::string();
}

// Reacts only when the action's parameters describe a left button selection, then passes on the
// name from the row's tag.
class ProfilesWindow_SelectProfile : public GUI::Action {
public:
    ProfilesWindow_SelectProfile() : Action(true) { m_name = "ProfilesWindow_SelectProfile"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                       const GUI::InputEvent*) override {
        if (GUI::IsLMBSelection(GetParameters()) && ProfilesWindow()) ProfilesWindow()->OnProfileSelected(ProfileRowTag(component));
    }
};

// An action that runs one operation of the window.
template <void (ProfileWindow::*OPERATION)()>
class ProfileWindowCall : public GUI::Action {
public:
    // The name comes in as an argument because one template serves several actions, which the
    // manager has to tell apart.
    explicit ProfileWindowCall(const char* name) : Action(true) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        if (ProfilesWindow()) (ProfilesWindow()->*OPERATION)();
    }
};

}  // namespace

// The two delete actions are separate steps: ProfilesWindow_DeleteProfile only asks, and
// ProfilesWindow_OnDeleteProfile deletes. ConfirmDeleteProfile passes the second name to the
// message as a string, so both spellings must stay the same.
void ProfileWindow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new ProfilesWindow_SelectProfile);
    actions.RegisterAction(new ProfileWindowCall<&ProfileWindow::ConfirmDeleteProfile>("ProfilesWindow_DeleteProfile"));
    actions.RegisterAction(new ProfileWindowCall<&ProfileWindow::CreateProfile>("ProfilesWindow_CreateProfile"));
    actions.RegisterAction(new ProfileWindowCall<&ProfileWindow::DeleteSelectedProfile>("ProfilesWindow_OnDeleteProfile"));
    actions.RegisterAction(new ProfileWindowCall<&ProfileWindow::ApplyProfile>("ProfilesWindow_Apply"));
    actions.RegisterAction(new ProfileWindowCall<&ProfileWindow::FinishProfiles>("ProfilesWindow_Cancel"));
}

ProfileWindow::ProfileWindow()
    : BaseWindow(kWindowName),
      m_createKey(GUI::HotKey(ProfileKey(PROFILE_KEY_INSERT, 0)), this, "but_create"),
      m_deleteKey(GUI::HotKey(ProfileKey(PROFILE_KEY_DELETE, 0)), this, "but_delete"),
      m_cancelKey(GUI::HotKey(ProfileKey(PROFILE_KEY_ESCAPE, 0)), this, "but_cancel"),
      m_okKey(GUI::HotKey(ProfileKey(PROFILE_KEY_O, 0)), this, "but_ok") {}

// The window is opened first, since the later steps work on its controls. They run even if opening
// fails, and the result of Open is handed back unchanged.
bool ProfileWindow::OpenProfiles(int forNewCampaign) {
    m_forNewCampaign = forNewCampaign;
    const bool opened = Open(2, 0);
    ProfileManager* profiles = ProfileList();
    m_selectedProfileName = profiles ? profiles->ActiveProfileName() : std::string();
    // With no active profile the first one is activated, so the list starts with a selection
    // whenever there is a profile to select.
    if (m_selectedProfileName.empty() && profiles && profiles->ActivateFirstProfile())
        m_selectedProfileName = profiles->ActiveProfileName();
    m_newProfileName = ProfileManager::DefaultProfileName();
    SetChildActive("but_cancel", true);
    FillProfiles();
    return opened;
}

// Rebuilds the rows from the slots and brings buttons and focus in line with the selected name.
// Free slots are skipped, so row numbers differ from slot numbers: with only slots 0 and 2 taken,
// slot 2 goes to row 0 and slot 0 to row 1. Selection is off while the rows change.
void ProfileWindow::FillProfiles() {
    ProfileManager* profiles = ProfileList();
    const ControlsListWrap list(*this, kList, true);
    list.DisableSelection();
    int rows = 0;
    bool found = false;
    if (profiles) {
        for (int slot = ProfileManager::kSlots - 1; slot >= 0; --slot) {
            const std::string& name = profiles->Name(slot);
            if (name.empty()) continue;
            GUI::AutoChangeProperty(list, rows).SetString("item_text", name).SetString("tag", name);
            ++rows;
        }
        // The selected name may have left the slots, as after a deletion, so it is looked up again
        // before anything relies on it.
        for (int slot = 0; slot < ProfileManager::kSlots; ++slot)
            if (profiles->Name(slot) == m_selectedProfileName) found = true;
    }
    list.SetItemsCount(rows);
    list.SortItems(false);
    list.EnableSelection();
    // An empty selected name equals the name of a free slot, so with no profiles at all the search
    // would still report a hit. Requiring at least one row rules that out.
    found = found && rows > 0;
    if (found) list.SelectItemByNameFunc(m_selectedProfileName, false);
    // Puts the proposed name back into the edit field, replacing whatever was typed there before
    // the refill.
    SetChildText(kNameEdit, m_newProfileName);
    SetChildActive("but_ok", found);
    SetChildActive("but_delete", found);
    SetChildActive("but_cancel", found);
    // With nothing selected the focus goes to the name field, where ApplyProfile will treat the
    // typed text as a new profile.
    SetFocus(found ? "but_ok" : kNameEdit);
}

void ProfileWindow::SetFocus(const char* control) {
    if (GUI::VisualWindow* window = GetVisualWindow()) window->SetFocusedComponentByName(control);
}

// Moving the focus to the OK button matters for ApplyProfile, which would otherwise create a
// profile from the text in a focused name field.
void ProfileWindow::OnProfileSelected(const std::string& name) {
    m_selectedProfileName = name;
    SetChildActive("but_ok", !name.empty());
    SetChildActive("but_delete", !name.empty());
    SetFocus("but_ok");
}

// Deletes nothing itself. The profile name is placed between two localization keys, and the
// message runs the deleting action when confirmed.
void ProfileWindow::ConfirmDeleteProfile() {
    if (m_selectedProfileName.empty()) return;
    const std::string text = "#uiDeleteConfirmPart2Prof " + m_selectedProfileName + "||#uiDeleteConfirmPart1";
    GUI::ShowLocalizedSystemMessageWithActions(text.c_str(), "#uiProfDelHeader", "ProfilesWindow_OnDeleteProfile", nullptr);
}

// The selected name is kept on purpose of the refill: once no slot carries it, FillProfiles finds
// no match and switches off OK and delete until another row is chosen.
void ProfileWindow::DeleteSelectedProfile() {
    if (ProfileManager* profiles = ProfileList()) profiles->DeleteProfileByName(m_selectedProfileName);
    FillProfiles();
}

// The comparison is exact, so names differing in letter case count as different. Without a profile
// manager a non-empty name passes, which is why CreateProfile tests the manager again.
bool ProfileWindow::IsFreeName(const std::string& name) const {
    if (name.empty()) return false;
    ProfileManager* profiles = ProfileList();
    for (int slot = 0; profiles && slot < ProfileManager::kSlots; ++slot)
        if (profiles->Name(slot) == name) return false;
    return true;
}

// Checks the name first and the room second; each failure shows its message and leaves the window
// open. An empty name gets the same message as a taken one.
void ProfileWindow::CreateProfile() {
    const std::string name = GetChildText(kNameEdit);
    if (!IsFreeName(name)) {
        GUI::ShowLocalizedSystemMessage("#uiProfileExist", "#uiProfile", nullptr);
        return;
    }
    ProfileManager* profiles = ProfileList();
    int taken = 0;
    for (int slot = 0; profiles && slot < ProfileManager::kSlots; ++slot)
        if (!profiles->Name(slot).empty()) ++taken;
    if (!profiles || taken >= ProfileManager::kSlots) {
        GUI::ShowLocalizedSystemMessage("#uiProfileCap", "#uiProfile", nullptr);
        return;
    }
    // The profile has to be added before it can be made active by its name.
    profiles->AddProfile(name);
    m_selectedProfileName = name;
    profiles->SetActiveProfileByName(m_selectedProfileName);
    FinishProfiles();
}

// Confirms either a typed name or the selected row, depending on the focus. If the name field has
// the focus but its text is empty or already taken, the selected profile is used.
void ProfileWindow::ApplyProfile() {
    GUI::VisualWindow* window = GetVisualWindow();
    GUI::VisualComponent* focused = window ? window->GetFocusedComponent() : nullptr;
    if (focused && focused->GetName() == kNameEdit && IsFreeName(GetChildText(kNameEdit))) {
        CreateProfile();
        return;
    }
    if (ProfileManager* profiles = ProfileList()) profiles->SetActiveProfileByName(m_selectedProfileName);
    FinishProfiles();
}

// Also serves the cancel action, so changes such as deletions are saved then too. The event goes
// out after closing; a nonzero m_forNewCampaign leads to the campaign, zero to the main menu.
void ProfileWindow::FinishProfiles() {
    if (ProfileManager* profiles = ProfileList()) profiles->Save();
    Close();
    eEvent(m_forNewCampaign ? EV_CAMPAIGN_NEW : EV_BACK_TO_MAIN_MENU).Send();
}

// Returns 0 only for events that are not keys; every key that gets this far yields 2, even if no
// shortcut matched.
int ProfileWindow::OnInput(const GUI::InputEvent& event) {
    if (guiMainPage::IsEditorShown() || BasicWindow::OnInput(event) == 2) return 2;
    if (!event.IsKey()) return 0;
    // The first shortcut that accepts the key ends the search.
    for (ButtonHotKey* key : {&m_createKey, &m_deleteKey, &m_cancelKey, &m_okKey})
        if (key->Process(event)) return 2;

    const ControlsListWrap list(*this, kList, false);
    // The arrows are matched with the RELEASE flag, unlike the button shortcuts, which are built
    // with flags of 0.
    const GUI::HotKey up(ProfileKey(PROFILE_KEY_UP, GUI::InputEvent::RELEASE));
    const GUI::HotKey down(ProfileKey(PROFILE_KEY_DOWN, GUI::InputEvent::RELEASE));
    if (up.MatchesWithModifiers(event) || down.MatchesWithModifiers(event)) {
        if (up.MatchesWithModifiers(event)) {
            list.SelectPrevItem();
        } else {
            list.SelectNextItem();
        }
        // The list moved its own selection, so the name is read back and passed through
        // OnProfileSelected to keep the stored name and the buttons in step. An empty list changes
        // nothing.
        std::vector<std::string> names;
        list.GetSelectedItemNames(names, true);
        if (!names.empty()) OnProfileSelected(names.front());
        return 2;
    }
    // Return goes to whichever component has the focus and is not tied to one button. After a row
    // was chosen that is the OK button.
    GUI::HotKey enter(ProfileKey(PROFILE_KEY_RETURN, 0));
    if (enter.Matches(event)) {
        GUI::VisualWindow* window = GetVisualWindow();
        if (GUI::VisualComponent* focused = window ? window->GetFocusedComponent() : nullptr) enter.Process(focused, event);
    }
    return 2;
}

}  // namespace Game::Ui
