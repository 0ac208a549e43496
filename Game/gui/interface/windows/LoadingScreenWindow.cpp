/*
 * Drives the loading screen through one scene load. The detector hears that a load begins and
 * calls ShowForLoading, which subscribes to the load events, lays out the texts and draws a first
 * frame; progress events then redraw the window by hand. When loading ends, the screen either
 * closes through Finish or shows the start prompt, from which Start leads into the game. The load
 * mode derived from the file name decides between these ways, and the subscription to the
 * play-started event also marks that the prompt was reached.
 */
#include "Game/gui/interface/windows/LoadingScreenWindow.h"

#include <algorithm>
#include <cctype>

#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Input/InputEvent.h"
#include "GUI/SystemLevel/Messages/MessageSending.h"
#include "GUI/StdControls/Label.h"
#include "Game/Sound/MusicEntryPoints.h"
#include "Game/Sound/VoiceNotifier.h"
#include "Game/gui/GameGUIFrame.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/GamePauser.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Localization/EntityKeys.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogStream.h"
#include "engine/app/Application.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/io/CacheThread.h"
#include "engine/net/Multiplayer.h"
#include "engine/platform/Clock.h"
#include "engine/platform/WindowCalls.h"
#include "engine/render/Screen.h"
#include "engine/scene/IOProgress.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"
#include "engine/ui/Cursor.h"

namespace Localization {

void GenerateBriefingKey(const std::string& name, std::string& key) {
    AssertEx(!name.empty(), "name is empty");
    key = "#" + name + "_briefing";
}

}  // namespace Localization

namespace Game::Ui {

namespace {

constexpr const char* kBusyCursor = "busy";
constexpr uint32_t kRefreshMs = 60;

std::string Lower(std::string text) {
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The localized text of a key, or empty when the localizer has no such key.
std::string TextOf(const std::string& key) {
    if (!HasLocalizationKey(key)) return {};
    std::string text;
    Localize(key, text);
    return text;
}

class StartGameProcess : public GUI::Action {
public:
    StartGameProcess() : Action(true) { m_name = "StartGameProcess"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        if (LoadingScreenWindow* window = LoadingScreenWindow::Instance()) window->Start();
    }
};

}  // namespace

bool LoadingScreenWindow::IsSceneLoaded() {
    // A scene object may exist with an empty location; that does not count as loaded.
    return xScene::eScene::the && !xScene::eScene::the->Location().Empty();
}

void LoadingScreenWindow::RegisterActions() { GUI::ActionsManager::Instance().RegisterAction(new StartGameProcess); }

// Covers the whole set of load events. Start and Finish use it to drop all four, including the
// play-started one that only ShowStartPrompt adds.
void LoadingScreenWindow::Subscribe(bool on) {
    for (int id : {EV_LOAD_PROGRESS, EV_LOAD_FINISHED, EV_PLAY_STARTED, EV_CUT_SCENE_STARTS}) SetHandler(id, on);
}

// Resets the state of the previous load and shows the window. The play-started event is not
// subscribed here, so Enter cannot start the game before the prompt.
void LoadingScreenWindow::ShowForLoading() {
    m_lists.LoadLists();
    m_lists.SelectList();
    m_hasLastItem = false;
    m_lastItem.clear();
    m_status.clear();
    SetHandler(EV_LOAD_PROGRESS, true);
    SetHandler(EV_LOAD_FINISHED, true);
    SetHandler(EV_CUT_SCENE_STARTS, true);
    Open(2, 0);
    // LayoutTexts begins and ends a property batch of its own, so it runs before the next batch is
    // begun.
    LayoutTexts();
    xUi::xCursor::Lock(kBusyCursor);
    GUI::BeginChangePropertiesForWindow(kWindowName);
    GUI::ChangeProperty("percent", 0);
    GUI::ChangeProperty("state", "");
    GUI::ChangeProperty("start_visible", false);
    GUI::ChangeProperty("progress_visible", true);
    GUI::EndChangeProperties();
    // With zero here, the elapsed time in Progress is the tick count itself, so the call below
    // draws at once unless that count is under 60.
    m_lastRefresh = 0;
    Progress(nullptr);
}

// Derives the load mode and the mission's keys from the lower-cased file name. For example,
// "Maps/Foo.mi" gives LOAD_MISSION, the mission "foo" and the briefing key "#foo_briefing". Titles
// and description are emptied for the other modes.
void LoadingScreenWindow::LayoutTexts() {
    std::string file;
    // The file being loaded: a saved game's state file, else the mission.
    if (const xScene::eManager* manager = xScene::WorkingManager)
        file = Lower(manager->StateName().empty() ? manager->MissionName() : manager->StateName());
    // The first match wins and may stand anywhere in the path, so ".sav" beats ".mi". Without a
    // working manager the name is empty and the mode is LOAD_OTHER.
    m_loadMode = file.find(".sav") != std::string::npos ? LOAD_SAVE
                 : file.find(".mi") != std::string::npos ? LOAD_MISSION
                                                          : LOAD_OTHER;
    // Cuts the folders, then everything from the first dot on.
    std::string mission = file.substr(file.find_last_of('/') == std::string::npos ? 0 : file.find_last_of('/') + 1);
    mission = mission.substr(0, mission.find('.'));
    const ScreenList& list = ScreenListManager::Current();
    GUI::BeginChangePropertiesForWindow(kWindowName);
    std::string briefingText;
    if (m_loadMode == LOAD_MISSION && !mission.empty()) {
        std::string nameKey, briefingKey;
        Localization::GenerateEntityNameKey(mission, nameKey);
        Localization::GenerateBriefingKey(mission, briefingKey);
        briefingText = TextOf(briefingKey);
        GUI::ChangeProperty("briefing_title", TextOf(nameKey));
        GUI::ChangeProperty("mission_description", briefingText);
        Sound::VoiceNotifier::Instance().SetMessageKey(briefingKey, -1);
    } else {
        GUI::ChangeProperty("briefing_title", "");
        GUI::ChangeProperty("mission_description", "");
    }
    // A list with a background of its own replaces the two panels, so they show only without one.
    GUI::ChangeProperty("info_panel_vis", !list.background);
    GUI::ChangeProperty("panel_background_vis", !list.background);
    GUI::ChangeProperty("PANEL_img_legal_vis", list.showlegal);
    GUI::ChangeProperty("PANEL_main_calliber_fr_vis", list.showlogo);
    GUI::ChangeProperty("CONTENT_MSG_vis", false);
    GUI::ChangeProperty("CONTENT_text_capt", "");
    // Fit the description: wider until its text is lower than the screen allows.
    int width = 500;
    int height = 0;
    if (m_loadMode == LOAD_MISSION) {
        // A missing component, or one that is not a label, gives null; the height then stays 0 and
        // the text panel is hidden below.
        auto* label = dynamic_cast<GUI::Label*>(GUI::Application::Instance().FindComponent(kWindowName, "mission_description"));
        const int screenWidth = xRender::screen.Width();
        const int screenHeight = xRender::screen.Height();
        // On a 1024 by 768 screen the width starts at 500 and grows by 10 until the text is lower
        // than 468 or the width reaches 924. A screen 600 wide or less skips the loop, which
        // leaves the height at 0.
        while (label && screenWidth - 100 > 500) {
            height = GUI::Label::MeasureText(label, briefingText, width);
            if (height < screenHeight - 300) break;
            width += 10;
            if (width >= screenWidth - 100) break;
        }
    }
    GUI::ChangeProperty("PANEL_texts", "height", height);
    GUI::ChangeProperty("PANEL_texts", "width", width);
    GUI::ChangeProperty("PANEL_texts", "visible", m_loadMode == LOAD_MISSION && !briefingText.empty() && height > 0);
    GUI::EndChangeProperties();
}

// Redraws the window from inside the load. A call that comes too early returns before its item is
// looked at, so that item's text is not shown; a null item keeps the last status text and
// refreshes only the percentage.
void LoadingScreenWindow::Progress(const std::string* itemText) {
    const uint32_t now = xPlatform::GetTickCount();
    const uint32_t elapsedMs = now - m_lastRefresh;  // unsigned: a wrapped tick count still counts up
    if (elapsedMs < kRefreshMs) return;
    m_lastRefresh = now;
    if (itemText && (!m_hasLastItem || *itemText != m_lastItem)) Localize(*itemText, m_status);
    GUI::BeginChangePropertiesForWindow(kWindowName);
    // The cast cuts off the fraction: 0.999 shows as 99, and 100 appears only at a full 1.0.
    GUI::ChangeProperty("percent", static_cast<int>(xScene::io_progress.Fraction() * 100.0f));
    GUI::ChangeProperty("state", m_status);
    GUI::EndChangeProperties();
    ++m_refreshes;
    // Update, render and present are called here by hand, since the main loop does not run during
    // the load. The elapsed time goes in as seconds: 80 ms becomes 0.08.
    UpdateGUI(static_cast<float>(elapsedMs) * 0.001f);
    RenderGUI();
    if (xApp::eApplication::current) xApp::eApplication::current->RenderScreen();
}

void LoadingScreenWindow::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case EV_LOAD_PROGRESS: {
            auto* data = event.DataAs<xScene::eProgressEventData>();
            Progress(data ? &data->text : nullptr);
            // Runs for each progress event, even when Progress was too early to draw, so window
            // messages are still taken while the engine loads.
            xPlatform::PumpOneMessage();
            // Only a mission load sets a briefing voice key, and this keeps sound time moving
            // while the main loop stands still.
            if (m_loadMode == LOAD_MISSION) Sound::AdvanceSoundTime(eQuantImpl::delta);
            break;
        }
        case EV_LOAD_FINISHED:
            Progress(nullptr);
            // Nothing to wait for after other loads or under the editor, so the screen closes
            // without a prompt.
            if (m_loadMode == LOAD_OTHER || guiMainPage::IsEditorShown())
                Finish();
            else
                ShowStartPrompt();
            break;
        case EV_PLAY_STARTED:
            // Multiplayer closes the screen as soon as play starts. Single play pauses under this
            // window's pointer, and Start must end the pause with the same pointer.
            if (Game::Multiplayer::Initialized())
                Finish();
            else
                BeginPause(this);
            break;
        // A cut scene does not wait for the button: missions and saved games go on as if it had
        // been pressed, other loads just close the screen.
        case EV_CUT_SCENE_STARTS:
            if (m_loadMode != LOAD_OTHER)
                Start();
            else
                Finish();
            break;
        default:
            break;
    }
}

void LoadingScreenWindow::ShowStartPrompt() {
    GUI::BeginChangePropertiesForWindow(kWindowName);
    if (Game::Multiplayer::Initialized()) {
        GUI::ChangeProperty("percent", 100);
        GUI::ChangeProperty("state", TextOf("#uiWaiting"));
    } else {
        GUI::ChangeProperty("percent", 100);
        GUI::ChangeProperty("start_visible", true);
        GUI::ChangeProperty("progress_visible", false);
    }
    GUI::EndChangeProperties();
    // In multiplayer the busy cursor stays locked while waiting, until Finish unlocks it.
    if (!Game::Multiplayer::Initialized()) xUi::xCursor::Unlock();
    // From here on Enter is accepted too, because OnInput tests for this handler.
    SetHandler(EV_PLAY_STARTED, true);
}

// Leaves the loading screen for the game. All windows are closed before the main window opens,
// since the reverse order would close that one as well.
void LoadingScreenWindow::Start() {
    m_lists.UnloadPicture();
    EndPause(this);
    Subscribe(false);
    GUI::Application::Instance().CloseAllWindows();
    if (MainGameWindow* window = MainGameWindow::Existing()) window->OpenInGame();
    m_loadMode = LOAD_OTHER;
}

// Closes only this window, leaving the others as they are, and opens nothing in their place.
void LoadingScreenWindow::Finish() {
    Subscribe(false);
    m_hasLastItem = false;
    m_lastItem.clear();
    m_status.clear();
    xUi::xCursor::Unlock();
    Close();
}

void LoadingScreenWindow::OnClose() {
    GUI::LogicWindow::OnClose();
    Sound::PlayForState(8);
}

// A nonzero answer from the base window is passed on. Other than keyboard and gamepad keys, input
// is left to others; those keys are all taken, so they do not reach the game behind the screen.
int LoadingScreenWindow::OnInput(const GUI::InputEvent& event) {
    if (int guarded = BasicWindow::OnInput(event)) return guarded;
    if (event.kind != GUI::InputEvent::KEYBOARD && event.kind != GUI::InputEvent::GAMEPAD_KEY) return 0;
    // Enter works as the start button's hot key, once the button shows.
    if ((event.code & 0xFF) == 28 && (event.flags & GUI::InputEvent::RELEASE) && HasHandler(EV_PLAY_STARTED)) Start();
    return 2;
}

void LoadingScreenWindow::OnBeforeUpdate(float) {
    // Runs before the early return, so the lists advance even when the current one shows no tips.
    m_lists.Update();
    const ScreenList& list = ScreenListManager::Current();
    if (!list.showtips) return;
    GUI::BeginChangePropertiesForWindow(kWindowName);
    GUI::ChangeProperty("hint_text", list.currentTip);
    GUI::EndChangeProperties();
}

void LoadingScreenWindow::OnBeforeDraw(float) {
    // The sprites are made here; the drawing itself is the render back end's.
    const ScreenList& list = ScreenListManager::Current();
    if (list.background) m_lists.BackgroundSprite();
    // A negative index means that no picture is selected.
    if (list.currentPicture >= 0) m_lists.PictureSprite();
}

void LoadingScreenWindow::OnAfterDraw(float) {
    const ScreenList& list = ScreenListManager::Current();
    // Without a background the picture is also requested after the window's own drawing; with one,
    // only before it.
    if (!list.background && list.currentPicture >= 0) m_lists.PictureSprite();
}

// ---- eDefaultSceneIODetector -------------------------------------------------------------------

eDefaultSceneIODetector::eDefaultSceneIODetector() { SetHandler(EV_LOAD_BEGINS, true); }
// Undoes the subscription made by the constructor.
eDefaultSceneIODetector::~eDefaultSceneIODetector() { SetHandler(EV_LOAD_BEGINS, false); }

// Shows the screen first, then holds the load back until the file cache has filled or stopped.
// With no caching in progress it returns right after logging.
void eDefaultSceneIODetector::HandleEvent(const eEvent& event) {
    if (event.Id() != EV_LOAD_BEGINS) return;
    // The detector lives as long as the process, the interface only while the game runs: a load
    // after the run (or without an interface) has no screen to show.
    if (LoadingScreenWindow* window = LoadingScreenWindow::GetIfCreated()) window->ShowForLoading();
    int current = 0, total = 0;
    bool inProgress = false;
    xIo::CacheGetStatus(current, total, inProgress);
    StdLib::LogStream() << "Cache: currentCount=" << current << " totalCount=" << total
                        << " isCacheInProgress=" << inProgress << std::endl;
    if (!inProgress) return;
    StdLib::LogStream() << "Cache: Caching files..." << std::endl;
    // Raised only for the wait; both ways out of the loop pass the line that lowers it again.
    xIo::SetCacheThreadPriority(true);
    xScene::io_progress.Clear();
    xScene::io_progress.AddRange(total);
    // Files cached before the load count at once. With 30 of 100 done, 30 is added here, and a
    // later status of 45 adds the difference of 15 in the loop.
    xScene::io_progress.Increment("#uiLoadCaching", current);
    int reported = current;
    while (current < total) {
        if (current > reported) {
            xScene::io_progress.Increment("#uiLoadCaching", current - reported);
            reported = current;
        }
        xPlatform::Sleep(100);
        xIo::CacheGetStatus(current, total, inProgress);
        // The cache can stop before the total is reached; without this test the loop would then
        // never end.
        if (!inProgress) break;
    }
    // Empties the range used for caching, so that its counts do not mix with those of the scene
    // load that follows.
    xScene::io_progress.Clear();
    xIo::SetCacheThreadPriority(false);
    StdLib::LogStream() << "Cache: OK" << std::endl;
}

}  // namespace Game::Ui
