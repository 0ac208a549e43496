/*
 * Exchanges the quest's log page and keeps the owned counter in step with the chosen type. The
 * type passes before the counter's parameters, because it decides which counter receives them.
 */
#include "Game/QuestManagement/SC_QuestData.h"

#include "engine/dda/Context.h"
#include "engine/dda/Request.h"

namespace Game {

SC_Quest_Data::SC_Quest_Data() = default;
SC_Quest_Data::~SC_Quest_Data() = default;

void SC_Quest_Data::MakeCounter() {
    // A counter of the right kind is kept, so its target count survives a repeated call.
    if (m_counter && m_counter->Kind() == m_counterType.Value()) return;
    m_counter.reset();
    if (ScriptCounterRegInfo* info = ScriptCounterRegistry::Get().Find(m_counterType.Value())) m_counter.reset(info->Create());
}

void SC_Quest_Data::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    m_name.HandleDDA();
    m_description.HandleDDA();
    m_type.HandleDDA();
    m_kingdom.HandleDDA();
    m_counterText.HandleDDA();
    const bool typeSet = m_counterType.HandleDDA();
    const xDda::eContext* ctx = xDda::eContext::current;
    const bool loading = ctx && ctx->RequireLoad();
    if (typeSet || loading) MakeCounter();
    if (loading && m_counter) m_counter->Start();
    if (m_counter) m_counter->HandleParams();
}

}  // namespace Game
