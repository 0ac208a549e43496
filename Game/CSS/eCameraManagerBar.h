#pragma once
// The level editor's camera bar ("mission_editor/camera", caption "camera"): the camera
// trajectories data base as a list, the selected trajectory's key frames as a second list, and
// buttons to preview a trajectory, stretch its timing and store the camera into a key frame. It
// serves the scene control "zq_camera_manager" (ZQCameraManager.h), which keeps the trajectory
// being edited and the selected key frame.
//
// Controls, top to bottom: the trajectories list (mode 5, 240 high; its selection reaches the bar
// as 260), the buttons "preview" ("Preview", 261) and "timescale" ("Timescale...", 267), both off
// until a trajectory is selected; the text "Key frames:"; the key-frames list (mode 15, 240 high;
// 4356, 4358 and 4359 reach the bar as 265, 264 and 263; its items are named by their index); the
// button "kf_update" ("Update", 266), off until a key frame is selected.
//
// Codes: 260 takes the trajectories list's selection (one item: the trajectory of that name) and
// switches "preview" and "timescale" on; 261 previews the trajectory from its first key frame
// (nothing without key frames); 262 stops playing; 264 takes the selected key frame and switches
// "kf_update" on exactly while there is one; 265 (a key frame was added) updates the trajectory
// from its last key frame; 266 stores the camera into the selected key frame; 267 asks "Scale times
// of whole path" ("1"), whose answer comes back as 268: every key frame's time is multiplied by it.
// A scale that is no finite number above 0 is refused on the console and the times stay.
// 13062 (also at creation) stops playing and binds the trajectories list to the data base anew,
// the key-frames list to nothing.
#include "Game/CSS/ZQCameraManager.h"
#include "engine/ui/PanelEditor.h"

namespace xUi {
class eButton;
class eDDAEditor;
}  // namespace xUi

namespace xSceneControl {

class eCameraManagerBar : public ePanelEditorBar<ZQCameraManager> {
public:
    static constexpr const char* NAME = "camera";
    static constexpr int NOTIFY_SELECT_TRAJECTORY = 260;
    static constexpr int NOTIFY_PREVIEW = 261;
    static constexpr int NOTIFY_STOP = 262;
    static constexpr int NOTIFY_SELECT_KEY_FRAME = 264;
    static constexpr int NOTIFY_KEY_FRAME_ADDED = 265;
    static constexpr int NOTIFY_STORE_CAMERA = 266;
    static constexpr int NOTIFY_TIMESCALE = 267;
    static constexpr int NOTIFY_TIMESCALE_ANSWER = 268;
    static constexpr int LIST_HEIGHT = 240;

    explicit eCameraManagerBar(std::string name = NAME) : ePanelEditorBar<ZQCameraManager>(std::move(name)) {}
    ~eCameraManagerBar() override;

    const char* ControlName() const override { return ZQCameraManager::NAME; }
    void Create() override;
    void OnVisible(bool visible) override;
    void OnNotify(int code) override;
    void HandleEvent(const eEvent& event) override;

    xUi::eDDAEditor* TrajectoriesList() const { return m_trajectories; }
    xUi::eDDAEditor* KeyFramesList() const { return m_keyFrames; }
    xUi::eButton* Button(const char* name) const;

private:
    void Rebind();
    void TakeSelection();
    void Preview();
    void TakeKeyFrame();
    void StoreCamera();
    void ScaleTimes(const std::string& answer);
    Game::TrajectoryNamed* Edited() const;

    xUi::eDDAEditor* m_trajectories = nullptr;
    xUi::eDDAEditor* m_keyFrames = nullptr;
};

// The scene control "zq_camera_manager" and the bar's page {"mission_editor", "camera",
// "mission_editor/camera", order 9.0}.
void RegisterCameraManager();

}  // namespace xSceneControl
