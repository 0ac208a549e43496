/*
 * Edits one float as "speed" and compiles it as the single argument of the sc_set_game_speed atom,
 * written between the opening text, which ends in a blank, and the closing brace.
 */
#include "Game/TriggersSystem/Commands/System/SC_SetGameSpeed.h"

#include "Game/Utility/DDATemplatedParam.h"
#include "engine/scene/ScriptCompiler.h"

namespace Game::TriggerSystem {

SC_SetGameSpeed::eInfo& SC_SetGameSpeed::Info() {
    static eInfo info("game.set_speed", []() -> xHelper::eScriptCommand* { return new SC_SetGameSpeed; });
    return info;
}

void SC_SetGameSpeed::HandleFields() { Utility::ExchangeFloat("speed", m_speed, xDda::eValueInfo::Default()); }

void SC_SetGameSpeed::Store(xHelper::eCompiler& compiler) {
    compiler << "{sc_set_game_speed ";
    compiler.StoreFloat(m_speed);
    compiler << "}";
}

}  // namespace Game::TriggerSystem
