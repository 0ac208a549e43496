/*
 * Holds a script stack until a timer kept as the atom's per-stack data has elapsed. The first run
 * arms the timer, and later runs with the same data only ask whether it is done.
 */
#include "engine/script/AtomDelay.h"

#include "engine/script/Arguments.h"
#include "engine/script/Base.h"
#include "engine/script/Stack.h"
#include "engine/script/Timer.h"

namespace xScript {

int eAtom_delay::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) {
    float seconds = 0.0f;
    if (!GetFloatArgument(seconds, args[0], "")) {
        SetErr(result);
        return 0;
    }
    auto* timer = static_cast<eTimer*>(data);
    if (!stack || !timer) return 0;
    // Once set, the timer keeps its first duration, so a different argument value on a later run
    // does not change the wait.
    if (!timer->IsSet()) {
        if (!(seconds > 0.0f)) {
            stack->Suspend(2);
            return 0;
        }
        timer->Set(seconds);
    }
    if (!timer->Elapsed()) stack->Suspend(1);
    return 0;
}

// Ownership passes to the caller as a raw pointer, and DataDestroy must take it back.
void* eAtom_delay::DataCreate() { return (stack ? stack->Base().CreateTimer() : MakeGameTimer()).release(); }

void eAtom_delay::DataDestroy(void* data) { delete static_cast<eTimer*>(data); }

void eAtom_delay::DataLoad(xIo::xSdl::eReader& reader, void* data) {
    if (data) static_cast<eTimer*>(data)->Load(reader);
}

void eAtom_delay::DataStore(xIo::xSdl::eWriter& writer, void* data) {
    if (data) static_cast<eTimer*>(data)->Store(writer);
}

}  // namespace xScript
