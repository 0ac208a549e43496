#include "Game/Units/UnitsObserver.h"

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitEventData.h"
#include "engine/core/Event.h"

namespace Game {

namespace {

const int EVENTS[] = {Unit::EV_UNIT_APPEARED, Unit::EV_UNIT_GONE, EntityNationality::EV_FATHERLAND_CHANGED};

// The entity's fatherland, or null when it has none.
const KingdomDescriptor* Fatherland(const xEntity::eEntity* entity) {
    const EntityNationality* nationality = EntityNationality::Find(entity);
    return nationality && nationality->HasFatherland() ? &nationality->GetFatherland() : nullptr;
}

}  // namespace

UnitsObserver* UnitsObserver::Get() { return Utility::FindSceneExtender<UnitsObserver>(); }

const xScene::eExtender::eIR_Info& UnitsObserver::E_StaticInfo() const { return Utility::SceneExtenderRecord<UnitsObserver>(); }

const Utility::EntitySmartVector* UnitsObserver::Units(const KingdomDescriptor& kingdom) const {
    const auto found = m_units.find(kingdom);
    return found == m_units.end() ? nullptr : found->second.get();
}

Utility::EntitySmartVector* UnitsObserver::FindList(const KingdomDescriptor& kingdom) {
    const auto found = m_units.find(kingdom);
    return found == m_units.end() ? nullptr : found->second.get();
}

Utility::EntitySmartVector& UnitsObserver::List(const KingdomDescriptor& kingdom) {
    std::unique_ptr<Utility::EntitySmartVector>& list = m_units[kingdom];
    if (!list) {
        list = std::make_unique<Utility::EntitySmartVector>();
        list->reserve(LIST_RESERVE);
    }
    return *list;
}

void UnitsObserver::Subscribe(bool on) {
    for (int id : EVENTS) SetHandler(id, on);
}

void UnitsObserver::Init() {
    m_units.clear();
    Subscribe(true);
}

void UnitsObserver::Destroy() {
    m_units.clear();
    Subscribe(false);
}

void UnitsObserver::HandleEvent(const eEvent& event) {
    if (event.Id() == EntityNationality::EV_FATHERLAND_CHANGED) {
        const auto* change = event.DataAs<FatherlandChangedEventData>();
        if (!change || !HasExtenderSlot<Unit>(change->entity)) return;
        if (change->newFatherland) List(*change->newFatherland).AddUnique(change->entity);
        if (change->oldFatherland)
            if (Utility::EntitySmartVector* old = FindList(*change->oldFatherland)) old->Remove(change->entity);
        return;
    }
    const auto* data = event.DataAs<UnitEventData>();
    if (!data) return;
    const KingdomDescriptor* kingdom = Fatherland(data->entity);
    if (!kingdom) return;
    if (event.Id() == Unit::EV_UNIT_APPEARED) {
        List(*kingdom).AddUnique(data->entity);
    } else if (event.Id() == Unit::EV_UNIT_GONE) {
        if (Utility::EntitySmartVector* list = FindList(*kingdom)) list->RemoveNulls();
    }
}

}  // namespace Game
