#pragma once
// "Lose mission" (atom "Lose_mission"): the kingdoms it names lose. Each is announced with 7000090
// (repeated names repeat); when this peer's kingdom is named the match ends for its client
// (AfterMatchUserAction, result 1). An empty text makes this peer's player lose at once and sends
// no event.
#include "Game/TriggersSystem/Commands/System/SC_MissionResultCommand.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

class SC_LoseMission : public SC_MissionResultCommand {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

protected:
    const char* Opening() const override { return "{Lose_mission "; }
};

class eAtom_Lose_mission : public xScript::eAtom {
public:
    static constexpr const char* NAME = "Lose_mission";

    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
