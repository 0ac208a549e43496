/*
 * Locks or unlocks buttons of the main game window from a mission script. The command's page
 * exchanges the button list and the mode, Store writes them as a script call, and the atom's
 * Execute reads that call back and blocks or unblocks each control. Store and Execute must agree
 * on the order, buttons first and mode second.
 */
#include "Game/TriggersSystem/Commands/System/LockGUITrigger.h"

#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/dynamic/ControlNames.h"
#include "Game/gui/dynamic/RefreshDynamicControls.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/scene/ScriptCompiler.h"

namespace Game::TriggerSystem {

namespace {

const xEnumWithNames::ePair LOCK_GUI_MODES[] = {{"lock", 0}, {"unlock", 1}, {nullptr, 0}};

}  // namespace

void SetLockGUINames() { xEnumWithNames::eTable<SC_LOCK_GUI_TYPE>::Set(LOCK_GUI_MODES); }

void GetGuiButtons(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    std::vector<std::string> names;
    Ui::ListLockableButtons(names);
    for (std::string& name : names) items.push_back(std::move(name));
}

LockGUITrigger::eInfo& LockGUITrigger::Info() {
    static eInfo info("gui.lock_item", []() -> xHelper::eScriptCommand* { return new LockGUITrigger; });
    return info;
}

void LockGUITrigger::HandleFields() {
    m_buttons.HandleDDA();
    m_mode.HandleDDA();
}

string LockGUITrigger::DDA_Export() const {
    // A mode without a name in the table gives a null pointer, shown as empty text.
    const char* mode = xEnumWithNames::eTable<SC_LOCK_GUI_TYPE>::NameOf(m_mode.Value());
    return string("M: ") + (mode ? mode : "") + "; C: " + m_buttons.Value();
}

void LockGUITrigger::Store(xHelper::eCompiler& compiler) {
    compiler << "{sc_lock_gui_item ";
    m_buttons.StoreParams(compiler);
    m_mode.StoreParams(compiler);
    compiler << "}";
}

int eAtom_sc_lock_gui_item::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    // The result is set before the arguments are read and not changed later; every path returns 0.
    xScript::SetErr(result);
    string buttons;
    int mode = 0;
    if (!ReadScriptArguments(args, buttons, mode)) return 0;
    // Any other mode must stop here, because the loop below treats whatever is not a lock as an
    // unlock.
    if (mode != LOCK_GUI_LOCK && mode != LOCK_GUI_UNLOCK) return 0;
    GUI::Dynamic::ControlGroupManager& manager = GUI::Dynamic::ControlGroupManager::Instance();
    const std::string window = Ui::MainGameWindow::kWindowName;
    for (const string& piece : SplitScriptList(buttons)) {
        // One listed piece may stand for several controls, so each expanded name is blocked or
        // unblocked separately.
        std::vector<std::string> names;
        GUI::Dynamic::ExpandControlName(piece, names);
        for (const std::string& name : names) {
            if (mode == LOCK_GUI_LOCK)
                manager.Block(window, name);
            else
                manager.Unblock(window, name);
        }
    }
    return 0;
}

}  // namespace Game::TriggerSystem
