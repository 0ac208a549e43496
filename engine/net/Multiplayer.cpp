#include "engine/net/Multiplayer.h"

#include "engine/net/ActionQueue.h"
#include "engine/net/Loopback.h"

namespace Game::Multiplayer {

namespace {
bool initialized = false;
}  // namespace

bool Init(const string& profileName, const eCRC& moduleChecksum, const string& resourceName, const string& fileName,
          const string& version, GameOptionsFactory*) {
    Loopback::Log("Init(" + profileName + ", " + moduleChecksum.ToString() + ", " + resourceName + ", " + fileName + ", " +
                  version + ")");
    initialized = true;
    return true;
}

bool Initialized() { return initialized; }

void Done() {
    Loopback::Log("Done()");
    initialized = false;
}

int Update(int ms, int) {
    if (!initialized) {
        ActionQueue::Flush();
        return ms;
    }
    const int granted = Loopback::HasGrant() ? Loopback::Grant() : ms;
    if (granted > 0) ActionQueue::Flush();
    return granted;
}

void UpdateInQuant() {}

string ClientKingdom() { return Loopback::ClientKingdomOf(Loopback::CurrentPeer()); }

void Loopback::ResetSession() { initialized = false; }

}  // namespace Game::Multiplayer
