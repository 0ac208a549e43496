/*
 * Registers the set-variables of the renderer and the camera with their start values, then the
 * video options and the scene's camera player. A change of the fog map size is tied here to
 * remaking the fog maps.
 */
#include "engine/render/RegisterRender.h"

#include "engine/core/SetRegistry.h"
#include <new>

#include "engine/render/CameraPlayer.h"
#include "engine/render/Fog.h"
#include "engine/render/VideoOptions.h"

namespace xRender {

void RegisterRender() {
    xSet::eInt& size = xSet::RegisterInt("r_fog_map_size", 512, "size of the render fog map in texels");
    // Lets only the first call add the listener. Without it each further call would add another,
    // and one change of the size would remake the fog maps several times.
    static bool listening = false;
    if (!listening) {
        listening = true;
        size.Listen([](xSet::eAbstract&) { xFog::Reinitialise(); });
    }
    // The camera's limits, read by the camera controls.
    xSet::RegisterFloat("cam_distanceMin", 10.0f, "nearest distance of the camera from its origin");
    xSet::RegisterFloat("cam_distanceMax", 60.0f, "farthest distance of the camera from its origin");
    // The angles are in radians: 0.05 is about 2.9 degrees and 1.5 about 86, just short of a right
    // angle.
    xSet::RegisterFloat("cam_viewAngleMin", 0.05f, "lowest view angle of the camera (radians)");
    xSet::RegisterFloat("cam_viewAngleMax", 1.5f, "highest view angle of the camera (radians)");
    xSet::RegisterBool("cam_clip", true, "the camera keeps to its distance and angle limits");
    xSet::RegisterInt("cam_liftAuto", 0, "the camera control lifts the camera over the ground by itself every frame");
    xSet::RegisterFloat("cam_liftRadius", 5.0f, "radius of the ground the camera is lifted over");
    xSet::RegisterBool("r_allowMouseScroll", true, "the engine's own mouse scrolling of the camera");
    xSet::RegisterBool("r_cullingEnabled", true, "cull what the camera does not see");
    xSet::RegisterInt("r_shadowSingleSize", 2048, "size of the shadow map in texels");
    RegisterVideoOptions();
    // The scene's camera player.
    xScene::eExtender::RegisterStaticInfo(
        xHelper::xCamera::ePlayer::static_info,
        {-1, "camera_player", []() -> xScene::eExtender* { return new (std::nothrow) xHelper::xCamera::ePlayer; }, nullptr, 1});
}

}  // namespace xRender
