#pragma once
// A condition a spawn program requires of its spawner entity before it spawns: the city value of
// the spawner's kingdom in a range, its dead heroes in a range, or the spawner's building level.
// Each kind is registered by number; a program's collection makes one of each and enables those
// its list names.
#include <string_view>

#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/IntrusiveRegistrator.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class SpawnProgramPrerequsityBase : public Utility::ISDLSerialized, public eIR_Item<SpawnProgramPrerequsityBase, int> {
public:
    ~SpawnProgramPrerequsityBase() override = default;
    virtual bool Check(const xEntity::eEntity* spawner) const = 0;
    // The kind's own parameters on the program's editor page.
    virtual void DDA_Handle() = 0;
};

using SpawnPrerequsityRegInfo = eIntrusiveRegInfo<SpawnProgramPrerequsityBase, int>;
using SpawnPrerequsityRegistry = eIntrusiveRegistrator<SpawnPrerequsityRegInfo, SpawnProgramPrerequsityBase>::eDef;

// The kinds, by number; their names are the words of a collection's list.
enum SpawnPrerequsityKind : int { SPK_CITY_VALUE = 0, SPK_DEAD_HEROES = 1, SPK_BUILDING_LEVEL = 2, SPK_COUNT = 3 };
// "city_value", "dead_heroes", "building_level"; null outside the kinds.
const char* SpawnPrerequsityName(int kind);
// The kind of a name, or -1.
int SpawnPrerequsityKindOf(std::string_view name);

// Appends the three kinds to the registry (once).
void RegisterSpawnPrerequsities();

}  // namespace Game
