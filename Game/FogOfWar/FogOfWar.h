#pragma once
// The game's fog of war. So far the one call the kingdoms make at the end of their load: reading
// the kingdoms' fog maps from the save ("kingdoms.fogmap.tga"); the fog of war reads them once it
// keeps them, and until then there is nothing to read them into.
namespace Game {

class FogOfWar {
public:
    static void LoadFogmaps();
};

}  // namespace Game
