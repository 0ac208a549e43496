// The minimap's picture, its drawing inside the panel and the click that moves the camera.
#include <cmath>

#include "GUI/GUIUtils/Point.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/ResourceSystem/GUITexture.h"
#include "Game/CameraControl/CameraEvents.h"
#include "Game/CameraControl/ScreenToGround.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/minimap/Minimap.h"
#include "Game/gui/interface/windows/minimap/MinimapSignal.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"
#include "StdLibrary/Std/FileUtils.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/io/Repository.h"
#include "engine/render/Camera.h"
#include "engine/render/Fog.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Fog.h"
#include "engine/scene/State.h"

namespace Game {

namespace {

constexpr const char* kMinimapSource = "gui/interface/windows/minimap/minimap";
constexpr int kBadMarkLine = 672;

// The map rectangle, or false without a scene or with one of no area.
bool MapBounds(Vec2& low, Vec2& high) {
    const xScene::eClipper* clipper = xScene::ClipperCommon();
    if (!clipper) return false;
    // Both corners are written before the area is tested, so for a map of no area the caller still
    // gets the low corner although the result is false; MinimapToWorld returns that corner.
    low = {clipper->X0(), clipper->Y0()};
    high = {clipper->X1(), clipper->Y1()};
    // WorldToMinimap divides by these two differences, so a map that is flat along either axis has
    // to be refused here.
    return high.x - low.x != 0.0f && high.y - low.y != 0.0f;
}

// Whether a part of a picture path names a place outside the resource tree.
bool LeavesResourceTree(const std::string& path) {
    size_t start = 0;
    // The "<=" lets an empty last part be looked at too, and the step to end + 1 past the last
    // part ends the loop: "\map\a" has 6 characters, gives the parts "", "map" and "a", then start
    // is 7.
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        // Only a whole part equal to ".." counts, so a folder called "a..b" passes; a colon is
        // refused anywhere in a part, which covers drive prefixes such as "c:".
        if (part == ".." || part.find(':') != std::string::npos) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string MinimapPicturePath(const std::string& location) {
    std::string path = FileUtils::NormalizePath(location + "\\minimap.dds", false);
    // Leading backslashes are dropped so that "\map\foo" and "map\foo" are treated alike below; a
    // path of nothing but backslashes becomes empty.
    const size_t first = path.find_first_not_of('\\');
    path.erase(0, first == std::string::npos ? path.size() : first);
    const size_t slash = path.find('\\');
    // The whole first part is compared, not just its first letters: "map\foo" only gets a
    // backslash in front, while "foo" becomes "\map\foo" and "maps\foo" becomes "\map\maps\foo".
    const bool underMap = slash != std::string::npos && path.compare(0, slash, "map") == 0;
    path.insert(0, underMap ? "\\" : "\\map\\");
    // Tested last, on the finished path, so that nothing added or normalised above escapes the
    // check.
    if (LeavesResourceTree(path)) return {};
    return path;
}

bool Minimap::LoadPicture(const std::string& location) {
    const std::string path = MinimapPicturePath(location);
    // Asking again for the picture already held keeps the sprite and skips the disk. Any other
    // request gives up the old picture first, so a failed load leaves none rather than that of
    // another map.
    if (m_picture && !path.empty() && m_pictureName == path) return true;
    ReleasePicture();
    if (path.empty() || !xIo::xRepository::Exist(path)) return false;
    m_picture = xRender::xSprite::eSprite::Create(path);
    if (!m_picture) return false;
    m_pictureName = path;
    return true;
}

bool Minimap::GetPanelMetrics(const std::string& window, const std::string& component, GUI::FPoint& size,
                              GUI::FPoint& origin, int border) {
    GUI::BaseComponent* found = GUI::Application::Instance().FindComponent(window, component);
    GUI::VisualComponent* visual = found ? found->AsVisual() : nullptr;
    if (!visual) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "can not obtain the minimap panel metrics!" << xConsole::endl;
        return false;
    }
    const GUI::Rect rect = visual->GetAbsolutePosition();
    // The origin moves in by one border and the size loses two: a panel 200 wide at x 30 with a
    // border of 10 gives origin 40 and width 180. A panel narrower than two borders gives a
    // negative size, for which DrawBackground draws nothing.
    origin = {static_cast<float>(rect.x + border), static_cast<float>(rect.y + border)};
    size = {static_cast<float>(rect.width - 2 * border), static_cast<float>(rect.height - 2 * border)};
    return true;
}

bool Minimap::GetPanelMetrics(PanelMetrics& metrics) {
    return GetPanelMetrics(Ui::MainGameWindow::kWindowName, kPanelName, metrics.size, metrics.origin, kPanelBorder);
}

GUI::FPoint Minimap::WorldToMinimap(const Vec3& world, const PanelMetrics& metrics) {
    Vec2 low, high;
    if (!MapBounds(low, high)) return metrics.origin;
    // The share of the way across the map becomes the same share of the panel. With a map from 0
    // to 1000 and a panel at 10 that is 180 wide, world x 250 lands at 10 + 0.25 * 180 = 55.
    // Points off the map are not clamped and land outside the panel.
    return {metrics.origin.x + (world.x - low.x) / (high.x - low.x) * metrics.size.x,
            metrics.origin.y + (world.y - low.y) / (high.y - low.y) * metrics.size.y};
}

Vec3 Minimap::MinimapToWorld(const GUI::FPoint& point, const PanelMetrics& metrics) {
    Vec2 low, high;
    if (!MapBounds(low, high) || metrics.size.x == 0.0f || metrics.size.y == 0.0f) return Vec3(low.x, low.y, 0.0f);
    // The inverse of WorldToMinimap: with the numbers there, panel x 55 gives 45 / 180 * 1000 =
    // 250. Height cannot be told from a flat picture, so z is 0 and the caller supplies its own.
    return Vec3(low.x + (point.x - metrics.origin.x) / metrics.size.x * (high.x - low.x),
                low.y + (point.y - metrics.origin.y) / metrics.size.y * (high.y - low.y), 0.0f);
}

void Minimap::Click(const GUI::Point& cursor) {
    PanelMetrics metrics;
    if (!GetPanelMetrics(metrics)) return;
    Vec3 point = MinimapToWorld({static_cast<float>(cursor.x), static_cast<float>(cursor.y)}, metrics);
    // The converted point has z 0; the camera's present height replaces it, so the glide target
    // differs from where the camera is only across the map.
    point.z = xRender::cameraPerspective.Position().z;
    eEvent(Camera::EV_LOOK_AT, new Camera::LookAtEventData(nullptr, false)).Send();
    eEvent(Camera::EV_GLIDE_TO, new Camera::GlideEventData(point)).Send();
}

bool Minimap::DrawCallback(float) {
    if (!Ui::IsMainGameWindowOpened() || !xScene::state.Ready()) return false;
    // The drawing below needs GUI_ZOR_Render's own interface; with another render the cast gives
    // null and nothing is drawn.
    auto* render = dynamic_cast<GUI_ZOR_Render*>(GUI::System::GetRender());
    if (!render) return false;
    Draw(*render);
    return true;
}

void Minimap::DrawBackground(const GUI::FPoint& origin, const GUI::FPoint& size, bool withFog, GUI_ZOR_Render& render) {
    if (!m_picture || size.x <= 0.0f || size.y <= 0.0f || m_picture->Width() < 1 || m_picture->Height() < 1) return;
    const GUI::RectCorners rect = GUI::RectCorners::Box(origin.x, origin.y, origin.x + size.x, origin.y + size.y);
    const GUI::Color white{255, 255, 255, 255};
    render.DrawSprite(m_picture, white, GUI::RectCorners::FullTexture(), rect);
    const xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    if (!withFog || !fog || !fog->Enabled()) return;
    // The fog sprite is made at the first draw that needs it and then reused. While there is no
    // fog texture yet it stays null, and the next draw tries again.
    if (!m_fogSprite)
        if (const xRender::eSurface* texture = xRender::xFog::VideoMemoryFogmap())
            m_fogSprite = xRender::xSprite::eSprite::CreateWithMaterial(*texture, FOG_BLEND_MODE);
    if (m_fogSprite) render.DrawSprite(m_fogSprite, white, GUI::RectCorners::FullTexture(), rect);
}

void Minimap::Draw(GUI_ZOR_Render& render) {
    PanelMetrics metrics;
    if (!GetPanelMetrics(metrics)) return;
    DrawBackground(metrics.origin, metrics.size, true, render);
    // The clip rectangle belongs to the shared render, so it is put back at the end. A return
    // added between here and there would leave the rest of the interface clipped to the minimap.
    const GUI::ClipRect remembered = render.GetClipRect();
    render.SetClipRect({static_cast<int32_t>(metrics.origin.x), static_cast<int32_t>(metrics.origin.y),
                        static_cast<int32_t>(metrics.size.x), static_cast<int32_t>(metrics.size.y)});
    // An empty list is the sign that the marks must be rebuilt, so when building finds nothing to
    // mark it runs again at every draw.
    if (m_marks.empty()) BuildMarks();
    Vec2 low, high;
    if (MapBounds(low, high)) DrawSpellRanges(render, metrics.size, metrics.origin, low, high);
    DrawMarks(metrics);
    DrawSignals(render);
    DrawCameraFrame(render, metrics);
    render.SetClipRect(remembered);
}

void Minimap::DrawMarks(const PanelMetrics& metrics) {
    xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    const bool fogged = fog && fog->Enabled();
    for (Mark& mark : m_marks) {
        xEntity::eEntity* entity = mark.entity.Get();
        // One such mark discards the whole list, which the next Draw rebuilds. The return must
        // follow at once, because clearing destroys the element the loop stands on.
        if (!entity && !mark.zone) {
            xDebug::Warning(0, kMinimapSource, kBadMarkLine, "minimap draw info is bad");
            ClearMarks();
            return;
        }
        // An entity is hidden by its own visibility, a zone by the fog at its stored centre; a
        // mark that has both must pass both tests.
        if (fogged && ((entity && !fog->IsEntityVisible(entity)) || (mark.zone && fog->IsPointFogged(mark.position))))
            continue;
        const GUI::FPoint point = WorldToMinimap(entity ? entity->Position() : mark.position, metrics);
        if (!mark.sign) continue;
        // The same sign serves two sizes, 12 for a zone and 5 for a unit, so it is set before each
        // drawing and before the size is read for centring.
        if (mark.signName == SIGN_HERO) {
            const int side = mark.zone ? SIGN_SIZE : UNIT_SIGN_SIZE;
            mark.sign->SetSize({side, side});
        }
        const GUI::Size size = mark.sign->GetSize();
        // Halving is done in whole pixels: a sign of 5 at x 100 starts at 98 and covers 98 to 102,
        // with the point in its middle.
        const GUI::Point corner{static_cast<int>(point.x - static_cast<float>(size.width / 2)),
                                static_cast<int>(point.y - static_cast<float>(size.height / 2))};
        mark.sign->Draw(corner, mark.colour.Packed());
    }
}

void Minimap::DrawCameraFrame(GUI_ZOR_Render& render, const PanelMetrics& metrics) {
    // The screen's corners in the order (-1, 1), (1, 1), (1, -1), (-1, -1): top left, top right,
    // bottom right, bottom left.
    const Vec2 corners[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    GUI::FPoint points[4];
    for (int i = 0; i < 4; ++i) points[i] = WorldToMinimap(ScreenToGround(corners[i], 0.0f), metrics);
    GUI::Quad quad;
    for (int i = 0; i < 4; ++i) quad.vertices[i] = {points[i].x, points[i].y, 0.0f, 0.0f, FRAME_FILL};
    render.DrawQuad(quad);
    // The remainder joins corner 3 back to corner 0, which closes the outline. It is drawn after
    // the fill so that it lies on top.
    for (int i = 0; i < 4; ++i) render.BuildLineQuad(points[i], points[(i + 1) % 4], FRAME_OUTLINE);
}

}  // namespace Game
