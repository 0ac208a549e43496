/*
 * Builds events and sends them: both sends first log the event while logging is on, then run the
 * handlers before returning.
 */
#include "engine/core/Event.h"

#include "engine/core/EventLog.h"
#include "engine/core/EventRouting.h"
#include "engine/core/Eventable.h"

eEvent::eEvent(int id, eEventData* data, string name)
    : m_id(id), m_data(data ? data : new eEventData), m_name(std::move(name)) {}

eEvent::eEvent(int id, std::unique_ptr<eEventData> data, string name)
    : m_id(id), m_data(data ? std::move(data) : std::make_unique<eEventData>()), m_name(std::move(name)) {}

eEvent::~eEvent() = default;

void eEvent::Send() const {
    // Recording comes before delivery, so an event that a handler sends is logged after the one it
    // reacts to.
    if (eEventLog::Enabled()) eEventLog::Record({m_id, m_name, m_data->ClassName(), false});
    xEventRouting::Deliver(*this);
}

void eEvent::Send(eEventable* receiver) const {
    if (eEventLog::Enabled()) eEventLog::Record({m_id, m_name, m_data->ClassName(), true});
    if (receiver) receiver->Router(*this);
}
