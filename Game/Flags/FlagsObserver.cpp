/*
 * Keeps three lists of entities in step with the flag events. Init empties the lists, notes the
 * current scene's world and subscribes; from then on HandleEvent adds or removes the entity an
 * event carries, until Destroy unsubscribes.
 */
#include "Game/Flags/FlagsObserver.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Flags/FlagEvents.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/scene/Scene.h"

namespace Game::Flags {

namespace {

const int OBSERVED_EVENTS[] = {EV_FEAR_FLAG_ATTACHED, EV_FEAR_FLAG_GONE, EV_ORDER_FLAG_ATTACHED,
                      EV_ORDER_FLAG_EMPTIED, EV_EXPLORE_FLAG_ATTACHED, EV_EXPLORE_FLAG_GONE};

}  // namespace

FlagsObserver* FlagsObserver::Get() { return Utility::FindSceneExtender<FlagsObserver>(); }

const xScene::eExtender::eIR_Info& FlagsObserver::E_StaticInfo() const { return Utility::SceneExtenderRecord<FlagsObserver>(); }

void FlagsObserver::Subscribe(bool on) {
    for (int id : OBSERVED_EVENTS) SetHandler(id, on);
}

void FlagsObserver::Init() {
    for (auto* list : {&m_fearFlags, &m_orderFlags, &m_exploreFlags}) {
        list->clear();
        list->reserve(LIST_RESERVE);
    }
    // Without a current scene m_world becomes null, and HandleEvent then accepts entities of
    // whatever world they belong to.
    m_world = xScene::eScene::the ? &xScene::eScene::the->World() : nullptr;
    Subscribe(true);
}

void FlagsObserver::Destroy() { Subscribe(false); }

void FlagsObserver::HandleEvent(const eEvent& event) {
    const auto* data = event.DataAs<FlagEntityEventData>();
    xEntity::eEntity* entity = data ? data->entity : nullptr;
    // The entity's world is compared before a list is touched, so a flag of another scene can
    // neither enter nor leave these lists.
    if (!entity || (m_world && entity->World() != m_world)) return;
    switch (event.Id()) {
        case EV_FEAR_FLAG_ATTACHED: m_fearFlags.AddUnique(entity); break;
        // An order flag can announce itself more than once, after attaching and again with its
        // first order; AddUnique keeps it to one entry.
        case EV_ORDER_FLAG_ATTACHED: m_orderFlags.AddUnique(entity); break;
        case EV_EXPLORE_FLAG_ATTACHED: m_exploreFlags.AddUnique(entity); break;
        case EV_FEAR_FLAG_GONE: m_fearFlags.Remove(entity); break;
        case EV_ORDER_FLAG_EMPTIED: m_orderFlags.Remove(entity); break;
        case EV_EXPLORE_FLAG_GONE: m_exploreFlags.Remove(entity); break;
        default: break;
    }
}

}  // namespace Game::Flags
