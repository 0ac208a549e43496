#include "engine/net/ApplyUserAction.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/ActionQueue.h"
#include "engine/net/Library.h"
#include "engine/net/Loopback.h"
#include "engine/net/Transport.h"
#include "engine/net/UserActionFactory.h"

namespace Game {

string WriteUserAction(UserAction& action) {
    xIo::eMemoryStream stream(256);
    xIo::xSdl::eWriter writer(stream);
    writer.begb("action") << action.ClassName();
    action.Save(writer);
    writer.endbl();
    if (!writer.Close()) throw std::runtime_error("the writer failed");
    return stream.Take();
}

void ApplyUserAction(UserAction& action) {
    const string name = action.ClassName();
    auto* factory = REGISTER_USER_ACTION_BaseRegistrator::userActionFactory;
    if (name.empty() || !factory || !factory->Has(name)) {
        // The other peers could not rebuild it: refused before it is sent.
        xDebug::Error("Multiplayer", 0, "user action \"" + name + "\" is not registered: refused");
        return;
    }
    // Numbers out of the action's own bounds are refused before they are sent, so no peer and no
    // saved game ever holds them.
    if (const string refusal = action.Refusal(); !refusal.empty()) {
        xDebug::Error("Multiplayer", 0, "user action \"" + name + "\" refused: " + refusal);
        return;
    }
    string bytes;
    try {
        bytes = WriteUserAction(action);
    } catch (const std::exception& error) {
        xDebug::Error("Multiplayer", 0, "user action \"" + name + "\" could not be written: " + error.what());
        return;
    }
    Multiplayer::Loopback::Log("ApplyUserAction(" + name + ")");
    Multiplayer::Loopback::RecordWire(bytes);
    const uint32_t sender = Multiplayer::Library::SenderOf(Multiplayer::Loopback::CurrentPeer());
    // Over the network the action joins the lock-step; in this process it waits for the next update.
    if (Multiplayer::Transport* transport = Multiplayer::CurrentTransport())
        transport->Submit(sender, std::move(bytes));
    else
        Multiplayer::ActionQueue::Push(action, sender, std::move(bytes));
}

void ApplyUserAction(UserAction* action) {
    if (!action) {
        xDebug::Error("Multiplayer", 0, "ApplyUserAction without an action");
        return;
    }
    ApplyUserAction(*action);
}

}  // namespace Game
