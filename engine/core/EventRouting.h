#pragma once
// The subscription table behind eEventable and eEvent (engine-internal).
class eEvent;
class eEventable;

namespace xEventRouting {
void Subscribe(int id, eEventable* receiver);
void Unsubscribe(int id, eEventable* receiver);
void Deliver(const eEvent& event);
// Number of receivers subscribed to the id (diagnostics and tests).
int Count(int id);
}  // namespace xEventRouting
