/*
 * Holds one object per registered kind beside a table of enabled flags that is derived from the
 * list text. SetList and DDA_Handle change the text and then rebuild the flags through
 * RecomputeEnabled, while Check looks at the flags and objects and never at the text, so a new way
 * of changing the text must rebuild the flags too.
 */
#include "Game/Spawn/Prerequisites/SpawnProgramPrerequsityCollection.h"

#include <sstream>

#include "engine/dda/Context.h"
#include "engine/dda/Declare.h"
#include "engine/dda/Exchange.h"

namespace Game {

SpawnProgramPrerequsityCollection::SpawnProgramPrerequsityCollection() {
    // The registry is asked once, here: a kind registered after this point stays null in this
    // collection.
    for (int kind = 0; kind < SPK_COUNT; ++kind)
        if (SpawnPrerequsityRegInfo* info = SpawnPrerequsityRegistry::Get().Find(kind)) m_instances[kind].reset(info->Create());
}

SpawnProgramPrerequsityBase* SpawnProgramPrerequsityCollection::Get(int kind) const {
    return kind >= 0 && kind < SPK_COUNT ? m_instances[kind].get() : nullptr;
}

bool SpawnProgramPrerequsityCollection::Check(const xEntity::eEntity* spawner) const {
    for (int kind = 0; kind < SPK_COUNT; ++kind) {
        if (!m_enabled[kind]) continue;
        // An enabled kind whose creator is missing cannot be tested: it does not hold.
        if (!m_instances[kind] || !m_instances[kind]->Check(spawner)) return false;
    }
    // Also reached with an empty list, so a program without prerequisites passes.
    return true;
}

void SpawnProgramPrerequsityCollection::SetList(const std::string& text) {
    m_list = text;
    RecomputeEnabled();
}

void SpawnProgramPrerequsityCollection::RecomputeEnabled() {
    // Clearing first switches off kinds whose names have left the text.
    m_enabled.fill(false);
    std::istringstream words(m_list);
    std::string word;
    while (words >> word) {
        const int kind = SpawnPrerequsityKindOf(word);
        if (kind >= 0) m_enabled[kind] = true;
    }
}

void SpawnProgramPrerequsityCollection::DDA_Handle() {
    const bool changed = xDda::Exchange("Prerequsities_list", m_list);
    const xDda::eContext* context = xDda::eContext::current;
    // The flags must be current before the loop below, which picks the sub-levels by them.
    if (changed || (context && context->Kind() == xDda::REQUEST_LOAD)) RecomputeEnabled();
    if (!xDda::SublevelBegin("Prerequsities")) return;
    for (int kind = 0; kind < SPK_COUNT; ++kind) {
        if (!m_enabled[kind] || !m_instances[kind]) continue;
        if (!xDda::SublevelBegin(SpawnPrerequsityName(kind))) continue;
        m_instances[kind]->DDA_Handle();
        xDda::SublevelEnd();
    }
    xDda::SublevelEnd();
}

}  // namespace Game
