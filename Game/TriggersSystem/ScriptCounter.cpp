/*
 * Restores and stores a counter's progress as a single float.
 */
#include "Game/TriggersSystem/ScriptCounter.h"

#include <cmath>

namespace Game {

void ScriptCounter::Load(xIo::xSdl::eReader& reader) {
    float count = 0.0f;
    reader >> count;
    // NaN and infinity fail isfinite; 2.5 fails because its floor is 2.
    if (!std::isfinite(count) || count < 0.0f || count != std::floor(count))
        reader.Fail("a script counter holds a whole count of at least 0");
    m_started = true;
    m_current = count;
}

void ScriptCounter::Save(xIo::xSdl::eWriter& writer) const { writer << m_current; }

}  // namespace Game
