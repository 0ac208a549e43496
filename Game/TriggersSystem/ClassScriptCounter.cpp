/*
 * Counts a kingdom's entities of one class for a script condition. The two texts m_class and
 * m_kingdom are the whole state of its own, and loading, saving, editing and script output all
 * work on them.
 */
#include "Game/TriggersSystem/ClassScriptCounter.h"

#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/TriggersSystem/ScriptCounts.h"
#include "engine/core/ToString.h"

namespace Game {

void GetEntityClassNames(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) { EntityClasses::GetClassNamesList(items); }

float ClassScriptCounter::GetValue() const { return TriggerSystem::ClassCount(m_kingdom, m_class); }

// The keys must stay equal to those in Save, or saved counters lose their texts.
void ClassScriptCounter::Load(xIo::xSdl::eReader& reader) { LoadTexts(reader, {{"class", &m_class}, {"kingdom", &m_kingdom}}); }

void ClassScriptCounter::Save(xIo::xSdl::eWriter& writer) const { SaveTexts(writer, {{"class", &m_class}, {"kingdom", &m_kingdom}}); }

void ClassScriptCounter::HandleParams() {
    ExchangeChoice("class", m_class, &GetEntityClassNames);
    ExchangeChoice("kingdom", m_kingdom, &GetKingdoms);
    ExchangeCount();
}

// Appends to the label, so text already in it stays in front.
void ClassScriptCounter::Describe(string& label) const { label += "Cl: " + m_class + " C: " + ::ToString(TargetCount()); }

void ClassScriptCounter::Store(xHelper::eCompiler& compiler) const { StoreCall(compiler, ATOM, {&m_class, &m_kingdom}); }

}  // namespace Game
