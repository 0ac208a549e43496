#pragma once
// The game's fog of war.
//
// The fog file "kingdoms.fogmap.tga" keeps the kingdoms' logical fog maps beside the map or the
// saved game: an 18-byte black-and-white TGA header (width 512, height 512 per kingdom, one bit
// per pixel, top-left origin), then per kingdom in the kingdoms' order its 32768 bytes of cell
// bits, most significant bit first. The older "kingdoms.fogmap" has no header and its bits are
// least significant first. A file holding fewer kingdoms than the scene loads what it holds and
// leaves the others fogged, reporting the file; nothing is read past its end.
#include <string>

namespace xIo {
class eStream;
}

namespace Game {

class FogOfWar {
public:
    static constexpr const char* FILE_NAME = "kingdoms.fogmap.tga";
    static constexpr const char* LEGACY_FILE_NAME = "kingdoms.fogmap";
    static constexpr int HEADER_BYTES = 18;

    // Reads the maps of the current scene's kingdoms from the folder of the working scene
    // manager (nothing without one).
    static void LoadFogmaps();
    // Reads them from the fog file in a folder (a resource name ending in "/"); the legacy file
    // when the fog file is missing; nothing when neither exists.
    static void LoadFogmapsFrom(const std::string& folder);
    // Reads the maps from a fog file's bytes; `name` is the file reported. False when the file
    // ended before the last kingdom (the kingdoms it did not hold are fogged).
    static bool ReadFogmaps(xIo::eStream& stream, const std::string& name, bool legacy);

    // Writes the current scene's maps into the folder of the working scene manager.
    static void SaveFogmaps();
    // Writes them into the fog file of a folder, replacing it whole; false (reported) when it
    // could not be written.
    static bool SaveFogmapsTo(const std::string& folder);
    // The fog file's bytes for the current scene's kingdoms.
    static void WriteFogmaps(xIo::eStream& stream);
};

}  // namespace Game
