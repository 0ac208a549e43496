#pragma once
// The data of the parties' events (created, dissolved, a member left or joined): the party's id.
#include "engine/core/EventData.h"

namespace Game::AI {

class PartyEventData : public eEventData {
public:
    explicit PartyEventData(int partyId) : partyId(partyId) {}
    const char* ClassName() const override { return "class Game::AI::PartyEventData"; }
    int partyId;
};

}  // namespace Game::AI
