#pragma once
// The registration of the units area: so far the unit extender, the items attached to units and
// the units observer.
// The host and the tests call it after the kingdoms' registrations; again changes nothing.
namespace Game {

void RegisterUnits();

}  // namespace Game
