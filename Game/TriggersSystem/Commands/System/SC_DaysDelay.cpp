/*
 * Makes a script wait for a number of day changes by running the same atom again on each turn.
 * Execute starts the counter on the first run, suspends the stack while the count is too low and
 * resets the counter when it is reached. The Data methods create, save, load and free that
 * counter.
 */
#include "Game/TriggersSystem/Commands/System/SC_DaysDelay.h"

#include "Game/TriggersSystem/DaysScriptCounter.h"
#include "Game/Utility/DDATemplatedParam.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/scene/ScriptCompiler.h"
#include "engine/script/Arguments.h"
#include "engine/script/Stack.h"

namespace Game::TriggerSystem {

SC_DaysDelay::eInfo& SC_DaysDelay::Info() {
    static eInfo info("delay_days", []() -> xHelper::eScriptCommand* { return new SC_DaysDelay; });
    return info;
}

void SC_DaysDelay::DDA_Handle() {
    xHelper::eScriptCommand::DDA_Handle();
    Utility::ExchangeFloat("", m_days, xDda::eValueInfo::WithFlag(5, true));
}

void SC_DaysDelay::Store(xHelper::eCompiler& compiler) {
    compiler << "{sc_delay_days ";
    OnStore(compiler);
    compiler << "}";
}

void SC_DaysDelay::OnStore(xHelper::eCompiler& compiler) { compiler.StoreFloat(m_days); }

int eAtomDayDelay::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) {
    xScript::SetErr(result);
    float days = 0.0f;
    if (!xScript::GetFloatArgument(days, args[0], "")) return 0;
    // A zero delay is only reported here; control goes on to the counter below and does not return
    // early.
    if (days == 0.0f) {
        xDebug::Warning(0, "TriggersSystem/Commands/System/SC_DaysDelay.cpp", __LINE__, format("%1%: zero time", Name()));
        if (xScript::stack) xScript::stack->Suspend(2);
    }
    // Outside a stack (a call evaluated on its own) there is nothing to wait on.
    auto* counter = static_cast<DaysScriptCounter*>(data);
    if (!counter) return 0;
    // The atom runs again on every turn of the wait, so starting must happen once or the count
    // would begin anew each time.
    if (!counter->Started()) counter->Start();
    // For 2 days, counts 0 and 1 suspend the stack again and count 2 lets it pass.
    if (counter->Current() < days) {
        if (xScript::stack) xScript::stack->Suspend(1);
        return 0;
    }
    // Done: a later run of this command counts from zero again.
    counter->Reset();
    return 0;
}

void* eAtomDayDelay::DataCreate() { return new DaysScriptCounter; }

// The cast back to the counter's type is needed for its destructor to run; deleting a null pointer
// does nothing.
void eAtomDayDelay::DataDestroy(void* data) { delete static_cast<DaysScriptCounter*>(data); }

void eAtomDayDelay::DataLoad(xIo::xSdl::eReader& reader, void* data) {
    if (data) static_cast<DaysScriptCounter*>(data)->Load(reader);
}

void eAtomDayDelay::DataStore(xIo::xSdl::eWriter& writer, void* data) {
    if (data) static_cast<DaysScriptCounter*>(data)->Save(writer);
}

}  // namespace Game::TriggerSystem
