/*
 * Builds the camera bar's two lists and buttons and turns their notifications into work on
 * trajectories. Create makes the controls and must run before the lists are used; after that,
 * OnNotify routes each code to a helper. The chosen trajectory and key-frame index live in the
 * scene control behind Manager(), not in the bar: TakeSelection and TakeKeyFrame write them, while
 * Preview, StoreCamera and ScaleTimes read them back. A scene reload goes through Rebind, which
 * clears that state.
 */
#include "Game/CSS/eCameraManagerBar.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "Game/CSS/Trajectories.h"
#include "Game/Utility/JoinPathParts.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneEvents.h"
#include "engine/ui/Box.h"
#include "engine/ui/DDAEditor.h"
#include "engine/ui/InputBox.h"
#include "engine/ui/Widgets.h"

namespace xSceneControl {

namespace {

constexpr int MARGIN = 5;
constexpr int BUTTON_WIDTH = 80;
constexpr int BUTTON_HEIGHT = 20;
constexpr int PLAY_FLAGS = 0;
// ScaleTimes spells this text out again in its refusal message, so a new wording has to be entered
// in both places.
constexpr const char* SCALE_QUESTION = "Scale times of whole path";

// The bar owns the button through AddChild; the returned pointer is only borrowed. Each button
// starts disabled, and its caption also serves as its hint until a caller sets another.
xUi::eButton* AddButton(xUi::eDialog& bar, const char* id, const char* caption, int code, int x, int y) {
    auto* button = static_cast<xUi::eButton*>(bar.AddChild(std::make_unique<xUi::eButton>(id, code)));
    button->SetPlace(x, y, BUTTON_WIDTH, BUTTON_HEIGHT);
    button->Hint(caption);
    button->Enable(false);
    return button;
}

// The key frame a list path names (items are named by their index), or -1.
int KeyFrameIndex(const std::vector<std::string>& path, uint32_t flags) {
    // Key frames are top-level items, so a path of several parts or a folder names none.
    if (path.size() != 1 || (flags & xUi::eDDAEditor::FLAG_FOLDER)) return -1;
    int index = -1;
    const std::string& text = path.front();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    // The whole text must be a number from 0 up: "12" gives 12, while "3a" stops before its end,
    // "-2" is negative and an empty text does not parse, so these give -1.
    return error == std::errc() && end == text.data() + text.size() && index >= 0 ? index : -1;
}

}  // namespace

// Gives back the subscription that Create takes.
eCameraManagerBar::~eCameraManagerBar() { SetHandler(xScene::EV_SCENE_RELOADED, false); }

// Null when the bar has no child of that name or the child is no button, so callers test the
// result.
xUi::eButton* eCameraManagerBar::Button(const char* name) const { return dynamic_cast<xUi::eButton*>(GetDialog(name)); }

void eCameraManagerBar::Create() {
    ePanelEditorBar<ZQCameraManager>::Create();
    // Made again: the earlier controls go.
    while (!Children().empty()) RemoveChild(Children().back().get());
    const int width = Width() - 2 * MARGIN;
    // With the margin of 5 and lists 240 high, y runs 5 for the trajectories, 250 for the two
    // buttons, 300 for the text, 325 for the key frames and 570 for "kf_update".
    int y = MARGIN;
    m_trajectories = static_cast<xUi::eDDAEditor*>(AddChild(std::make_unique<xUi::eDDAEditor>("trajectories")));
    m_trajectories->SetPlace(MARGIN, y, width, LIST_HEIGHT);
    m_trajectories->Mode(5);
    m_trajectories->TreeSortMode(3);
    m_trajectories->MapNotify(xUi::eDDAEditor::NOTIFY_SELECT, NOTIFY_SELECT_TRAJECTORY);
    y += LIST_HEIGHT + MARGIN;
    AddButton(*this, "preview", "Preview", NOTIFY_PREVIEW, MARGIN, y);
    AddButton(*this, "timescale", "Timescale...", NOTIFY_TIMESCALE, MARGIN + BUTTON_WIDTH + 10, y);
    y += BUTTON_HEIGHT + 30;
    AddChild(std::make_unique<xUi::Text>("key frames text", "Key frames:"))->SetPlace(MARGIN, y, width, BUTTON_HEIGHT);
    y += BUTTON_HEIGHT + MARGIN;
    m_keyFrames = static_cast<xUi::eDDAEditor*>(AddChild(std::make_unique<xUi::eDDAEditor>("key frames")));
    m_keyFrames->SetPlace(MARGIN, y, width, LIST_HEIGHT);
    m_keyFrames->Mode(15);
    m_keyFrames->TreeSortMode(3);
    m_keyFrames->MapNotify(4356, NOTIFY_KEY_FRAME_ADDED);
    m_keyFrames->MapNotify(xUi::eDDAEditor::NOTIFY_SELECT, NOTIFY_SELECT_KEY_FRAME);
    // OnNotify has no case for 263, so this one ends up in the base class.
    m_keyFrames->MapNotify(4359, 263);
    y += LIST_HEIGHT + MARGIN;
    xUi::eButton* update = AddButton(*this, "kf_update", "Update", NOTIFY_STORE_CAMERA, MARGIN, y);
    update->Hint("Store camera to selected key frame");
    SetHandler(xScene::EV_SCENE_RELOADED, true);
    // Comes last because Rebind uses both lists through their pointers without a null check.
    Rebind();
}

// Null without a scene control as well as without a chosen trajectory, so one test covers both for
// the callers.
Game::TrajectoryNamed* eCameraManagerBar::Edited() const { return Manager() ? Manager()->Trajectory() : nullptr; }

void eCameraManagerBar::Rebind() {
    Game::Trajectories::StopTrajectory();
    m_trajectories->Setup(Game::GetTrajectories());
    m_keyFrames->Setup(nullptr);
    // The key-frames list shows nothing: no trajectory is edited until one is selected again.
    if (Manager()) {
        // From here Edited() returns null, which makes Preview, StoreCamera and ScaleTimes return
        // without doing anything.
        Manager()->SetTrajectory(nullptr);
        Manager()->SetSelectedKeyFrame(-1);
    }
}

void eCameraManagerBar::TakeSelection() {
    // Stays null for an empty selection, a folder or an absent data base; that null is then stored
    // and shown like any other choice, so the previous trajectory does not stay current.
    Game::TrajectoryNamed* trajectory = nullptr;
    const std::vector<std::string>& path = m_trajectories->Selected();
    const uint32_t flags = m_trajectories->SelectedFlags();
    const Game::Trajectories* trajectories = Game::GetTrajectories();
    if (trajectories && !path.empty() && !(flags & xUi::eDDAEditor::FLAG_FOLDER))
        trajectory = trajectories->Find(Utility::JoinPathParts(path, flags));
    if (Manager()) {
        Manager()->SetTrajectory(trajectory);
        // An index belongs to the trajectory it was picked in: number 4 of the previous one would
        // mean another key frame here, or none.
        Manager()->SetSelectedKeyFrame(-1);
    }
    m_keyFrames->Setup(trajectory);
}

void eCameraManagerBar::Preview() {
    Game::TrajectoryNamed* trajectory = Edited();
    if (!trajectory) return;
    // Stops whatever is playing before the test for key frames, so previewing an empty trajectory
    // still ends the earlier playback.
    Game::Trajectories::StopTrajectory();
    if (trajectory->Frames().empty()) return;
    m_keyFrames->ListLock(true);
    // Items are named by their index, so "0" is the first key frame, where the preview begins. The
    // list is locked just around this change and released before playing starts.
    m_keyFrames->Select({"0"});
    m_keyFrames->ListLock(false);
    Game::Trajectories::StartTrajectory(*trajectory, PLAY_FLAGS);
}

void eCameraManagerBar::TakeKeyFrame() {
    // An index of -1 is stored too: it clears the earlier choice and switches "kf_update" off.
    const int index = KeyFrameIndex(m_keyFrames->Selected(), m_keyFrames->SelectedFlags());
    if (Manager()) Manager()->SetSelectedKeyFrame(index);
    if (xUi::eButton* update = Button("kf_update")) update->Enable(index >= 0);
}

void eCameraManagerBar::StoreCamera() {
    Game::TrajectoryNamed* trajectory = Edited();
    const int index = Manager() ? Manager()->SelectedKeyFrame() : -1;
    // The stored index is checked against the present number of key frames: with 3 frames, 0 to 2
    // pass and 3 is refused. The sign is tested before the cast, which would turn -1 into a huge
    // size.
    if (!trajectory || index < 0 || static_cast<size_t>(index) >= trajectory->Frames().size()) return;
    trajectory->ItemChanged(static_cast<size_t>(index));
    m_keyFrames->Refresh();
}

void eCameraManagerBar::ScaleTimes(const std::string& answer) {
    Game::TrajectoryNamed* trajectory = Edited();
    if (!trajectory) return;
    float scale = 0.0f;
    const char* end = answer.data() + answer.size();
    // The answer must be a number from its first to its last character: "1.5" passes, "1,5" stops
    // at the comma, and a leading blank or plus sign is refused. "inf" and "nan" do parse, which
    // is why isfinite is tested as well.
    const auto [stop, error] = std::from_chars(answer.data(), end, scale);
    // A scale that is no number, or would make times negative, endless or all zero, is refused.
    if (error != std::errc() || stop != end || !std::isfinite(scale) || scale <= 0.0f) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Scale times of whole path: \"" << answer
                                                << "\" is no number above 0; the times stay" << xConsole::endl;
        return;
    }
    // Frame(i) returns null past the last key frame, which ends the loop. A scale of 1.5 turns the
    // times 0, 2 and 5 into 0, 3 and 7.5.
    for (size_t i = 0; xHelper::xCamera::eKeyFrame* frame = trajectory->Frame(i); ++i) frame->time *= scale;
    // Runs once all times are changed, so the trajectory is not built from a mix of old and new
    // times.
    trajectory->Build();
    m_keyFrames->Refresh();
}

void eCameraManagerBar::OnNotify(int code) {
    switch (code) {
        case NOTIFY_SELECT_TRAJECTORY:
            TakeSelection();
            for (const char* button : {"preview", "timescale"})
                if (xUi::eButton* b = Button(button)) b->Enable(true);
            break;
        case NOTIFY_PREVIEW:
            Preview();
            break;
        case NOTIFY_STOP:
            Game::Trajectories::StopTrajectory();
            break;
        case NOTIFY_SELECT_KEY_FRAME:
            TakeKeyFrame();
            break;
        case NOTIFY_KEY_FRAME_ADDED:
            // The test for key frames guards back(), which must not be called on an empty
            // container.
            if (Game::TrajectoryNamed* trajectory = Edited(); trajectory && !trajectory->Frames().empty())
                trajectory->Update(trajectory->Frames().back());
            break;
        case NOTIFY_STORE_CAMERA:
            StoreCamera();
            break;
        case NOTIFY_TIMESCALE:
            // The answer is not read here: it arrives later under its own code, and that case
            // finds the box by name among the bar's dialogs.
            xUi::InputBox(*this, SCALE_QUESTION, "1", NOTIFY_TIMESCALE_ANSWER);
            break;
        case NOTIFY_TIMESCALE_ANSWER:
            if (const auto* box = dynamic_cast<const xUi::eInputBox*>(GetDialog(xUi::eInputBox::NAME))) ScaleTimes(box->Answer());
            break;
        default:
            ePanelEditorBar<ZQCameraManager>::OnNotify(code);
            break;
    }
}

void eCameraManagerBar::OnVisible(bool visible) {
    ePanelEditorBar<ZQCameraManager>::OnVisible(visible);
    // The key-frames list is null until Create has run, and there is nothing to bring up to date
    // before that.
    if (!visible || !m_keyFrames) return;
    if (m_keyFrames->Object())
        m_keyFrames->Refresh();
    else
        TakeSelection();
    TakeSelection();
}

void eCameraManagerBar::HandleEvent(const eEvent& event) {
    if (event.Id() == xScene::EV_SCENE_RELOADED && m_trajectories) Rebind();
}

void RegisterCameraManager() {
    // Static, so the record still exists after this function returns, and a second call does not
    // build another.
    static eSceneControlInfo control(ZQCameraManager::NAME, []() -> eSceneControl* { return new ZQCameraManager; });
    RegisterSceneControl(control);
    // The record lists itself among the panel pages while it lives: made once.
    static const ePanelEditorInfo page("mission_editor", eCameraManagerBar::NAME, std::string("mission_editor/") + eCameraManagerBar::NAME,
                                       [] { return static_cast<xUi::eDialog*>(new eCameraManagerBar); }, 9.0f);
}

}  // namespace xSceneControl
