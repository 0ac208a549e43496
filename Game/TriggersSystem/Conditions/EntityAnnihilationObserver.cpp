/*
 * Builds the shared label and atom call; Store fixes the frame, while the virtual Opening,
 * StoreParams and EntitiesText let each observer supply its own atom name and arguments.
 */
#include "Game/TriggersSystem/Conditions/EntityAnnihilationObserver.h"

#include "Game/Utility/StoreQuotedParam.h"

namespace Game::TriggerSystem {

string EntityAnnihilationObserver::Describe() const { return "E: " + EntitiesText() + "; K: " + m_kingdom.Value(); }

void EntityAnnihilationObserver::Store(xHelper::eCompiler& compiler) const {
    compiler << Opening();
    StoreParams(compiler);
    compiler << "}";
}

void EntityAnnihilationObserver::StoreParams(xHelper::eCompiler& compiler) const {
    StoreQuotedParam(compiler, EntitiesText());
    m_kingdom.StoreParams(compiler);
}

}  // namespace Game::TriggerSystem
