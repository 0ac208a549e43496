/*
 * Runs the list, the selection, the screenshot and the keys that the save and load windows have in
 * common. Show makes the window current, opens it and refreshes it; the refresh passes the active
 * profile's saves to the virtual FillGameSaveList. The selection is kept as a save name, not as a
 * pointer, and is looked up again in the manager for each use, so it survives changes to the
 * container. Choosing a row loads that save's picture into m_screenshot, which OnAfterDraw paints
 * over a control. Deleting takes two steps, a question and then the action that its OK button
 * names.
 */
#include "Game/gui/interface/windows/MissionSaveLoadBaseWindow.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Input/HotKey.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "Game/SaveLoad/SaveEntryPoints.h"
#include "Game/SaveLoad/SaveLoadManager.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Texture.h"
#include "Game/gui/guiHelpers/DrawTextureInControl.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/LoadingScreenWindow.h"
#include "Game/gui/interface/windows/utils/ListRowFillers.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/io/Name.h"
#include "engine/io/Repository.h"
#include "engine/render/Sprite.h"

namespace Game::Ui {

namespace {

// A static inside a function, reached by reference so that Show and the destructor can both assign
// it. It is null until the first Show.
MissionSaveLoadBaseWindow*& CurrentSaveLoadWindow() {
    static MissionSaveLoadBaseWindow* current = nullptr;
    return current;
}

GUI::InputEvent SaveLoadKey(uint32_t code, uint32_t flags = 0) {
    GUI::InputEvent key;
    key.code = code;
    key.flags = flags;
    key.kind = GUI::InputEvent::KEYBOARD;
    return key;
}

// Oldest first, to the millisecond; the day of the week is no part of the order.
bool SavedEarlier(const SaveLoad::SaveLoadInfo* a, const SaveLoad::SaveLoadInfo* b) {
    const xPlatform::SYSTEMTIME& x = a->time;
    const xPlatform::SYSTEMTIME& y = b->time;
    // std::tie compares field by field from the left, so a later field counts only when all before
    // it are equal: 31 December 2023 comes before 1 January 2024 because 2023 < 2024 decides at
    // once.
    return std::tie(x.wYear, x.wMonth, x.wDay, x.wHour, x.wMinute, x.wSecond, x.wMilliseconds) <
           std::tie(y.wYear, y.wMonth, y.wDay, y.wHour, y.wMinute, y.wSecond, y.wMilliseconds);
}

// The console mode of error lines.
constexpr int kSaveLoadConsoleError = 3;

// The sprite format of the save screenshots and mission pictures.
constexpr int kSaveSpriteFormat0 = 1;
constexpr int kSaveSpriteFormat1 = 321;
constexpr int kSaveSpriteFormat2 = 50;

}  // namespace

SaveLoad::SaveLoadManager* ActiveProfileSaves() { return SaveLoad::ActiveSaves(); }

xRender::xSprite::eSprite* CreateScreenshotSprite(const std::string& resource) {
    return xRender::xSprite::eSprite::Create(resource, kSaveSpriteFormat0, kSaveSpriteFormat1, kSaveSpriteFormat2);
}

void DrawSpriteInControl(xRender::xSprite::eSprite* sprite, const std::string& windowName, const std::string& control) {
    if (!sprite) return;
    GUI_ZOR_Texture texture(sprite->Name(), sprite->Width(), sprite->Height(), sprite);
    DrawTextureInControl(&texture, windowName, control, true);
}

// Enter and the window's letter press the same confirm button, and Delete and D the same delete
// button. The keys are given this window, so they must not outlive it; as members they do not.
MissionSaveLoadBaseWindow::MissionSaveLoadBaseWindow(const char* windowId, const char* listName, const char* pictureName,
                                                     const char* confirmButton, uint32_t confirmLetter)
    : BasicWindow(windowId),
      GamePauser(windowId),
      m_listName(listName ? listName : ""),
      m_pictureName(pictureName ? pictureName : ""),
      m_confirmKey(GUI::HotKey(SaveLoadKey(KEY_RETURN)), this, confirmButton ? confirmButton : ""),
      m_letterKey(GUI::HotKey(SaveLoadKey(confirmLetter)), this, confirmButton ? confirmButton : ""),
      m_cancelKey(GUI::HotKey(SaveLoadKey(KEY_ESCAPE)), this, "but_cancel"),
      m_deleteKey(GUI::HotKey(SaveLoadKey(KEY_DELETE)), this, "but_delete"),
      m_deleteLetterKey(GUI::HotKey(SaveLoadKey(KEY_D)), this, "but_delete") {}

MissionSaveLoadBaseWindow::~MissionSaveLoadBaseWindow() {
    ReleaseScreenshot();
    // A window that is gone is no current window (the interface may be brought up again).
    if (CurrentSaveLoadWindow() == this) CurrentSaveLoadWindow() = nullptr;
}

MissionSaveLoadBaseWindow* MissionSaveLoadBaseWindow::Current() { return CurrentSaveLoadWindow(); }

bool MissionSaveLoadBaseWindow::Show() {
    // Set before opening, so that row and delete actions raised while the list is filled already
    // reach this window.
    CurrentSaveLoadWindow() = this;
    const bool opened = Open(2, 0);
    // Must follow Open: OnSaveSelected ignores rows while the window is closed, so a row chosen
    // during the filling would be dropped.
    Refresh();
    return opened;
}

void MissionSaveLoadBaseWindow::OnOpen() { Pause(); }

void MissionSaveLoadBaseWindow::OnClose() { Resume(); }

void MissionSaveLoadBaseWindow::Refresh() {
    if (SaveLoad::SaveLoadManager* saves = ActiveProfileSaves()) FillGameSaveList(*saves);
}

bool MissionSaveLoadBaseWindow::IsCampaignSaves() const { return SaveLoad::RunningCampaign() != nullptr; }

int MissionSaveLoadBaseWindow::FillGameSaveList(const SaveLoad::SaveLoadManager& saves) {
    // Forgetting the name lets OnSaveSelected accept the same save again after a refill; otherwise
    // it would take it for the row already chosen and not load its picture.
    m_selectedSaveName.clear();
    const ControlsListWrap list = GetList(*this, m_listName, true);
    const bool campaign = IsCampaignSaves();
    // Holds pointers into the manager's own records, so the vector is good only within this call,
    // while the saves stay unchanged.
    std::vector<const SaveLoad::SaveLoadInfo*> sorted;
    sorted.reserve(saves.size());
    for (const SaveLoad::SaveLoadInfo& info : saves) sorted.push_back(&info);
    std::stable_sort(sorted.begin(), sorted.end(), SavedEarlier);

    int rows = 0;
    // Walks the ascending order backwards, so the newest save comes first. The row number grows
    // only for listed saves and leaves no gaps: with campaign save A, single save B and campaign
    // save C from oldest to newest, a campaign list gets C in row 0 and A in row 1, and the result
    // is 2.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        const SaveLoad::SaveLoadInfo& info = **it;
        if (info.isCampaign != campaign) continue;
        // Campaign saves need a second test: one whose campaign is not known is left out and not
        // counted.
        if (campaign && !info.IsKnownCampaign()) continue;
        FillMissionRow(list, rows, info.DisplayName(), info.name, info.name);
        ++rows;
    }
    list.DeselectAllItems(false);
    list.SortItems(true);
    // The newest save of either kind is selected when it is listed: a save of the other kind
    // leaves the list without a selection.
    if (!sorted.empty()) list.SelectItemByNameFunc(sorted.back()->name, false);
    m_listIsEmpty = rows == 0;
    SetChildActive("but_delete", rows > 0);
    return rows;
}

void MissionSaveLoadBaseWindow::OnSaveSelected(const std::string& name) {
    if (name == m_selectedSaveName || !IsOpened()) return;
    // The name is stored before the lookup and stays even if no save is found; FindSelectedSave
    // then answers null, and asking or deleting does nothing.
    m_selectedSaveName = name;
    SaveLoad::SaveLoadManager* saves = ActiveProfileSaves();
    if (!saves) return;
    const bool campaign = IsCampaignSaves();
    const auto found = saves->FindByName(name, campaign);
    if (found == saves->end()) return;
    ShowScreenshot(xIo::JoinName(saves->FolderOfKind(campaign), found->folder + "/sshot.dds"));
}

// The pointer leads into the manager's container, so use it at once and do not keep it across a
// change of the saves.
const SaveLoad::SaveLoadInfo* MissionSaveLoadBaseWindow::FindSelectedSave() const {
    SaveLoad::SaveLoadManager* saves = ActiveProfileSaves();
    if (!saves) return nullptr;
    const auto found = saves->FindByName(m_selectedSaveName, IsCampaignSaves());
    return found == saves->end() ? nullptr : &*found;
}

void MissionSaveLoadBaseWindow::ConfirmDeleteSelected() {
    const SaveLoad::SaveLoadInfo* save = FindSelectedSave();
    if (!save) return;
    const std::string text = "#uiDeleteConfirmPart2Save " + save->name + "||#uiDeleteConfirmPart1";
    // The message box only gets an action name. The deletion happens when that action runs, and it
    // looks up the selected save anew.
    GUI::ShowLocalizedSystemMessageWithActions(text.c_str(), "#uiSaveDelHeader", "OnLoadDlgDeleteSelectedGameAction", nullptr);
}

void MissionSaveLoadBaseWindow::DeleteSelectedSave() {
    const SaveLoad::SaveLoadInfo* save = FindSelectedSave();
    SaveLoad::SaveLoadManager* saves = ActiveProfileSaves();
    if (!save || !saves) return;
    // Delete works on the container that holds the record, so it gets a copy and not a reference
    // into what it is changing.
    const SaveLoad::SaveLoadInfo copy = *save;
    saves->Delete(copy);
    FillGameSaveList(*saves);
}

void MissionSaveLoadBaseWindow::ClearSelection() {
    GetList(*this, m_listName, false).DeselectAllItems(false);
    m_selectedSaveName.clear();
    SetChildActive("but_delete", false);
}

void MissionSaveLoadBaseWindow::ReleaseScreenshot() {
    if (m_screenshot) m_screenshot->Release();
    // Set to null so that a second call, as from the destructor after an earlier release, does not
    // release the sprite twice.
    m_screenshot = nullptr;
}

void MissionSaveLoadBaseWindow::ShowScreenshot(const std::string& file) {
    const std::string resource = xIo::xRepository::Name(file);
    // A file not yet known to the repository is mounted on demand; the second Exist below tells
    // whether that worked.
    if (!resource.empty() && !xIo::xRepository::Exist(resource)) xIo::xRepository::Mount(xIo::xRepository::File(resource), resource);
    if (resource.empty() || !xIo::xRepository::Exist(resource)) {
        xConsole::eWriter(kSaveLoadConsoleError) << "Image file does not exist: '" << file << "'." << xConsole::endl;
        return;
    }
    xRender::xSprite::eSprite* sprite = CreateScreenshotSprite(resource);
    if (!sprite) return;
    // The old picture is given up only once the new sprite exists, so a failure above leaves the
    // old one on display.
    ReleaseScreenshot();
    m_screenshot = sprite;
}

void MissionSaveLoadBaseWindow::OnAfterDraw(float) {
    if (!m_screenshot || !IsOpened() || !DrawsScreenshot()) return;
    // The picture is painted after the window itself, so it has to be held back here while the
    // loading screen is open.
    if (LoadingScreenWindow* loading = LoadingScreenWindow::Existing(); loading && loading->IsOpened()) return;
    DrawSpriteInControl(m_screenshot, GetName(), m_pictureName);
}

int MissionSaveLoadBaseWindow::OnInput(const GUI::InputEvent& event) {
    // The base class comes first, and a result of 2 from it ends the handling before any hot key
    // is tried.
    if (guiMainPage::IsEditorShown() || BasicWindow::OnInput(event) == 2) return 2;
    if (!event.IsKey()) return 0;
    // The first key that takes the event ends the search, so an event presses one button at most.
    for (ButtonHotKey* key : {&m_confirmKey, &m_letterKey, &m_cancelKey, &m_deleteKey, &m_deleteLetterKey})
        if (key->Process(event)) return 2;
    const ControlsListWrap list = GetList(*this, m_listName, false);
    // The arrows act on release, one row for each.
    if (GUI::HotKey(SaveLoadKey(KEY_UP, GUI::InputEvent::RELEASE)).MatchesWithModifiers(event)) {
        list.SelectPrevItem();
    } else if (GUI::HotKey(SaveLoadKey(KEY_DOWN, GUI::InputEvent::RELEASE)).MatchesWithModifiers(event)) {
        list.SelectNextItem();
    }
    // Every key event that gets this far answers 2, even if nothing matched it.
    return 2;
}

}  // namespace Game::Ui
