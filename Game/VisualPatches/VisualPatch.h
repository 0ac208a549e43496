#pragma once
// One visual patch of the patches data base: a name and the entity definitions it gives another
// model, in file order. Each replacement names the definition to patch ("raw"), the definition
// whose model replaces it ("new_mesh") and a material ("new_material"), which is kept with the
// patch and not used when it is applied.
#include <string>
#include <vector>

namespace Game {

struct VisualPatchEntity {
    std::string raw;
    std::string new_mesh;
    std::string new_material;
};

struct VisualPatch {
    std::string name;
    std::vector<VisualPatchEntity> entities;
};

}  // namespace Game
