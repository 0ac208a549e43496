#include "Game/Spawn/Prerequisites/BuildingLevelSpawnProgramPrerequsity.h"

#include <limits>

#include "Game/Buildings/Upgrades.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "engine/dda/Context.h"
#include "engine/dda/Exchange.h"
#include "engine/dda/ExchangeWithin.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {
// The level of a building is its current upgrade + 1: a building with every upgrade step built has
// the highest. A level of 0 or below is read too, and never met.
constexpr int HIGHEST_BUILDING_LEVEL = Upgrades::MAX_LEVELS + 1;
}  // namespace

SpawnPrerequsityRegInfo& BuildingLevelSpawnProgramPrerequsity::Info() {
    static SpawnPrerequsityRegInfo info(SPK_BUILDING_LEVEL,
                                        []() -> SpawnProgramPrerequsityBase* { return new BuildingLevelSpawnProgramPrerequsity; });
    return info;
}

const SpawnPrerequsityRegInfo& BuildingLevelSpawnProgramPrerequsity::IR_Info() const { return Info(); }

void BuildingLevelSpawnProgramPrerequsity::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named() || it.Token() != "level") return;
        it.consumed = 1;
        m_level = static_cast<int>(reader.ReadIntIn("level", std::numeric_limits<int>::min(), HIGHEST_BUILDING_LEVEL));
    });
}

void BuildingLevelSpawnProgramPrerequsity::Save(xIo::xSdl::eWriter& writer) const { writer["level"] << m_level << xIo::xSdl::endl; }

bool BuildingLevelSpawnProgramPrerequsity::Check(const xEntity::eEntity* spawner) const {
    const Upgrades* upgrades = FindExtender<Upgrades>(spawner);
    return upgrades && upgrades->GetCurrentUpgrade() + 1 == m_level;
}

void BuildingLevelSpawnProgramPrerequsity::DDA_Handle() {
    // An edited level below 1 is 1; one read from data stays as written (never met). One above
    // every building's levels is no level at all.
    const xDda::eContext* context = xDda::eContext::current;
    const bool read = context && context->RequireLoad();
    if (xDda::ExchangeWithin("Level", m_level, std::numeric_limits<int>::min(), HIGHEST_BUILDING_LEVEL) && m_level < 1 && !read)
        m_level = 1;
}

}  // namespace Game
