/*
 * Compares a number supplied by the derived class through Value with two integer bounds, which are
 * loaded, saved and edited here.
 */
#include "Game/Spawn/Prerequisites/RangeSpawnProgramPrerequsity.h"

#include "engine/dda/Exchange.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

void RangeSpawnProgramPrerequsity::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        // Both keys are optional: a bound that isn't named keeps its present value.
        if (!it.Named()) return;
        if (it.Token() == "min") {
            it.consumed = 1;
            reader >> m_min;
        } else if (it.Token() == "max") {
            it.consumed = 1;
            reader >> m_max;
        }
    });
}

void RangeSpawnProgramPrerequsity::Save(xIo::xSdl::eWriter& writer) const {
    writer["min"] << m_min << xIo::xSdl::endl;
    writer["max"] << m_max << xIo::xSdl::endl;
}

bool RangeSpawnProgramPrerequsity::Check(const xEntity::eEntity* spawner) const {
    float value = 0.0f;
    if (!Value(spawner, value)) return false;
    // With 0 and 999, a value of 998.5 passes and 999 fails; equal bounds never hold.
    return static_cast<float>(m_min) <= value && value < static_cast<float>(m_max);
}

void RangeSpawnProgramPrerequsity::DDA_Handle() {
    // Both exchanges run before the test, since calling them inside the || could skip the second
    // field.
    const bool minTaken = xDda::Exchange(MinName(), m_min);
    const bool maxTaken = xDda::Exchange(MaxName(), m_max);
    if ((minTaken || maxTaken) && m_max < m_min) m_max = m_min;
}

}  // namespace Game
