/*
 * Compares a count of days, tagged entities, or a kingdom's entities by type or class with a
 * number from the script. The item owns a counter for each registered kind and passes its fields,
 * label and compiling to the selected one. Of the atoms, the days one depends on state kept
 * between evaluations, so it has its own saving and loading; the other three measure anew on each
 * call. The kinds must be registered before an item is constructed, because the constructor fills
 * its slots from the registry.
 */
#include "Game/TriggersSystem/Conditions/SC_Counter.h"

#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptCounts.h"
#include "Game/Utility/DDATemplatedParam.h"
#include "engine/core/EnumWithNames.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::TriggerSystem {

namespace {

const xEnumWithNames::ePair COUNTER_TYPES[] = {{"days", SCT_DAYS}, {"tags", SCT_TAGS}, {"raw", SCT_RAW}, {"class", SCT_CLASS}, {nullptr, 0}};

template <class Counter>
ScriptCounterRegInfo& KindRecord() {
    // The template gives each counter class its own static record, which outlives the call, so a
    // reference to it can be handed to the registry.
    static ScriptCounterRegInfo info(Counter::KIND, []() -> ScriptCounter* { return new Counter; });
    return info;
}

}  // namespace

void RegisterScriptCounterKinds() {
    xEnumWithNames::eTable<ScriptCounterType>::Set(COUNTER_TYPES);
    ScriptCounterRegistry& registry = ScriptCounterRegistry::Get();
    registry.Append(KindRecord<DaysScriptCounter>());
    registry.Append(KindRecord<TagsScriptCounter>());
    registry.Append(KindRecord<RawScriptCounter>());
    registry.Append(KindRecord<ClassScriptCounter>());
}

SC_Counter::SC_Counter() {
    // The kind number is also the slot index. A kind the registry does not find leaves its slot
    // null, which the methods below allow for.
    for (int kind = 0; kind < SLOTS; ++kind)
        if (ScriptCounterRegInfo* info = ScriptCounterRegistry::Get().Find(kind)) m_counters[kind].reset(info->Create());
}

SC_Counter::eInfo& SC_Counter::Info() {
    static eInfo info("Counter", []() -> xHelper::eScriptTerm* { return new SC_Counter; });
    return info;
}

// The selection can be changed from outside through Selected(), so numbers such as -1 or 5 are
// turned into null before they index the array.
ScriptCounter* SC_Counter::Counter(int kind) const { return kind >= 0 && kind < SLOTS ? m_counters[kind].get() : nullptr; }

void SC_Counter::HandleFields() {
    // The selector comes first, so the fields handled next belong to the kind just chosen.
    Utility::ExchangeEnum("type", m_selected, xEnumWithNames::eTable<ScriptCounterType>::Get());
    if (ScriptCounter* counter = Counter(m_selected)) counter->HandleParams();
}

string SC_Counter::DDA_Export() const {
    string label;
    if (const ScriptCounter* counter = Counter(m_selected)) counter->Describe(label);
    return label;
}

void SC_Counter::Store(xHelper::eCompiler& compiler) {
    if (const ScriptCounter* counter = Counter(m_selected)) counter->Store(compiler);
}

}  // namespace Game::TriggerSystem

namespace Game {

using TriggerSystem::PackVerdict;
using TriggerSystem::ReadScriptArguments;

int AtomDaysCounter::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) {
    xScript::SetErr(result);
    float count = 0.0f;
    if (!ReadScriptArguments(args, count)) return 0;
    PackVerdict(result, false);
    DaysScriptCounter& counter = Held(data);
    // Starting just once keeps the measure running from the first evaluation; restarting on each
    // call would hold it back from its target.
    if (!counter.IsStarted()) counter.Start();
    counter.SetTargetCount(count);
    // For a target of 2.0, a current 1.5 gives false and 2.0 or more gives true.
    PackVerdict(result, counter.Current() >= counter.TargetCount());
    return 0;
}

void AtomDaysCounter::SerializeAtom(xIo::xSdl::eWriter& writer) {
    writer.begb("atom");
    // Null data makes Held choose the atom's own counter.
    DataStore(writer, nullptr);
    writer.endbl();
}

void AtomDaysCounter::DeserializeAtom(xIo::xSdl::eReader& reader) {
    reader.EnterBlock();
    DataLoad(reader, nullptr);
    // Checked after the load and before the block is closed, so anything beyond the day count is
    // refused.
    if (!reader.End()) reader.Fail("a days counter's saved atom holds its day count alone");
    reader.endb();
}

bool AtomDaysCounter::KeepsAtomData() const { return HeldCounter().IsStarted(); }

void AtomDaysCounter::DataStore(xIo::xSdl::eWriter& writer, void* data) {
    // A counter not started yet has no count to keep: it starts at its first evaluation.
    if (Held(data).IsStarted()) Held(data).Save(writer);
}

void AtomDaysCounter::DataLoad(xIo::xSdl::eReader& reader, void* data) {
    // An empty block means the saved counter had not started, so one already running here must be
    // reset or it would keep its old count.
    if (reader.End())
        Held(data).Reset();
    else
        Held(data).Load(reader);
}

int AtomTagsCounter::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    float count = 0.0f;
    string tag;
    if (!ReadScriptArguments(args, count, tag)) return 0;
    // This is equality, not "at least": with 3.0, a fourth living carrier makes the answer false
    // again.
    PackVerdict(result, static_cast<float>(TriggerSystem::LivingTagCount(tag)) == count);
    return 0;
}

int AtomRawCounter::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    float count = 0.0f;
    string raw, kingdom;
    if (!ReadScriptArguments(args, count, raw, kingdom)) return 0;
    // The script gives type before kingdom, but the helper takes the kingdom first; both are
    // strings, so a swap would still compile.
    PackVerdict(result, TriggerSystem::RawCount(kingdom, raw) == count);
    return 0;
}

int AtomClassCounter::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    float count = 0.0f;
    string entityClass, kingdom;
    if (!ReadScriptArguments(args, count, entityClass, kingdom)) return 0;
    // The kingdom leads here too, in contrast to the order in which the arguments are read.
    PackVerdict(result, TriggerSystem::ClassCount(kingdom, entityClass) == count);
    return 0;
}

}  // namespace Game
