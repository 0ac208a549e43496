#pragma once
// The engine atom "delay": {delay T} holds its stack for T seconds of script time - a timer from
// the stack's base (Timer.h), on the game clock unless the base's factory says otherwise. T is a
// float (an int converts); 0 or less yields the stack for one step. The timer is the atom's
// per-stack data, so a wait is saved and restored with the stack. Evaluated outside a stack it
// waits for nothing.
#include "engine/script/Atom.h"

namespace xScript {

class eAtom_delay : public eAtom {
public:
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
    void* DataCreate() override;
    void DataDestroy(void* data) override;
    void DataLoad(xIo::xSdl::eReader& reader, void* data) override;
    void DataStore(xIo::xSdl::eWriter& writer, void* data) override;
};

}  // namespace xScript
