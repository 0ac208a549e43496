/*
 * Turns an arrival observer's fields into the text of a script call. Store in each observer passes
 * its opening text to StoreCall, which calls the virtual StoreParams; each override writes the
 * base's zone argument first and then its own. The argument order must stay the one the matching
 * atom reads.
 */
#include "Game/TriggersSystem/Conditions/EntityArrivalObserver.h"

#include "Game/Utility/StoreQuotedParam.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Entity.h"
#include "engine/scene/Zone.h"

namespace Game::TriggerSystem {

void EntityArrivalObserver::StoreParams(xHelper::eCompiler& compiler) const {
    StoreQuotedParam(compiler, m_zone ? m_zone->Id().str() : string());
}

// For a tag "guard" and a count of 3 the text is the opening, the quoted zone id, "guard", 3 and
// the closing brace.
void EntityArrivalObserver::StoreCall(xHelper::eCompiler& compiler, const char* opening) const {
    compiler << opening;
    StoreParams(compiler);
    compiler << "}";
}

void EntityNameArrivalObserver::DDA_Handle() {
    if (xDda::SublevelBegin("Entity type")) {
        m_type.HandleDDA();
        xDda::SublevelEnd();
    }
}

void EntityNameArrivalObserver::StoreParams(xHelper::eCompiler& compiler) const {
    EntityArrivalObserver::StoreParams(compiler);
    m_type.StoreParams(compiler);
}

void EntityNameExtenderArrivalObserver::DDA_Handle() {
    if (xDda::SublevelBegin("Named entity")) {
        m_name.HandleDDA();
        // The id is looked up only while the sub-level is open; setting the text through Name()
        // leaves the old id in place until then.
        const xEntity::eEntity* entity = FindEntityByName(m_name.Value());
        m_objectId = entity ? entity->Id().Value() : 0;
        xDda::SublevelEnd();
    }
}

void EntityNameExtenderArrivalObserver::StoreParams(xHelper::eCompiler& compiler) const {
    EntityArrivalObserver::StoreParams(compiler);
    m_name.StoreParams(compiler);
    compiler.StoreInt(m_objectId);
}

void EntityTagArrivalObserver::DDA_Handle() {
    m_tag.HandleDDA();
    m_count.HandleDDA();
}

string EntityTagArrivalObserver::DDA_Export() const {
    return "T: " + m_tag.Value() + "; C: " + std::to_string(m_count.Value());
}

void EntityTagArrivalObserver::StoreParams(xHelper::eCompiler& compiler) const {
    EntityArrivalObserver::StoreParams(compiler);
    m_tag.StoreParams(compiler);
    m_count.StoreParams(compiler);
}

void PlayerUnitArrivalObserver::StoreParams(xHelper::eCompiler& compiler) const {
    EntityArrivalObserver::StoreParams(compiler);
    m_kingdom.StoreParams(compiler);
}

}  // namespace Game::TriggerSystem
