#pragma once
// "gui.lock_item" (atom "sc_lock_gui_item"): deactivates ("lock" 0) or reactivates ("unlock" 1)
// controls of the main game window, for instance to lead the player through a tutorial; any
// other mode changes nothing. The controls are a blank-separated list of names, each acted on
// as GUI::Dynamic::ExpandControlName expands it ("~<group>": every control of that dynamic group).
// Locking records the control among the blocked ones (saved with the game), unlocking drops it.
//
// Page "properties": "Button" (several picks of the lockable buttons), "Mode". Script text:
// {sc_lock_gui_item  "<buttons>" <mode>}. Tree label: "M: <mode name>; C: <buttons>".
#include "Game/TriggersSystem/ParamNames.h"
#include "Game/TriggersSystem/SC_Item.h"
#include "Game/Utility/TriggerParams.h"
#include "engine/scene/ScriptItems.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

enum SC_LOCK_GUI_TYPE : int { LOCK_GUI_LOCK = 0, LOCK_GUI_UNLOCK = 1 };

// The mode names, made known when the family registers.
void SetLockGUINames();

// The editor's choice list of "Button": Game::Ui::ListLockableButtons.
void GetGuiButtons(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);

struct ParamNameGenerated_Buttonname {
    static constexpr const char* Name() { return "Button"; }
};

class LockGUITrigger : public SC_Item<xHelper::eScriptCommand> {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

    string DDA_Export() const override;
    void Store(xHelper::eCompiler& compiler) override;

    string& Buttons() { return m_buttons.Value(); }
    int& Mode() { return m_mode.Value(); }

protected:
    void HandleFields() override;

private:
    DDATemplatedSetParam<string, ParamNameGenerated_Buttonname, &GetGuiButtons> m_buttons;
    DDATemplatedParam<SC_LOCK_GUI_TYPE, ParamNameGenerated_Modename> m_mode;
};

class eAtom_sc_lock_gui_item : public xScript::eAtom {
public:
    static constexpr const char* NAME = "sc_lock_gui_item";
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
