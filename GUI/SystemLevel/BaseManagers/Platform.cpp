/*
 * Keeps one record per platform in a file-wide table, with a pointer to the selected one. Init
 * fills both records from the folders document before it selects by id, so a node or attribute
 * missing for the platform that is not wanted stops it too. Callers receive a pointer into the
 * table itself, so a later Init or Reset changes the record they hold.
 */
#include "GUI/SystemLevel/BaseManagers/Platform.h"

#include <array>

#include "GUI/GUIUtils/RequiredAttributes.h"
#include "StdLibrary/Std/Assert.h"
#include "txml/Node.h"

namespace GUI {
namespace {

Platform MakeRecord(int id, const char* name) {
    Platform record;
    record.platformID = id;
    record.name = name;
    return record;
}

std::array<Platform, 2> g_Platforms = {MakeRecord(PLATFORM_PC, "Platform_PC"),
                                       MakeRecord(PLATFORM_XBOX360, "Platform_XBOX360")};
Platform* g_CurrentPlatform = nullptr;

}  // namespace

Platform* Platform::Init(const TXML::Node& root, int platformId) {
    for (int i = 0; i < static_cast<int>(g_Platforms.size()); ++i) {
        Platform& pInfo = g_Platforms[static_cast<size_t>(i)];
        // The id doubles as the index into the table, so the records must stand in id order: 0,
        // then 1.
        Assert((int)pInfo.platformID == i);
        // All seven are required, though the library reads no editor path.
        const TXML::Node& gui = root.GetExistingNode(pInfo.name).GetExistingNode("GUI");
        pInfo.rootPath = RequiredString(gui, "rootPath");
        pInfo.locPath = RequiredString(gui, "locPath");
        pInfo.editorRootPath = RequiredString(gui, "editorRootPath");
        pInfo.editorLocPath = RequiredString(gui, "editorLocPath");
        pInfo.texturesPath = RequiredString(gui, "texturesPath");
        pInfo.fontsPath = RequiredString(gui, "fontsPath");
        pInfo.commonPath = RequiredString(gui, "commonPath");
    }
    const bool known = platformId >= 0 && platformId < static_cast<int>(g_Platforms.size());
    AssertEx(known, "Unknown platform id");
    // An unknown id leaves an earlier selection in place, though the paths have been read again by
    // now.
    if (!known) return nullptr;
    g_CurrentPlatform = &g_Platforms[static_cast<size_t>(platformId)];
    Assert(g_CurrentPlatform->platformID != PLATFORM_INVALID);
    return GetCurrentPlatform();
}

Platform* Platform::GetCurrentPlatform() {
    Assert(g_CurrentPlatform != NULL);
    return g_CurrentPlatform;
}

void Platform::Reset() {
    g_CurrentPlatform = nullptr;
    g_Platforms = {MakeRecord(PLATFORM_PC, "Platform_PC"), MakeRecord(PLATFORM_XBOX360, "Platform_XBOX360")};
}

}  // namespace GUI
