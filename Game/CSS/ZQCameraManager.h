#pragma once
// The level editor's camera tool (scene control "zq_camera_manager"): it keeps the camera
// trajectory being edited and its selected key frame (both set by its bar, eCameraManagerBar.h) and
// a marker entity on the ground. Switched on, the tool replaces its marker by a new one spawned
// from "[flag]" at (0, 0) on the land, seen by this peer alone, and glides the strategy camera
// there (7000283); switched off, and when the editor begins to save (13073), the marker goes. When
// the scene is saved (13074) while the tool is on, the marker is replaced as on activation.
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"
#include "engine/ui/PanelEditor.h"

namespace Game {
class TrajectoryNamed;
}

namespace xSceneControl {

class ZQCameraManager : public eCameraManager {
public:
    static constexpr const char* NAME = "zq_camera_manager";
    static constexpr const char* MARKER = "[flag]";

    ZQCameraManager();
    ~ZQCameraManager() override;

    void HandleEvent(const eEvent& event) override;
    void Activate(bool on) override;

    Game::TrajectoryNamed* Trajectory() const { return m_trajectory; }
    void SetTrajectory(Game::TrajectoryNamed* trajectory) { m_trajectory = trajectory; }
    int SelectedKeyFrame() const { return m_selectedKeyFrame; }
    void SetSelectedKeyFrame(int index) { m_selectedKeyFrame = index; }
    xEntity::eEntity* Marker() const { return m_marker.Get(); }

private:
    void DeleteMarker();
    void PlaceMarker();

    Game::TrajectoryNamed* m_trajectory = nullptr;
    int m_selectedKeyFrame = -1;
    eSoftLink<xEntity::eEntity> m_marker;
};

}  // namespace xSceneControl
