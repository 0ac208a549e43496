/*
 * Passes the script base a factory, not a finished timer, so each call to it makes a new quant
 * timer that the caller owns.
 */
#include "Game/QuestManagement/QuestScriptBase.h"

#include <memory>

#include "Game/QuestManagement/QuestTimer.h"
#include "engine/entity/ScriptContext.h"
#include "engine/script/Base.h"

namespace Game {

namespace {
std::unique_ptr<xScript::eTimer> MakeQuantTimer() { return std::make_unique<xScript::eQuantTimer>(); }
}  // namespace

xScript::eBase& QuestScriptBase() {
    static xScript::eBase base(&xEntity::StaticBase(), &MakeQuantTimer);
    return base;
}

}  // namespace Game
