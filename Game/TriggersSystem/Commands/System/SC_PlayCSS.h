#pragma once
// "css.play" (atom "sc_play_css"): spawns the cut-scene entity of that name, which the cut-scene
// manager then adopts and plays (or refuses while an earlier one is still there). The name is
// sought exactly as written among the cut-scene types (the sorted names under "/entity/css/"); a
// name not among them writes "Can not execute PLAY CSS script command. CSS {name = <name>} not
// found". The command completes at once; it waits only while the game is paused or the game
// message box is open (PresentationWait.h).
//
// Page "properties": "css" (a cut-scene type). Script text: {sc_play_css  "<css>"}. Tree label:
// "CSS: <css>".
#include "Game/TriggersSystem/SC_Item.h"
#include "engine/scene/ScriptItems.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

class SC_PlayCSS : public SC_Item<xHelper::eScriptCommand> {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

    string DDA_Export() const override { return "CSS: " + m_css; }
    void Store(xHelper::eCompiler& compiler) override;

    string& Css() { return m_css; }

protected:
    void HandleFields() override;

private:
    string m_css;
};

class eAtom_sc_play_css : public xScript::eAtom {
public:
    static constexpr const char* NAME = "sc_play_css";
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
