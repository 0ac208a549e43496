/*
 * Saves the running game under the name in the edit box. Filling the list also has the current
 * game rendered to a temporary picture, clears the selection and proposes a name, so the window
 * starts out ready for a new save. Choosing a row copies its name into the edit box, which turns
 * the next save into a replacement. SaveWithCheck looks for that name and either saves at once or
 * asks first, with the OK action leading to SaveNow. OnAfterUpdate keeps the buttons in step with
 * the name, the focus and the list.
 */
#include "Game/gui/interface/windows/MissionSaveWindow.h"

#include <memory>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/StdControls/TextSplitting.h"
#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/Messages/MessageSending.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "Game/Utility/StringEventData.h"
#include "Game/SaveLoad/SaveLoadManager.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/interface/windows/IngameMenuWindow.h"
#include "Game/gui/interface/windows/utils/lordHelpers.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/io/Name.h"
#include "engine/io/Repository.h"
#include "engine/platform/LocalTime.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scene.h"

namespace Game::Ui {

namespace {

template <void (MissionSaveWindow::*OPERATION)()>
class SaveWindowCall : public GUI::Action {
public:
    explicit SaveWindowCall(const char* name) : Action(true) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        // OPERATION is a pointer to a member function, so a virtual one such as ClearSelection is
        // still dispatched on the actual window.
        if (MissionSaveWindow* window = MissionSaveWindow::Instance()) (window->*OPERATION)();
    }
};

}  // namespace

void MissionSaveWindow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new SaveWindowCall<&MissionSaveWindow::SaveWithCheck>("SaveDlgSaveGameAction"));
    actions.RegisterAction(new SaveWindowCall<&MissionSaveWindow::ClearSelection>("SaveDlgEditOnSetFocus"));
    actions.RegisterAction(new SaveWindowCall<&MissionSaveWindow::SaveNow>("OnSaveDlgSaveGameAction"));
}

MissionSaveWindow::MissionSaveWindow() : MissionSaveLoadBase(kWindowName, "list_save", "pss_bg", "but_save", KEY_S) {}

std::string MissionSaveWindow::NewSaveName() const { return GetChildText(kNameEdit); }

void MissionSaveWindow::SetNewSaveName(const std::string& name) {
    BeginChangeProperties();
    // ChangeProperty is given a control but no window, so it is called between this window's Begin
    // and End calls.
    GUI::ChangeProperty(kNameEdit, name);
    EndChangeProperties();
}

std::string MissionSaveWindow::TemporaryScreenshot() {
    SaveLoad::SaveLoadManager* saves = ActiveProfileSaves();
    return saves ? xIo::JoinName(saves->ProfileFolder(), "tmp_sshot.dds") : std::string();
}

std::string MissionSaveWindow::ProposedSaveName() {
    xPlatform::SYSTEMTIME now;
    xPlatform::GetLocalTime(now);
    std::string level;
    if (xScene::eScene::the) {
        level = xScene::eScene::the->LevelName();
        const std::string key = "#" + level + "_name";
        // Localize overwrites the level only if the key exists; otherwise the plain level name
        // stays. Without a scene the level part is empty.
        if (HasLocalizationKey(key)) Localize(key, level);
    }
    // For a level shown as "Forest" on 3 July at 14:30 this gives "Forest (7/3 14:30)".
    std::string name = format("%1% (%2%/%3% %4%:%5%)", level, int(now.wMonth), int(now.wDay), int(now.wHour), int(now.wMinute)).str();
    // A localized level name may carry text tags, which do not belong in a save name.
    GUI::StripTags(name);
    return name;
}

int MissionSaveWindow::FillGameSaveList(const SaveLoad::SaveLoadManager& saves) {
    BeginChangeProperties();
    GUI::ChangeProperty("game_info", std::string());
    GUI::ChangeProperty("select_save_name", std::string());
    GUI::ChangeProperty(kNameEdit, std::string());
    EndChangeProperties();
    ReleaseScreenshot();
    // Comes before the clearing below, because the base class selects the newest save, while this
    // window should start without a selection.
    const int rows = MissionSaveLoadBaseWindow::FillGameSaveList(saves);
    if (ActiveProfileSaves()) {
        // The save code renders the game into the temporary file; the cached picture of an earlier
        // one must not be shown for it.
        const std::string resource = xIo::xRepository::Name(TemporaryScreenshot());
        xRender::xBitmap::RemoveBitmapFromCache(resource);
        // Must be sent before ClearSelection, which shows the temporary file. The file name is the
        // same each time, hence the removal from the cache just above.
        eEvent(SaveLoad::SaveLoadManager::EV_RENDER_SCREENSHOT, new StringEventData(xIo::xRepository::File(resource))).Send();
    }
    ClearSelection();
    // Last, because choosing a row during the filling writes that save's name into the edit box.
    SetNewSaveName(ProposedSaveName());
    return rows;
}

void MissionSaveWindow::OnSaveSelected(const std::string& name) {
    MissionSaveLoadBaseWindow::OnSaveSelected(name);
    // Runs even when the base class ignores the choice, so clicking the chosen row again restores
    // its name after the user has edited it.
    SetNewSaveName(name);
}

void MissionSaveWindow::ClearSelection() {
    MissionSaveLoadBaseWindow::ClearSelection();
    // With no save chosen the picture is that of the running game; without a profile there is no
    // such file and the picture is left as it is.
    const std::string file = TemporaryScreenshot();
    if (!file.empty()) ShowScreenshot(file);
}

void MissionSaveWindow::SaveWithCheck() {
    const std::string name = NewSaveName();
    SaveLoad::SaveLoadManager* saves = ActiveProfileSaves();
    if (name.empty() || !saves) return;
    // Only saves of the listed kind count: a single-mission save and a campaign save may share a
    // name without a question.
    if (saves->FindByName(name, IsCampaignSaves()) == saves->end()) {
        SaveNow();
        return;
    }
    const std::string text = "#uiRenConfirmPart2Save " + name + "||#uiRenConfirmPart1Save";
    GUI::ShowLocalizedSystemMessageWithActions(text.c_str(), "#uiSaveRenHeader", "OnSaveDlgSaveGameAction", nullptr);
}

void MissionSaveWindow::SaveNow() {
    // Read into a local first, since FillGameSaveList below empties the edit box and proposes
    // another name. After a question this is a fresh read of the box, not the text that was asked
    // about.
    const std::string name = NewSaveName();
    if (name.empty()) return;
    Close();
    if (IngameMenuWindow* menu = IngameMenuWindow::Existing(); menu && menu->IsOpened()) menu->Close();
    // The lords go with a campaign save; a save the finished mission refuses stores none.
    if (IsCampaignSaves() && !SaveLoad::MissionOver()) StoreKingdomLords();
    if (SaveLoad::SaveLoadManager* saves = ActiveProfileSaves()) {
        // The lords are stored before this call so that the save can include them; the list is
        // filled after it so that the new save is found.
        saves->Save(name, SaveLoad::SAVE_METHOD_NAMED);
        FillGameSaveList(*saves);
    }
}

void MissionSaveWindow::OnAfterUpdate(float) {
    // With another window on top, such as the question about replacing, the buttons keep their
    // last state.
    if (!IsTopWindow()) return;
    const std::string name = NewSaveName();
    GUI::VisualWindow* visual = GetVisualWindow();
    GUI::VisualComponent* focused = visual ? visual->GetFocusedComponent() : nullptr;
    const bool editing = focused && focused->GetName() == kNameEdit;
    const bool selected = GetList(*this, m_listName, false).HasSelectedItems();
    BeginChangeProperties();
    GUI::ChangeProperty("but_save", "active", !name.empty());
    // Delete and D are hot keys of this button but also typing keys, so the button is inactive
    // while the edit box has the focus. With a name present and a row selected it becomes active
    // once the focus leaves the box.
    GUI::ChangeProperty("but_delete", "active", !editing && !name.empty() && selected);
    EndChangeProperties();
}

}  // namespace Game::Ui
