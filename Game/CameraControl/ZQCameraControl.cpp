/*
 * Steers the strategy camera from two sides. HandleEvent takes the subscribed events: the frame
 * tick advances a glide and applies game-pad zoom and turning, while others start glides, follow
 * entities or reset the view. Update polls edge, keyboard and mouse, then corrects tilt and height
 * for the result. m_distance and m_viewAngle remember the last accepted view, which lets
 * TiltLimits tell a zoom from a tilt. A glide has priority: while it runs, Update ends any
 * following and handles no scrolling.
 */
#include "Game/CameraControl/ZQCameraControl.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <cmath>
#include <numbers>

#include "Game/Buildings/DoorPoint.h"
#include "Game/CameraControl/CameraEvents.h"
#include "Game/CameraControl/CameraTunables.h"
#include "Game/CameraControl/CutScenePlaying.h"
#include "Game/Utility/FrameTickEventData.h"
#include "Game/gui/GameWorkspace.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/FindMouseDevice.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/SetRegistry.h"
#include "engine/core/SetValue.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Bone.h"
#include "engine/entity/EntityEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Land.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"
#include "Game/Utility/ConsoleVisible.h"
#include "engine/ui/Desktop.h"
#include "engine/ui/Hid.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputEvents.h"
#include "engine/ui/SceneControl.h"

namespace Game {

namespace {

constexpr float EPS = 0.00001f;
constexpr float DEG = std::numbers::pi_v<float> / 180.0f;
constexpr const char* SOURCE = "CameraControl\\ZQCameraControl";
// The constructor and destructor both walk this list, so a new case in HandleEvent needs its id
// here to be subscribed and released.
constexpr int SUBSCRIBED[] = {Camera::EV_FRAME_TICK,     Camera::EV_RESET_VIEW,       7000096,
                              Camera::EV_LEVEL_STARTED,  xScene::EV_SCENE_STARTED,    xEntity::EVENT_ENTITY_REMOVED,
                              Camera::EV_GLIDE_TO,       Camera::EV_LOOK_AT,          Camera::EV_EDGE_SCROLL,
                              Camera::EV_MAIN_WINDOW,    Camera::EV_MOUSE_LEFT_WINDOW, Camera::EV_STOP_FOLLOW,
                              Camera::EV_SKIP_DEFAULT_VIEW, Camera::EV_ENTITY_GONE,   Camera::EV_GAMEPAD};

// "%p" of the address.
std::string AddressText(const void* address) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", address);
    return text;
}

void Warn(const char* text) { xDebug::Warning(0, SOURCE, 0, text); }

// Limits in radians: min and max name the end of the distance range, A the lower and B the upper
// tilt there.
struct TiltRange {
    float minA, minB, maxA, maxB;
};
TiltRange Tilts() {
    return {Camera::ViewAngleMinA() * DEG, Camera::ViewAngleMinB() * DEG, Camera::ViewAngleMaxA() * DEG,
            Camera::ViewAngleMaxB() * DEG};
}
// Looked up by name at each call; the second argument serves when the variable gives no value.
float DistanceMin() { return xSet::ValueOr<float>("cam_distanceMin", 10.0f); }
float DistanceMax() { return xSet::ValueOr<float>("cam_distanceMax", 60.0f); }

}  // namespace

ZQCameraControl::ZQCameraControl() {
    for (int id : SUBSCRIBED) SetHandler(id, true);
    // Creating a control already moves the shared perspective camera, because Reset applies the
    // default view.
    Reset();
    xConsole::eWriter(xConsole::MODE_INFO) << "ZQCameraControl has been created" << xConsole::endl;
}

ZQCameraControl::~ZQCameraControl() {
    for (int id : SUBSCRIBED) SetHandler(id, false);
}

void ZQCameraControl::StopFollowing() {
    Follow(nullptr);
    Integrator().Clear();
}

void ZQCameraControl::ResetEdgeScrolling() {
    m_edgeDirection = Vec2::ZERO;
    m_edgeSpeed = 0.0f;
    m_edgeTimer = 0.0f;
    m_edgeActive = false;
}

void ZQCameraControl::Reset() {
    if (auto* scroll = dynamic_cast<xSet::eBool*>(xSet::Search("r_allowMouseScroll", xSet::eType::Bool))) scroll->Set(false);
    ResetEdgeScrolling();
    m_keybSpeed = 0.0f;
    m_keybTimer = 0.0f;
    // Taking over the current state keeps TiltLimits from treating it as freshly switched on and
    // resetting the view once more.
    m_clipMotionSeen = ClipMotion();
    SetDefaultCameraPosition(nullptr);
}

// With tilt limits of 5 and 85 degrees and distances of 10 to 60, the tilt becomes 5 + 0.8 * 80 =
// 69 degrees and the distance 10 + 0.8 * 50 = 50. m_alpha of 0.5 means the middle between the A
// and B limits.
void ZQCameraControl::ViewReset() {
    m_alpha = 0.5f;
    const TiltRange t = Tilts();
    const float low = t.minA + 0.5f * (t.minB - t.minA);
    const float high = t.maxA + 0.5f * (t.maxB - t.maxA);
    m_viewAngle = low + 0.8f * (high - low);
    m_distance = DistanceMin() + 0.8f * (DistanceMax() - DistanceMin());
    xRender::cameraPerspective.Distance(m_distance);
    xRender::cameraPerspective.ViewAngle(m_viewAngle);
}

// Compares the arguments with the last accepted view. If only the tilt changed, it is clamped and
// its place between the limits is kept in m_alpha; if only the distance changed, the tilt is
// worked out again from m_alpha. Without clip motion the angle passes through unchanged.
float ZQCameraControl::TiltLimits(float angle, float distance) {
    xRender::eCamera& camera = xRender::cameraPerspective;
    if (!ClipMotion()) {
        m_clipMotionSeen = false;
        return angle;
    }
    // First call after clip motion came on: the view is reset, or a pending skip is used up
    // instead. The camera's own angle is returned because ViewReset may just have changed it.
    if (!m_clipMotionSeen) {
        m_clipMotionSeen = true;
        if (m_skipNextDefault)
            m_skipNextDefault = false;
        else
            ViewReset();
        return camera.ViewAngle();
    }
    if (std::fabs(distance - m_distance) <= EPS && std::fabs(angle - m_viewAngle) <= EPS) return angle;
    const float d0 = DistanceMin();
    const float d1 = DistanceMax();
    // Place within the distance range: 35 between 10 and 60 gives 0.5. An empty range gives 0
    // rather than a division by zero.
    float s = d1 != d0 ? (distance - d0) / (d1 - d0) : 0.0f;
    // A distance outside the range is replaced by the 80 % point: 70 gives s = 1.2 and becomes 50.
    // As m_distance is set too, the code below sees no zoom and only clamps the tilt.
    if (s < 0.0f || s > 1.0f) {
        Warn("zq camera: lerp coeff s is bad");
        distance = d0 + 0.8f * (d1 - d0);
        m_distance = distance;
        camera.DisableUpdate(true);
        camera.Distance(distance);
        camera.DisableUpdate(false);
        s = 0.8f;
    }
    const TiltRange t = Tilts();
    float viewA = t.minA + s * (t.maxA - t.minA);
    float viewB = t.minB + s * (t.maxB - t.minB);
    if (viewA > viewB) {
        Warn("zq camera: viewA > viewB");
        viewA = viewB;
    }
    // These bounds are in radians, about 2.9 and 85.9 degrees, and narrow the interpolated limits
    // further.
    const float engineMin = xSet::ValueOr<float>("cam_viewAngleMin", 0.05f);
    const float engineMax = xSet::ValueOr<float>("cam_viewAngleMax", 1.5f);
    if (viewA < engineMin) {
        Warn("zq camera: viewA < viewMin");
        viewA = engineMin;
    }
    if (viewB > engineMax) {
        Warn("zq camera: viewB > viewMax");
        viewB = engineMax;
    }
    // Coinciding limits leave the tilt no freedom, so it depends on the distance alone. Leaving
    // here also keeps the division by viewB - viewA below away from zero.
    if (std::fabs(viewA - viewB) <= EPS) {
        m_alpha = 0.0f;
        m_distance = distance;
        m_viewAngle = viewA;
        return viewA;
    }
    if (std::fabs(distance - m_distance) <= EPS) {
        angle = std::clamp(angle, viewA, viewB);
        // With limits of 30 and 50 degrees, a tilt of 45 stores 0.75.
        m_alpha = (angle - viewA) / (viewB - viewA);
        if (m_alpha < 0.0f || m_alpha > 1.0f) {
            Warn("zq camera: lerp coeff alpha is bad");
            m_alpha = m_alpha < 0.0f ? 0.0f : 1.0f;
        }
        m_viewAngle = angle;
        return angle;
    }
    if (std::fabs(angle - m_viewAngle) <= EPS) {
        distance = std::clamp(distance, d0, d1);
        m_distance = distance;
        // The stored share is applied to the new limits: 0.75 between 40 and 60 degrees gives 55,
        // so zooming keeps the player's relative tilt.
        angle = viewA + m_alpha * (viewB - viewA);
    }
    m_distance = distance;
    m_viewAngle = angle;
    return angle;
}

void ZQCameraControl::SetDefaultCameraPosition(xEntity::eEntity* target) {
    xRender::eCamera& camera = xRender::cameraPerspective;
    // The request counts once. Position, distance and following stay as the restored camera left
    // them, and the next call sets the default view again.
    if (m_skipNextDefault) {
        m_skipNextDefault = false;
        camera.DisableUpdate(false);
        camera.ViewAngle(camera.ViewAngle() + 0.008726646f);
        return;
    }
    xConsole::eWriter(xConsole::MODE_INFO) << "ZQCameraControl: SetDefaultCameraPosition, target="
                                           << AddressText(target) << xConsole::endl;
    // Following, distance, tilt and position change while camera updates are disabled; they are
    // enabled again before the small rotation.
    camera.DisableUpdate(true);
    StopFollowing();
    ViewReset();
    if (target) LookFromDoor(*target);
    camera.DisableUpdate(false);
    Rotate(0.001f, 0.001f);
}

void ZQCameraControl::LookFromDoor(const xEntity::eEntity& target) {
    const xBone::eBone* door = GetDoorPointBone(&target);
    // Without a door only the position changes and the heading stays.
    if (!door) {
        Position(target.Position());
        return;
    }
    const Vec3 at = door->WorldPosition();
    Position(at);
    // A door bone at the entity's own position gives no direction to turn to: the heading stays.
    const Vec3 d = target.Position() - at;
    const float length = d.Length();
    // The min keeps rounding from pushing acos above 1, where it gives NaN. An offset of (3, 4, 0)
    // has length 5 and gives acos(0.8), about 0.64 radians.
    if (length > EPS) xRender::cameraPerspective.YawAngle(std::acos(std::min(1.0f, std::fabs(d.y) / length)));
}

void ZQCameraControl::StartGlide(const Vec3& to) {
    const Vec3 from = xRender::cameraPerspective.Origin();
    CameraGlide glide;
    glide.from = from;
    glide.to = to;
    // At the default 0.5, a way of 300 units takes 1.5 seconds. A duration near zero clears the
    // glide, so AdvanceGlide never gets it as a divisor from here.
    glide.duration = (to - from).Length() * 0.01f * Camera::MapShuffleTime();
    if (glide.duration < EPS) return SetGlide(std::nullopt);
    SetGlide(glide);
}

// The direction is left out because SetGlide derives it again from the two end points.
std::optional<CameraGlide> ZQCameraControl::Glide() const {
    if (!m_glideActive) return std::nullopt;
    CameraGlide glide;
    glide.from = m_glideFrom;
    glide.to = m_glideTo;
    glide.elapsed = m_glideElapsed;
    glide.duration = m_glideDuration;
    return glide;
}

void ZQCameraControl::SetGlide(const std::optional<CameraGlide>& glide) {
    m_glideActive = glide.has_value();
    if (!glide) {
        m_glideElapsed = m_glideDuration = 0.0f;
        m_glideDirection = m_glideFrom = m_glideTo = Vec3::ZERO;
        return;
    }
    const Vec3 way = glide->to - glide->from;
    const float length = way.Length();
    // Equal end points have no direction; straight up stands in and avoids dividing by zero.
    m_glideDirection = length > 0.0f ? way / length : Vec3{0.0f, 0.0f, 1.0f};
    m_glideFrom = glide->from;
    m_glideTo = glide->to;
    m_glideElapsed = glide->elapsed;
    m_glideDuration = glide->duration;
}

void ZQCameraControl::AdvanceGlide(float step) {
    if (!m_glideActive) return;
    xRender::eCamera& camera = xRender::cameraPerspective;
    m_glideElapsed += step;
    camera.DisableUpdate(true);
    bool ended = false;
    // A step past the end lands exactly on the target. Before that the way is linear: 0.5 of 1.5
    // seconds puts the camera a third along.
    if (m_glideElapsed > m_glideDuration) {
        Position(m_glideTo);
        ended = true;
    } else {
        Position(m_glideFrom + (m_glideTo - m_glideFrom) * (m_glideElapsed / m_glideDuration));
    }
    camera.DisableUpdate(false);
    // Only after the move, because clearing the glide also zeroes m_glideTo.
    if (ended) SetGlide(std::nullopt);
    TerrainLift();
    if (ended) {
        // Recorded as the accepted view, so the next TiltLimits does not take the state after the
        // glide for a zoom or tilt by the player.
        m_viewAngle = camera.ViewAngle();
        m_distance = camera.Distance();
    }
}

void ZQCameraControl::TerrainLift() {
    // The lift works only with "cam_clip" on and "cam_liftAuto" at 0; it replaces the height and
    // leaves x and y alone.
    if (!xSet::ValueOr<bool>("cam_clip", true) || xSet::ValueOr<int>("cam_liftAuto", 0) != 0) return;
    Vec3 origin = Position();
    origin.z = AutoLifting().Depth(origin, xSet::ValueOr<float>("cam_liftRadius", 5.0f));
    Position(origin);
}

void ZQCameraControl::HandleEvent(const eEvent& event) {
    eCameraControl::HandleEvent(event);
    switch (event.Id()) {
        case Camera::EV_FRAME_TICK: {
            const auto* tick = event.DataAs<FrameTickEventData>();
            // A tick without data counts as no time, so the glide stands still for it.
            const float step = tick ? tick->seconds : 0.0f;
            bool disable = false;
            // With the editor shown, control stays enabled whatever plays or covers the scene.
            if (!guiMainPage::IsEditorShown()) {
                disable = Camera::IsCutScenePlaying() || !Ui::IsMainGameWindowOnTop();
            }
            xSceneControl::DisableControl(disable);
            AdvanceGlide(step);
            // Zooming in wins when both directions are held.
            Zoom((m_padZoomIn != 0.0f ? m_padZoomIn : m_padZoomOut) * step);
            if (m_padTurnX != 0.0f || m_padTurnY != 0.0f) Rotate(m_padTurnX, m_padTurnY);
            break;
        }
        case Camera::EV_GAMEPAD:
            if (const auto* pad = event.DataAs<xUi::eGamepadEventData>()) GamepadInput(pad->code, pad->value);
            break;
        case Camera::EV_GLIDE_TO:
            if (const auto* glide = event.DataAs<Camera::GlideEventData>()) {
                StopFollowing();
                StartGlide(glide->point);
            }
            break;
        case xEntity::EVENT_ENTITY_REMOVED:
        case Camera::EV_ENTITY_GONE:
            // Lets go of an entity that is leaving, so it is not followed further. The null check
            // keeps an event without an entity from matching when nothing is followed.
            if (const auto* gone = event.DataAs<xEntity::eEntityEventData>())
                if (gone->Entity() && gone->Entity() == Followed()) StopFollowing();
            break;
        case Camera::EV_STOP_FOLLOW:
            StopFollowing();
            break;
        case Camera::EV_MAIN_WINDOW:
            ResetEdgeScrolling();
            Scroll(0.0f, 0.0f);
            break;
        case Camera::EV_MOUSE_LEFT_WINDOW:
            ResetEdgeScrolling();
            MapMotion(0, nullptr);
            break;
        case Camera::EV_EDGE_SCROLL:
            if (const auto* edge = event.DataAs<xUi::eEdgeScrollEventData>()) EdgeDirection(edge->dx, edge->dy);
            break;
        case Camera::EV_LOOK_AT:
            if (const auto* look = event.DataAs<Camera::LookAtEventData>()) {
                if (!look->entity) {
                    StopFollowing();
                } else if (look->entity != Followed()) {
                    // An entity already followed is skipped, so repeating the event does not move
                    // the camera again.
                    Move(look->entity->Position());
                    if (look->follow) Follow(look->entity);
                }
            }
            break;
        case Camera::EV_SKIP_DEFAULT_VIEW:
            // Used up by whichever comes first: the next default view, or TiltLimits when clip
            // motion comes on.
            m_skipNextDefault = true;
            break;
        case Camera::EV_RESET_VIEW: {
            const auto* data = event.DataAs<xScene::eIntEventData>();
            if (data && data->value == 1) Reset();
            break;
        }
        case Camera::EV_LEVEL_STARTED:
            Reset();
            break;
        default:
            break;
    }
}

bool ZQCameraControl::InputMayMoveCamera() {
    if (IsConsoleVisible()) return false;
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene || scene->Location().Empty()) return false;
    const GameWorkspace* workspace = guiMainPage::GetGameWorkspace();
    // Without a game workspace no game window can cover the scene, so an open level is enough.
    if (!workspace) return true;
    return Ui::IsMainGameWindowOnTop();
}

void ZQCameraControl::Update(bool frameStep, float seconds) {
    // Copied ahead of the base update, so that it runs with the current setting.
    invert_mouse_wheel = Camera::InvertMouseWheel();
    eCameraControl::Update(frameStep, seconds);
    // Returning here also skips the tilt limits and the terrain lift; a glide does its own lift in
    // AdvanceGlide.
    if (!InputMayMoveCamera() || m_glideActive) {
        StopFollowing();
        return;
    }
    // Scrolling by the player ends the following, or the two would pull the camera against each
    // other.
    if (PendingScrollX() != 0 || PendingScrollY() != 0) StopFollowing();
    if (m_edgeActive) EdgeScroll(true, seconds);
    if (const auto* keyboard = dynamic_cast<const xHid::eKeyboard*>(xHid::Find(xHid::eKind::Keyboard))) {
        // Letters typed into a text field must not scroll the map; the editor is exempt.
        if (!Ui::MainGameWindow::IsTypingText() || guiMainPage::IsEditorShown()) KeyboardScroll(keyboard, seconds);
    }
    if (const xHid::eMouse* mouse = Ui::FindMouseDevice()) MouseDrag(mouse);
    xRender::eCamera& camera = xRender::cameraPerspective;
    // Runs after the input above, so the limits apply to the distance and tilt this frame ends
    // with.
    camera.ViewAngle(TiltLimits(camera.ViewAngle(), camera.Distance()));
    TerrainLift();
}

ZQCameraControl* GetZQCameraControl() {
    // The cast also gives null when no control exists, so callers must check the result.
    return dynamic_cast<ZQCameraControl*>(xSceneControl::current_cc ? xSceneControl::current_cc : xSceneControl::default_cc);
}

}  // namespace Game
