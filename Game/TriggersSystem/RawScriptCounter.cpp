/*
 * Keeps a counter's entity type and kingdom as two texts that loading, saving, the editor page and
 * the script call share; the count itself is not stored but asked of RawCount at each GetValue.
 */
#include "Game/TriggersSystem/RawScriptCounter.h"

#include "Game/Kingdoms/Kingdoms.h"
#include "Game/TriggersSystem/ScriptCounts.h"
#include "Game/Utility/BrowseLists.h"
#include "engine/core/ToString.h"

namespace Game {

float RawScriptCounter::GetValue() const { return TriggerSystem::RawCount(m_kingdom, m_raw); }

void RawScriptCounter::Load(xIo::xSdl::eReader& reader) { LoadTexts(reader, {{"raw", &m_raw}, {"kingdom", &m_kingdom}}); }

void RawScriptCounter::Save(xIo::xSdl::eWriter& writer) const { SaveTexts(writer, {{"raw", &m_raw}, {"kingdom", &m_kingdom}}); }

void RawScriptCounter::HandleParams() {
    ExchangeChoice("raw", m_raw, &Utility::GetRawUnitsAndBuildings);
    ExchangeChoice("kingdom", m_kingdom, &GetKingdoms);
    ExchangeCount();
}

void RawScriptCounter::Describe(string& label) const { label += "R: " + m_raw + "C: " + ::ToString(TargetCount()); }

// The type comes before the kingdom here, the reverse of the order RawCount takes them in
// GetValue.
void RawScriptCounter::Store(xHelper::eCompiler& compiler) const { StoreCall(compiler, ATOM, {&m_raw, &m_kingdom}); }

}  // namespace Game
