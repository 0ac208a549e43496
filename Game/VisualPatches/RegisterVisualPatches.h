#pragma once

namespace Game {

// The scene extender "visual_patches_manager".
void RegisterVisualPatches();

}  // namespace Game
