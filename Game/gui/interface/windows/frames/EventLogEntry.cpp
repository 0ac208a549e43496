/*
 * Builds log entries and carries out what a click on them does. The base class keeps the texts and
 * settles the id, and the entity variant adds a soft link that is resolved again at each use, so
 * an entry may outlast its entity.
 */
#include "Game/gui/interface/windows/frames/EventLogEntry.h"

#include <utility>

#include "Game/CameraControl/CameraEvents.h"
#include "Game/Sound/LogLogic.h"
#include "Game/Utility/SelectionQueries.h"
#include "Game/gui/ViewOptions.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"

namespace Game::Ui {

namespace {

// Shared by every entry of the run; the fixed ids stay below the first automatic one.
int g_lastEventLogId = 2;

std::string EntityIconName(const xEntity::eEntity* entity) { return entity ? "IMG_" + entity->RawId().Text() : std::string(); }

}  // namespace

// The counter starts at 2 and is raised before use, so the first automatic id is 3 and cannot
// replace fixed entries 0 and 1. Other ids are kept as given.
IEventLogAction::IEventLogAction(std::string text, std::string icon, std::string advice, int id)
    : m_text(std::move(text)), m_icon(std::move(icon)), m_advice(std::move(advice)), m_id(id == kAutoId ? ++g_lastEventLogId : id) {}

void IEventLogAction::PlayAdvice() {
    if (!m_advice.empty()) Sound::LogLogic::Instance().SetLogKey(m_advice);
}

EventFocusEntity::EventFocusEntity(std::string text, xEntity::eEntity* entity, std::string advice, int id)
    : IEventLogAction(std::move(text), EntityIconName(entity), std::move(advice), id), m_entity(entity) {}

EventFocusEntity::EventFocusEntity(std::string text, std::string icon, xEntity::eEntity* entity, std::string advice, int id)
    : IEventLogAction(std::move(text), std::move(icon), std::move(advice), id), m_entity(entity) {}

// Once the link gives null, the click does nothing; the entry itself stays listed.
void EventFocusEntity::OnSelect() {
    xEntity::eEntity* entity = m_entity.Get();
    if (!entity) return;
    eEvent(Camera::EV_LOOK_AT, new Camera::LookAtEventData(entity, false)).Send();
    SelectEntity(entity, 256, 0, 0);
}

bool EventFocusEntity::IsValid() const { return ViewOptions::Of(m_entity.Get())->needEventLog; }

}  // namespace Game::Ui
