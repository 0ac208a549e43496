#pragma once
// The visual patches a level applies when it has been loaded, read once at start-up from
// "/gameData/visual_patches/visual_patches.xml" (either XML form) and owned by the application.
// At most 8 patches: a ninth is the fatal "StackArray<8>: overflow 9" (shipped data).
//
//     <VisualPatches>
//       <item><s_name>winter</s_name>
//         <entity><s_raw>tower</s_raw><s_new_mesh>tower_winter</s_new_mesh><s_new_material>snow</s_new_material></entity>
//       </item>
//     </VisualPatches>
//
// A child of the root not named "item" is reported ("Error reading <file>") and passed over;
// children of an item not named "entity" are ignored; a missing value throws the document
// library's missing-value exception naming the file. A stream that cannot be read leaves the data
// base empty, reported through the engine's error handler.
#include <memory>

#include "Game/VisualPatches/VisualPatch.h"
#include "StdLibrary/Std/StackArray.h"

namespace StdLib {
class IStreamIn;
}

namespace Game {

class VisualPatchesDB {
public:
    static constexpr const char* FILE = "/gameData/visual_patches/visual_patches.xml";
    static constexpr int CAPACITY = 8;
    using Patches = StackArray<VisualPatch, CAPACITY>;

    // The application's data base, or null.
    static VisualPatchesDB* Instance();
    static void SetInstance(VisualPatchesDB* db);

    // The file as a stream of the resource repository (not open when the file is missing).
    std::unique_ptr<StdLib::IStreamIn> Load() const;
    // Empties the data base and reads the patches of the stream.
    void Parse(StdLib::IStreamIn& stream);

    int Count() const { return m_patches.Size(); }
    const VisualPatch& At(int index) const { return m_patches[index]; }
    const Patches& GetPatches() const { return m_patches; }
    void Clear() { m_patches.Clear(); }

private:
    Patches m_patches;
};

}  // namespace Game
