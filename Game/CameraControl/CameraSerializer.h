#pragma once
// The scene extender "camera_serializer": a level or a saved game keeps the camera in its block
// "camera", and the level's start puts the loaded camera back (Apply). A saved game keeps a glide
// under way in the block "glide" after it (none: the camera stood), and a loaded game glides on; a
// game saved before any camera control took the loaded glide (loaded from the main menu, its level
// not started yet) keeps the loaded one.
#include <memory>
#include <optional>

#include "Game/CameraControl/CameraGlide.h"
#include "Game/CameraControl/CameraStructure.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class CameraSerializer : public xScene::eExtender {
public:
    static constexpr const char* NAME = "camera_serializer";

    // The current scene's serializer, or null.
    static CameraSerializer* Get();

    void LoadFrom(xIo::xSdl::eReader& reader, int place) override;
    void StoreTo(xIo::xSdl::eWriter& writer, int place) override;
    int StorePlace() const override { return xScene::PLACE_MAP | xScene::PLACE_STATE; }
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    const eIR_Info& E_StaticInfo() const override;

    // Puts the loaded camera on the perspective camera, and its glide (or none) on the strategy
    // control; false when nothing was loaded.
    bool Apply() const;
    const CameraStructure* Loaded() const { return m_loaded.get(); }
    const std::optional<CameraGlide>& LoadedGlide() const { return m_glide; }

private:
    std::unique_ptr<CameraStructure> m_loaded;
    std::optional<CameraGlide> m_glide;
};

// The camera of a level that starts: the control "cam_type" names becomes current, then the
// loaded camera is put back, or else the strategy control looks at `target` from its default view.
void InitCamera(xEntity::eEntity* target);
// The control InitCamera made goes (the level closes).
void ReleaseCamera();

}  // namespace Game
