/*
 * Paints the current scene into the common render target and saves the picture as a DDS file,
 * above all as a map's minimap. MakeMinimap decides whether a minimap may be made and where it
 * goes, RenderSnapshot paints with a context of its own, and SaveScreenshot converts and writes
 * the result. The painting works through global render state, which RenderSnapshot changes for the
 * time of the picture and then sets again. SaveScreenshot reads the same surface the painting went
 * to, so it has to follow before anything else is drawn there.
 */
#include "Game/SaveLoad/MiniMap.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "StdLibrary/IO/RAWBitmap.h"
#include "StdLibrary/IO/RAWCodecs.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "engine/app/Application.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/SetRegistry.h"
#include "engine/io/Name.h"
#include "engine/io/NameItem.h"
#include "engine/io/ProfileResource.h"
#include "engine/io/Repository.h"
#include "engine/render/Camera.h"
#include "engine/render/Context.h"
#include "engine/render/OperationId.h"
#include "engine/render/RenderSwitches.h"
#include "engine/render/Target.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/State.h"

namespace Game::SaveLoad {

namespace {

// The render's operations in their order: switched off, or switched as the main context has them.
struct eLayer {
    // A reference, not a copy: the identifiers must live as long as the table, which is why the
    // five named above it are constants at namespace scope.
    const xRender::eOperationId& id;
    bool off;
};

const xRender::eOperationId kFogOfWar{"fogofwar"};
const xRender::eOperationId kClear{"clear"};
const xRender::eOperationId kHalo{"halo"};
const xRender::eOperationId kBloom{"pp_bloom"};
const xRender::eOperationId kMotionBlur{"pp_motion_blur"};

// RenderSnapshot adds the operations in exactly this order, so moving a row changes when its layer
// is painted. The rows marked true keep fog, shadows, effects, debug output and dialogs out of the
// picture.
const eLayer kLayers[] = {
    {xRender::L_SHADOWCASTER, true},   {xRender::L_WATER_REFLECTION, true}, {kFogOfWar, true},
    {kClear, false},                   {xRender::L_BACKGROUND, false},      {xRender::L_OPAQUE, false},
    {xRender::L_OPAQUE_BIASED, false}, {xRender::L_GROUND, false},          {xRender::L_ENTITY, false},
    {xRender::L_ONGROUNDSTATIC, false}, {xRender::L_GROUNDDECAL, false},    {xRender::L_ONGROUNDDYNAMIC, false},
    {xRender::L_SHADOW, true},         {xRender::L_WATERSCISSOR, true},     {xRender::L_WATER, false},
    {xRender::L_ALPHA, true},          {xRender::L_ALPHAZWRITE, true},      {kHalo, true},
    {xRender::L_DEBUG, true},          {xRender::L_INFO, true},             {kBloom, true},
    {kMotionBlur, true},               {xRender::L_DIALOG, true},
};

// Looks at the whole map from straight above, framing its larger side.
void SetTopDownView() {
    const xScene::eClipper* clipper = xScene::ClipperCommon(1);
    // Without a clipper the camera stays where it is, and the snapshot is still taken from there.
    if (!clipper) return;
    const float cx = (clipper->X0() + clipper->X1()) * 0.5f;
    const float cy = (clipper->Y0() + clipper->Y1()) * 0.5f;
    // The larger side decides, so a map of 200 by 100 is framed as 200 by 200 and nothing of it is
    // cut off.
    const float side = std::max(clipper->X1() - clipper->X0(), clipper->Y1() - clipper->Y0());
    // Half the side divided by the tangent of half the viewing angle is the distance at which the
    // side just fills the view: a side of 256 at 90 degrees gives 128 / 1 = 128.
    const float height = 0.5f * side / std::tan(xRender::cameraParallel.FieldOfView() / 2.0f);
    xRender::eCamera& camera = xRender::cameraPerspective;
    camera.SetViewport(static_cast<int>(cx + side), static_cast<int>(cy + side));
    // The camera's height limit is set before the view, 10 above the height the view asks for.
    camera.MaxHeight(height + 10.0f);
    camera.SetView(Vec3(cx, cy, height), Vec3(cx, cy, 0.0f), 0.0f, true);
}

}  // namespace

// Off by default, so minimaps are written until this is switched on.
xSet::eBool& MinimapSaveDisabled() { return xSet::RegisterBool("zqMinimapSaveDisable", false); }

bool RenderSnapshot(const std::string& path, bool minimap) {
    xRender::eContext context("snapshot");
    // A copy by value, because SetTopDownView changes the global camera itself; it is put back
    // below when the minimap view was used.
    const xRender::eCamera perspective = xRender::cameraPerspective;

    xSet::eBool* culling = xRender::CullingEnabled();
    // The old values are kept in locals and restored by hand after the painting, so an early
    // return added in between would leave the whole game without culling, shadows or haze.
    const bool cullingWas = culling ? culling->Get() : false;
    if (culling) culling->Set(false);
    const int shadowWas = xRender::xShadow::type;
    xRender::xShadow::type = xRender::xShadow::NONE;
    if (minimap) SetTopDownView();
    const bool hazeWas = xRender::haze;
    xRender::haze = false;
    xRender::paintTargets = 4;

    const xApp::eApplication* application = xApp::eApplication::current;
    for (const eLayer& layer : kLayers) {
        context.Add(layer.id, xRender::OP_NONE);
        // The main context can only take layers away: water, false in the table, is still left out
        // when the application has it switched off. Without an application the table alone
        // decides.
        const bool mainOff = application && application->RC.SwitchedOff(layer.id);
        context.SwitchOff(layer.id, layer.off || mainOff);
    }
    xRender::eTarget& target = xRender::eTarget::Common();
    context.SetTarget(&target.Surface(0), &target.DepthSurface());
    context.SetViewport(target.Viewport());
    // The stack receives the address of a local, so Pop must run before this function ends;
    // otherwise later painting would reach a context that no longer exists.
    xRender::eContext::Push(&context);
    if (xScene::eScene::the) xScene::eScene::the->Paint();
    context.Render();
    context.Clear();
    xRender::eContext::Pop();

    if (culling) culling->Set(cullingWas);
    xRender::xShadow::type = shadowWas;
    if (minimap) xRender::cameraPerspective = perspective;
    xRender::haze = hazeWas;
    xRender::paintTargets = 0;
    return SaveScreenshot(kSnapshotSide, path, kSnapshotSide);
}

bool SaveScreenshot(int width, const std::string& path, int height) {
    // The size asked for is that of the saved picture, not of the surface, and each side needs at
    // least one pixel.
    if (width < 1 || height < 1) return false;
    xRender::eSurface& surface = xRender::eTarget::Common().Surface(0);
    StdLib::LogStream() << LOG_PREFIX("MiniMap") << "pTarget: " << surface.Width() << "x" << surface.Height() << '\n';
    StdLib::RAWBitmap bitmap;
    if (!StdLib::CopyToBitmap(bitmap, nullptr, surface.Image(), width, height)) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Cannot convert minimap image!" << xConsole::endl;
        return false;
    }
    bitmap.Fill(0xFF000000u, 0xFF000000u);
    StdLib::Dx9Saver saver(StdLib::D3DXIFF_DDS, StdLib::D3DFMT_DXT1);
    std::string why;
    if (!bitmap.SaveToFile(path.c_str(), saver, &why)) {
        // The system's reason after the line, on it: a full disk is not a fault of the picture.
        xConsole::eWriter(xConsole::MODE_ERROR) << "Cannot save minimap to '" << path << "'" << (why.empty() ? "" : ": " + why)
                                                << xConsole::endl;
        return false;
    }
    return true;
}

// Conditions are checked from the cheapest on, and only the switch reports itself; the other
// refusals return silently. A scene must exist and must not be in game mode.
void MakeMinimap() {
    if (MinimapSaveDisabled().Get()) {
        xConsole::eWriter(xConsole::MODE_NORMAL) << "MakeMinimap has disabled save!!!" << xConsole::endl;
        return;
    }
    const xScene::eScene* scene = xScene::eScene::the;
    if (!xScene::state.SceneExist() || !scene || xScene::state.GameMode()) return;
    const xScene::eLocation& location = scene->Location();
    // The location's map name matters only without a working manager, since with one the path
    // below is built from the manager's map name.
    if (!xScene::WorkingManager && location.MapName().empty()) return;
    // A minimap belongs to a map, never to a mission.
    if (!location.MissionName().empty()) return;

    const std::string name = xScene::WorkingManager
                                 ? xIo::JoinName(xIo::GetItem(xScene::WorkingManager->MapName(), 0), "minimap.dds")
                                 : xIo::JoinName(xIo::JoinName("/map/", location.MapName()), "/minimap.dds");
    // An empty name here, or an empty file path below, ends the work before anything is painted.
    const std::string resource = xIo::xRepository::Name(name);
    if (resource.empty()) return;
    // The editor's data root in the profile, never the shipped data.
    const std::string file = xIo::xRepository::File(xIo::EditorResource(resource));
    if (file.empty()) return;
    if (!RenderSnapshot(file, true)) return;
    // Mounting comes after a successful save, so the repository is never given a file that failed
    // to be written. A resource it already has is not mounted again.
    if (!xIo::xRepository::Exist(resource)) xIo::xRepository::Mount(file, resource);
}

}  // namespace Game::SaveLoad
