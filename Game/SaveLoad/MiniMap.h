#pragma once
// The two small pictures rendered off the scene: the screenshot each saved game carries
// ("sshot.dds") and the map's minimap ("minimap.dds"), both 256 × 256 DXT1 DDS, every pixel
// opaque. One off-screen render serves both: the scene painted into the common render target
// without shadows, fog of war, transparency, halos, post-processing, debug, information and
// dialog layers; the minimap from straight above the whole map, the screenshot from the player's
// camera, which both leave as they found it.
#include <string>

#include "engine/core/SetVariable.h"

namespace Game::SaveLoad {

// The side of both pictures.
constexpr int kSnapshotSide = 256;

// The tunable "zqMinimapSaveDisable" (bool, false): true keeps minimaps from being written.
xSet::eBool& MinimapSaveDisabled();

// Renders the scene into the common target (minimap: from above the whole map) and writes the
// picture to the disk path.
bool RenderSnapshot(const std::string& path, bool minimap);
// Writes the common target's picture, converted to width × height with every alpha 255, as a
// DXT1 DDS file at the disk path. False (after a console error) when it could not.
bool SaveScreenshot(int width, const std::string& path, int height);
// The map's minimap, when a map (not a mission) is being edited: written into the editor data
// root (the profile's "editor/", as "editor/map/<folder>/minimap.dds") and mounted under its
// resource name "/map/<folder>/minimap.dds" when the repository has none. Shipped data is never
// written.
void MakeMinimap();

}  // namespace Game::SaveLoad
