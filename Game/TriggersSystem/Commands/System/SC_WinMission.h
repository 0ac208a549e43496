#pragma once
// "Win mission" (atom "Win_Mission"): the kingdoms it names win and, in the same step, every other
// kingdom a human plays loses. Each kingdom concerned is announced (7000089 won, 7000090 lost);
// when this peer's kingdom is concerned the match ends for its client through the multiplayer
// library (AfterMatchUserAction, result 0 won or 1 lost), so every peer records it in order.
// An empty text makes this peer's player win at once and declares nobody a loser.
#include "Game/TriggersSystem/Commands/System/SC_MissionResultCommand.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

class SC_WinMission : public SC_MissionResultCommand {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

protected:
    const char* Opening() const override { return "{Win_Mission "; }
};

class eAtom_Win_Mission : public xScript::eAtom {
public:
    static constexpr const char* NAME = "Win_Mission";
    static constexpr int EV_KINGDOM_WON = 7000089;
    static constexpr int EV_KINGDOM_LOST = 7000090;

    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
