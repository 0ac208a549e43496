/*
 * Counts entities by tag for a script condition, asking LivingTagCount anew at each GetValue call,
 * so no count is cached here. Load, Save, the editor page and the script text all work on the same
 * m_tag; the count in the label is the target from TargetCount, not the current value.
 */
#include "Game/TriggersSystem/TagsScriptCounter.h"

#include "Game/SceneExtenders/TagsCollection.h"
#include "Game/TriggersSystem/ScriptCounts.h"
#include "engine/core/ToString.h"

namespace Game {

float TagsScriptCounter::GetValue() const { return static_cast<float>(TriggerSystem::LivingTagCount(m_tag)); }

void TagsScriptCounter::Load(xIo::xSdl::eReader& reader) { LoadTexts(reader, {{"tag", &m_tag}}); }

void TagsScriptCounter::Save(xIo::xSdl::eWriter& writer) const { SaveTexts(writer, {{"tag", &m_tag}}); }

void TagsScriptCounter::HandleParams() {
    ExchangeChoice("tag", m_tag, &GetTags);
    ExchangeCount();
}

void TagsScriptCounter::Describe(string& label) const { label += "T: " + m_tag + "C: " + ::ToString(TargetCount()); }

void TagsScriptCounter::Store(xHelper::eCompiler& compiler) const { StoreCall(compiler, ATOM, {&m_tag}); }

}  // namespace Game
