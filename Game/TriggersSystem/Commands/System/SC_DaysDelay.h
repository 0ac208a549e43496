#pragma once
// "delay_days" (atom "sc_delay_days"): holds the script stack that reaches it until that many day
// changes have happened, then lets it go on. A fractional number waits for the next whole number
// of day changes (1.5 days end at the second); 0 is reported ("sc_delay_days: zero time") and
// does not wait; a negative number does not wait.
//
// The day count is the stack's own data (a DaysScriptCounter): made when the stack reaches the
// command, saved with a waiting stack ({data <count>}) and started again with that count when the
// game is loaded, freed when the stack leaves. Stacks waiting on the same command count apart.
//
// Page: one float field with an empty name (value information flag 5). Script text:
// {sc_delay_days  <days>}; the tree label is the engine's.
#include "engine/scene/ScriptItems.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

class SC_DaysDelay : public xHelper::eScriptCommand {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

    float& Days() { return m_days; }
    void DDA_Handle() override;
    void Store(xHelper::eCompiler& compiler) override;
    void OnStore(xHelper::eCompiler& compiler) override;

private:
    float m_days = 0.0f;
};

class eAtomDayDelay : public xScript::eAtom {
public:
    static constexpr const char* NAME = "sc_delay_days";

    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
    void* DataCreate() override;
    void DataDestroy(void* data) override;
    void DataLoad(xIo::xSdl::eReader& reader, void* data) override;
    void DataStore(xIo::xSdl::eWriter& writer, void* data) override;
};

}  // namespace Game::TriggerSystem
