/*
 * Carries the perspective camera's state between the engine and a block of named values.
 * FromCamera takes a snapshot that Store writes; Load fills a structure that ApplyToCamera later
 * puts on the camera. Load and Store share the table FLOATS, so their keys cannot drift apart.
 */
#include "Game/CameraControl/CameraStructure.h"

#include "Game/CameraControl/CameraEvents.h"
#include "engine/core/Event.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/render/Camera.h"

namespace Game {

namespace {
struct NamedFloat {
    const char* key;
    float CameraStructure::*member;
};
// A new float needs just a row here to be read and written; FromCamera and ApplyToCamera name
// their fields one by one and have to be extended by hand.
constexpr NamedFloat FLOATS[] = {{"fov", &CameraStructure::fov},           {"max_height", &CameraStructure::maxHeight},
                                 {"min_height", &CameraStructure::minHeight}, {"distance", &CameraStructure::distance},
                                 {"view", &CameraStructure::view},          {"yaw", &CameraStructure::yaw}};
}  // namespace

// An empty text means the values are acceptable. Equal heights pass, as does a field of view of 0;
// a maximum of 10 with a minimum of 20 is refused.
string CameraStructure::Refusal() const {
    if (fov < 0.0f) return "a negative field of view";
    if (maxHeight < minHeight) return "a maximum height below the minimum";
    return {};
}

void CameraStructure::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        // Once the block is read, at its end: the pair of heights may come in either order.
        if (item.Last()) {
            if (const string why = Refusal(); !why.empty()) item.reader.Fail(why);
            return;
        }
        // Unknown names are passed over without being marked as consumed. A missing key is not
        // refused: its field keeps the value it had before.
        if (!item.Named()) return;
        if (item.Token() == "pos") {
            item.consumed = 1;
            position.x = item.reader.ReadCoordinate("pos");
            position.y = item.reader.ReadCoordinate("pos");
            position.z = item.reader.ReadCoordinate("pos");
            return;
        }
        for (const NamedFloat& field : FLOATS) {
            if (item.Token() != field.key) continue;
            item.consumed = 1;
            // Angles and lengths of a camera that stands in the world: no further than the world reaches.
            this->*field.member = item.reader.ReadFloatIn(field.key, -xIo::xSdl::eReader::WORLD_BOUND, xIo::xSdl::eReader::WORLD_BOUND);
            return;
        }
    });
}

void CameraStructure::Store(xIo::xSdl::eWriter& writer) const {
    writer["pos"] << position.x << position.y << position.z << xIo::xSdl::endl;
    for (const NamedFloat& field : FLOATS) writer[field.key] << this->*field.member << xIo::xSdl::endl;
}

CameraStructure CameraStructure::FromCamera() {
    const xRender::eCamera& camera = xRender::cameraPerspective;
    CameraStructure result;
    result.position = camera.Origin();
    result.fov = camera.FieldOfView();
    result.maxHeight = camera.MaxHeight();
    result.minHeight = camera.MinHeight();
    result.distance = camera.Distance();
    result.view = camera.ViewAngle();
    result.yaw = camera.YawAngle();
    return result;
}

void CameraStructure::ApplyToCamera() const {
    // A look-at without an entity ends any following, and it goes out before the loaded position
    // is set.
    eEvent(Camera::EV_LOOK_AT, new Camera::LookAtEventData(nullptr, false)).Send();
    xRender::eCamera& camera = xRender::cameraPerspective;
    // The camera's own updating is held off while position, heights, distance and view angle
    // change, so it does not work with a half-changed set. The yaw is set after updating is on
    // again; keep that order.
    camera.DisableUpdate(true);
    camera.Origin(position);
    // A field of view of 0 passes Refusal but is not applied: the camera keeps the one it has.
    if (fov > 0.0f) camera.SetFieldOfView(fov);
    camera.MaxHeight(maxHeight);
    camera.MinHeight(minHeight);
    camera.Distance(distance);
    camera.ViewAngle(view);
    camera.DisableUpdate(false);
    camera.YawAngle(yaw);
    eEvent(Camera::EV_SKIP_DEFAULT_VIEW).Send();
}

}  // namespace Game
