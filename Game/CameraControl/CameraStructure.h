#pragma once
// One camera key: where the perspective camera looks and how, as a level or a saved game keeps it
// in its block "camera" and as a cut scene keeps the player's view to give it back.
//
//     Game::CameraStructure view = Game::CameraStructure::FromCamera();
//     ...                       // the camera moves
//     view.ApplyToCamera();     // and comes back; the strategy control keeps it (7000287)
#include "engine/core/String.h"
#include "engine/geometry/Vec3.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game {

class CameraStructure {
public:
    static constexpr const char* BLOCK = "camera";

    virtual ~CameraStructure() = default;
    // Reads the blocks of the current block by name in any order; others are passed over. A
    // value that is not a finite number is refused (EFormat at it), and so is a camera that could
    // never stand so (Refusal, EFormat at the block's end).
    virtual void Load(xIo::xSdl::eReader& reader);
    // Why the camera could never stand so; empty when it could. The perspective camera takes no
    // field of view that is not positive, and its heights come from such keys alone: a negative
    // field of view or a maximum height below the minimum is never stored.
    string Refusal() const;
    // Writes the seven blocks in order: pos, fov, max_height, min_height, distance, view, yaw.
    virtual void Store(xIo::xSdl::eWriter& writer) const;

    // The perspective camera's state now.
    static CameraStructure FromCamera();
    // Puts this state on the perspective camera: the strategy control stops following first
    // (7000285 without an entity) and skips its next default view afterwards (7000287).
    void ApplyToCamera() const;

    Vec3 position;
    float fov = 0.0f;
    float maxHeight = 0.0f;
    float minHeight = 0.0f;
    float distance = 0.0f;
    float view = 0.0f;
    float yaw = 0.0f;
};

}  // namespace Game
