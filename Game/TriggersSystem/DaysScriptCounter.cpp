/*
 * Counts new-day events in a float while the counter is started, and saves, loads and shows that
 * count.
 */
#include "Game/TriggersSystem/DaysScriptCounter.h"

#include <cmath>

#include "Game/Utility/DDATemplatedParam.h"
#include "engine/core/Event.h"
#include "engine/core/PeerLocal.h"
#include "engine/core/ToString.h"
#include "engine/dda/ValueInfo.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

// The subscription is made once, here, so events also arrive before Start and after Reset;
// HandleEvent drops them by testing Started().
DaysScriptCounter::DaysScriptCounter() : m_peer(xCore::CurrentPeer()) { SetHandler(EV_NEW_DAY, true); }

void DaysScriptCounter::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_NEW_DAY && Started() && xCore::CurrentPeer() == m_peer) m_current += 1.0f;
}

void DaysScriptCounter::Start() {
    ScriptCounter::Start();
    m_current = 0.0f;
}

void DaysScriptCounter::Reset() {
    SetStarted(false);
    m_current = 0.0f;
}

void DaysScriptCounter::Load(xIo::xSdl::eReader& reader) {
    // Start sets the count to 0, so it must run before the loaded count is stored.
    Start();
    float count = 0.0f;
    reader >> count;
    // Values such as 2.5, -1 and NaN are refused. Infinity equals its own floor, so only the
    // isfinite test catches it.
    if (!std::isfinite(count) || count < 0.0f || count != std::floor(count))
        reader.Fail("a script counter holds a whole count of at least 0");
    m_current = count;
}

void DaysScriptCounter::Save(xIo::xSdl::eWriter& writer) const { writer << m_current; }

void DaysScriptCounter::HandleParams() {
    ExchangeCount();
    Utility::ExchangeFloat("current", m_current, xDda::eValueInfo::Default());
}

void DaysScriptCounter::Describe(string& label) const { label += "C: " + ::ToString(TargetCount()); }

void DaysScriptCounter::Store(xHelper::eCompiler& compiler) const {
    StoreCall(compiler, ATOM, {});
}

}  // namespace Game
