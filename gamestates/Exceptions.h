#pragma once
// The state machine's structural errors. Nothing in the library catches them: they reach whoever
// sent the event (or built the tree).
#include <stdexcept>

#include "engine/core/String.h"

class eEvent;

namespace GameStates {

// A leaf refused its activation, or a container has no entry transition for the activating event:
// "<where>; <what>; Event : <event name>".
class EInvalidEvent : public std::runtime_error {
public:
    EInvalidEvent(const string& where, const string& what, const eEvent& event);
};

// A transition that cannot be registered: "<where>; transition <transition text>: <what>".
class EInvalidTransition : public std::runtime_error {
public:
    EInvalidTransition(const string& where, const string& transitionText, const string& what);
};

}  // namespace GameStates
