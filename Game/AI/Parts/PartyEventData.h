#pragma once
// The data of the parties' events (created, dissolved, a member left or joined): the party's id;
// and of a closed gathering call (7000374): whether it made a party.
#include "engine/core/EventData.h"

namespace Game::AI {

class PartyEventData : public eEventData {
public:
    explicit PartyEventData(int partyId) : partyId(partyId) {}
    const char* ClassName() const override { return "class Game::AI::PartyEventData"; }
    int partyId;
};

class CallClosedEventData : public eEventData {
public:
    explicit CallClosedEventData(bool success) : success(success) {}
    const char* ClassName() const override { return "class Game::AI::CallClosedEventData"; }
    bool success;
};

}  // namespace Game::AI
