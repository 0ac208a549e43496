#pragma once
// "Counter": one counter of every kind (days 1, tags 2, raw 3, class 4; slot 0 stays empty), made
// from the counter registry by kind. The "type" selector ("days" at first) chooses the counter
// whose page, tree label and script text the item shows; a kind without a counter shows the
// selector alone, has an empty label and compiles nothing. Terms placed inside are not compiled.
//
// Atoms, each carrying a counter of its kind as its data (shared by every stack that runs it,
// saved and loaded with the script state through the counter's saved form):
//   {sc_days_counter  2.0}                  its counter, started on the first evaluation, has
//                                           counted at least 2 days
//   {sc_tags_counter  3.0 "t"}              the living tagged entities number exactly 3
//   {sc_raw_counter  3.0 "tavern" "k1"}     the kingdom's buildings and units of the type: 3
//   {sc_class_counter  3.0 "archer" "k1"}   the kingdom's buildings and units of the class: 3
// The counts are measured afresh (ScriptCounts.h) and compared as exact floats, so a fractional
// count never holds.
#include <array>
#include <memory>

#include "Game/TriggersSystem/ClassScriptCounter.h"
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/DaysScriptCounter.h"
#include "Game/TriggersSystem/RawScriptCounter.h"
#include "Game/TriggersSystem/SC_Item.h"
#include "Game/TriggersSystem/TagsScriptCounter.h"
#include "engine/core/Eventable.h"
#include "engine/scene/ScriptItems.h"

namespace Game::TriggerSystem {

// The kind names and the four kinds in the counter registry.
void RegisterScriptCounterKinds();

class SC_Counter : public SC_Item<xHelper::eScriptCondition>, public eEventable {
public:
    static constexpr int SLOTS = 5;

    SC_Counter();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

    int& Selected() { return m_selected; }
    // The counter of the kind, or null.
    ScriptCounter* Counter(int kind) const;
    string DDA_Export() const override;
    void Store(xHelper::eCompiler& compiler) override;
    void HandleEvent(const eEvent&) override {}

protected:
    void HandleFields() override;

private:
    std::array<std::unique_ptr<ScriptCounter>, SLOTS> m_counters;
    int m_selected = SCT_DAYS;
};

inline constexpr char DAYS_COUNTER_ATOM[] = "sc_days_counter";
inline constexpr char TAGS_COUNTER_ATOM[] = "sc_tags_counter";
inline constexpr char RAW_COUNTER_ATOM[] = "sc_raw_counter";
inline constexpr char CLASS_COUNTER_ATOM[] = "sc_class_counter";

// A counter atom: its counter is its data, made with it and never freed before it.
template <class Counter, const char* Name, int Count>
class CounterAtom : public TermAtom<Name, Count> {
public:
    Counter& HeldCounter() { return m_counter; }
    const Counter& HeldCounter() const { return m_counter; }
    void* DataCreate() override { return &m_counter; }
    void DataDestroy(void*) override {}
    void DataLoad(xIo::xSdl::eReader& reader, void* data) override { Held(data).Load(reader); }
    void DataStore(xIo::xSdl::eWriter& writer, void* data) override { Held(data).Save(writer); }

protected:
    Counter& Held(void* data) { return data ? *static_cast<Counter*>(data) : m_counter; }

private:
    Counter m_counter;
};

}  // namespace Game::TriggerSystem

namespace Game {

class AtomDaysCounter : public TriggerSystem::CounterAtom<DaysScriptCounter, TriggerSystem::DAYS_COUNTER_ATOM, 1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
    // The atom's own block, then the counter's saved form inside it once it has started:
    // {atom 3.0}; {atom} for a counter not started yet, which stays so when read back.
    void SerializeAtom(xIo::xSdl::eWriter& writer) override;
    void DeserializeAtom(xIo::xSdl::eReader& reader) override;
    // A started counter keeps its count between evaluations.
    bool KeepsAtomData() const override;
    // The same as per-stack data (a trigger's condition): {data <n> 3.0} once started, {data <n>}
    // before, which stays unstarted when read back and starts at its first evaluation, as in the
    // game that was saved (an older save's count read back starts it, as it always did).
    void DataStore(xIo::xSdl::eWriter& writer, void* data) override;
    void DataLoad(xIo::xSdl::eReader& reader, void* data) override;
};

class AtomTagsCounter : public TriggerSystem::CounterAtom<TagsScriptCounter, TriggerSystem::TAGS_COUNTER_ATOM, 2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class AtomRawCounter : public TriggerSystem::CounterAtom<RawScriptCounter, TriggerSystem::RAW_COUNTER_ATOM, 3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class AtomClassCounter : public TriggerSystem::CounterAtom<ClassScriptCounter, TriggerSystem::CLASS_COUNTER_ATOM, 3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game
