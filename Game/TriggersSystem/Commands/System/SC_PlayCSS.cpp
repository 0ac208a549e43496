/*
 * Lets a script start a cut scene by spawning its entity. The command class edits the name and
 * writes it as the single quoted argument of sc_play_css; the atom reads it back, waits while
 * presentation is blocked, checks the name against the cut-scene data base and only then spawns.
 */
#include "Game/TriggersSystem/Commands/System/SC_PlayCSS.h"

#include "Game/CSS/CSSDataBase.h"
#include "Game/TriggersSystem/Commands/System/PresentationWait.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/Utility/BinarySearchString.h"
#include "Game/Utility/BrowseLists.h"
#include "Game/Utility/DDATemplatedParam.h"
#include "Game/Utility/StoreQuotedParam.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/RawId.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/ScriptCompiler.h"

namespace Game::TriggerSystem {

SC_PlayCSS::eInfo& SC_PlayCSS::Info() {
    static eInfo info("css.play", []() -> xHelper::eScriptCommand* { return new SC_PlayCSS; });
    return info;
}

void SC_PlayCSS::HandleFields() {
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    info.browse = &Utility::GetCSSEntities;
    Utility::ExchangeScriptText("css", m_css, info);
}

void SC_PlayCSS::Store(xHelper::eCompiler& compiler) {
    compiler << "{sc_play_css ";
    StoreQuotedParam(compiler, m_css);
    compiler << "}";
}

int eAtom_sc_play_css::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    if (!ReadScriptArguments(args, name)) return 0;
    // Held before the lookup, so an unknown name is reported once the wait is over, not on every
    // held run.
    if (HoldWhilePresentationBlocked()) return 0;
    const CSSDataBase* css = GetCSSDataBase();
    // The binary search relies on Names being sorted. A missing data base is reported like an
    // unknown name, and returning here keeps an unlisted name from reaching the spawn.
    if (!css || !Utility::BinarySearchString(css->Names(), name)) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can not execute PLAY CSS script command. CSS {name = " << name << "} not found"
                                                << xConsole::endl;
        return 0;
    }
    // The cut-scene manager adopts the entity when it enters the scene.
    xEntity::eSpawn(xEntity::xRaw::eId(name)).Manager(0).Entity();
    return 0;
}

}  // namespace Game::TriggerSystem
