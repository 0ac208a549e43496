// What brings a lobby nearer its game: an arrival, a kingdom chosen, a player getting ready; not a
// departure, readiness lost, a kingdom given up or a lobby as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/LobbyProgress.h"

namespace {

namespace MP = Game::Multiplayer;

MP::SessionClient LobbyClient(uint32_t id, const std::string& kingdom = "", bool ready = false) {
    MP::SessionClient client;
    client.id = id;
    client.Name = "Player" + std::to_string(id);
    client.kingdom = kingdom;
    client.Ready = ready;
    return client;
}

struct eCase {
    const char* what;
    std::vector<MP::SessionClient> before;
    std::vector<MP::SessionClient> now;
    bool movedOn;
};

TEST(LobbyProgressTest, AnArrivalAKingdomChosenOrAPlayerReadyIsProgressAndNothingElse) {
    const std::vector<eCase> cases = {
        {"the first player arrives", {}, {LobbyClient(0)}, true},
        {"a second player arrives", {LobbyClient(0, "A", true)}, {LobbyClient(0, "A", true), LobbyClient(1)}, true},
        {"one leaves as another arrives", {LobbyClient(0), LobbyClient(1)}, {LobbyClient(0), LobbyClient(2)}, true},
        {"a kingdom chosen", {LobbyClient(0), LobbyClient(1)}, {LobbyClient(0), LobbyClient(1, "D")}, true},
        {"another kingdom chosen, readiness lost with it", {LobbyClient(1, "B", true)}, {LobbyClient(1, "D", false)}, true},
        {"a player gets ready", {LobbyClient(0, "A"), LobbyClient(1, "D")}, {LobbyClient(0, "A"), LobbyClient(1, "D", true)}, true},
        {"nothing changed", {LobbyClient(0, "A", true), LobbyClient(1, "D")}, {LobbyClient(0, "A", true), LobbyClient(1, "D")}, false},
        {"a departure", {LobbyClient(0, "A", true), LobbyClient(1, "D", true)}, {LobbyClient(0, "A", true)}, false},
        {"everyone gone", {LobbyClient(0)}, {}, false},
        {"readiness lost", {LobbyClient(1, "D", true)}, {LobbyClient(1, "D", false)}, false},
        {"a kingdom given up", {LobbyClient(1, "D")}, {LobbyClient(1, "")}, false},
        {"the same clients listed in another order", {LobbyClient(0), LobbyClient(1, "D")}, {LobbyClient(1, "D"), LobbyClient(0)}, false},
    };
    for (const eCase& c : cases) EXPECT_EQ(MP::LobbyMovedOn(c.before, c.now), c.movedOn) << c.what;
}

}  // namespace
