/*
 * Each constructor joins the whole message before the base is built, so the exception keeps the
 * event's name as text and no reference to the event.
 */
#include "gamestates/Exceptions.h"

#include "engine/core/Event.h"

namespace GameStates {

EInvalidEvent::EInvalidEvent(const string& where, const string& what, const eEvent& event)
    : std::runtime_error(where + "; " + what + "; Event : " + event.Name()) {}

EInvalidTransition::EInvalidTransition(const string& where, const string& transitionText, const string& what)
    : std::runtime_error(where + "; transition " + transitionText + ": " + what) {}

}  // namespace GameStates
