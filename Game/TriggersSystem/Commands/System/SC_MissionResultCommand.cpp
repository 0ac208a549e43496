/*
 * Builds the tree label and script text shared by the mission result commands; Opening supplies
 * the brace and command name that Store completes.
 */
#include "Game/TriggersSystem/Commands/System/SC_MissionResultCommand.h"

#include "Game/Utility/StoreQuotedParam.h"
#include "engine/scene/ScriptCompiler.h"

namespace Game::TriggerSystem {

string SC_MissionResultCommand::DDA_Export() const { return "K: " + m_kingdoms.Value(); }

void SC_MissionResultCommand::Store(xHelper::eCompiler& compiler) {
    compiler << Opening();
    StoreQuotedParam(compiler, m_kingdoms.Value());
    compiler << "}";
}

}  // namespace Game::TriggerSystem
