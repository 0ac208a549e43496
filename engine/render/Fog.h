#pragma once
// Render fog maps: two square surfaces of "r_fog_map_size" texels a side (512 until the game's
// start-up sets 256) over the map rectangle (the scene's clipper), 0 a fogged texel and
// 0xFFFFFFFF an open one.
// - The system-memory map is the one the game uploads its logical fog into (box-filtered).
// - The video-memory map is the texture the renderer and the minimap use; it is accumulative: the
//   render areas of the scene fog open their circles in it on every painted frame while the fog
//   is on, and what was opened stays open until it is cleared.
// Both are made on first use; a change of the size variable makes them anew (cleared) and sends
// 13054 (fog map reinitialised).
#include "engine/core/SetVariable.h"
#include "engine/geometry/Vec3.h"
#include "engine/render/Surface.h"

namespace xRender::xFog {

// The set-variable "r_fog_map_size" (int, 512 until the game sets it); registered by
// xRender::RegisterRender. Null before.
xSet::eInt* MapSize();
// The side of the maps: the variable's value when it is from 1 to 4096, else 512.
int MapSide();

// The maps (made at the current side on first use).
eSurface* SystemMemoryFogmap();
eSurface* VideoMemoryFogmap();
// Everything fogged in the accumulative (video-memory) map.
void ClearAccumulativeFogmap();
// The video-memory map takes the system-memory one (after a device reset, or an upload).
void ForceRestoreFogmapFromSystemMemory();
// Opens a circle (world centre and radius) in the video-memory map; the map spans the scene's
// clipper rectangle (nothing without a scene or with a rectangle of no area).
void OpenCircle(const Vec3& centre, float radius);
// Once per painted frame: the render areas of the scene fog, when it is on, opened in order.
void PaintRenderAreas();
// Makes both maps anew at the current side, cleared, and sends 13054.
void Reinitialise();
// Frees both maps (tests).
void Reset();

}  // namespace xRender::xFog
