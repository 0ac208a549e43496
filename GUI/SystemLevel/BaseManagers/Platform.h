#pragma once
// The target platforms and, for the one chosen at start-up, the folders the library reads its
// resources from. Paths are prefixes: a file name is appended directly ("colors.xml" after
// commonPath).
//
// Folders document ("/Folders.xml"), both platforms required:
//   <root>
//     <Platform_PC><GUI rootPath=".." locPath=".." editorRootPath=".." editorLocPath=".."
//                       texturesPath=".." fontsPath=".." commonPath=".."/></Platform_PC>
//     <Platform_XBOX360><GUI .. the same seven attributes ../></Platform_XBOX360>
#include <string>

namespace TXML {
class Node;
}

namespace GUI {

constexpr int PLATFORM_INVALID = -1;
constexpr int PLATFORM_PC = 0;
constexpr int PLATFORM_XBOX360 = 1;

struct Platform {
    int platformID = PLATFORM_INVALID;
    // The record's node in the folders document.
    const char* name = "";
    // The library's own files: settings, skins, textures, fonts, texture units and sets, windows.
    std::string rootPath;
    // Localized resources.
    std::string locPath;
    // Read and kept; nothing reads them.
    std::string editorRootPath;
    std::string editorLocPath;
    // The texture files of the interface and of the fonts that the render back end loads.
    std::string texturesPath;
    std::string fontsPath;
    // Files all skins share: "colors.xml" and the tagged-text settings.
    std::string commonPath;

    // Reads both platforms' folders from the document's root and selects the platform (0 or 1).
    // A missing platform node or "GUI" node throws the document library's ENodeNotFound, a
    // missing attribute its EValueNotFound; an id outside the table fails a check (null).
    static Platform* Init(const TXML::Node& root, int platformId);
    // The selected platform; before Init a failed check and null.
    static Platform* GetCurrentPlatform();
    // Forgets the selection and the paths read (tests).
    static void Reset();
};

}  // namespace GUI
