#pragma once
// The four containers of a running multiplayer game (the local network's or the online service's,
// the host's or a client's). Each holds its synchronisation, loading, waiting and game leaves, an
// unloading and an after-match state, with the same transitions: evBack during synchronisation
// leaves at once; from loading, waiting or play, evBack goes through the unloading first.
#include "gamestates/StateContainer.h"

namespace GameStates {

class MultiplayerGameContainer : public StateContainer {
public:
    string StateClassName() const override { return m_className; }

protected:
    // The four leaves are made with the container's path.
    template <class Sync, class Load, class Wait, class Play>
    static void Build(MultiplayerGameContainer& container);
    MultiplayerGameContainer(string name, const char* className) : StateContainer(std::move(name)), m_className(className) {}

private:
    void Connect(IStateTreeItem* sync, IStateTreeItem* load, IStateTreeItem* wait, IStateTreeItem* play);
    const char* m_className;
};

class GameStateLanClient : public MultiplayerGameContainer {
public:
    explicit GameStateLanClient(string name);
};
class GameStateLanServer : public MultiplayerGameContainer {
public:
    explicit GameStateLanServer(string name);
};
class GameStateGameSpyClient : public MultiplayerGameContainer {
public:
    explicit GameStateGameSpyClient(string name);
};
class GameStateGameSpyServer : public MultiplayerGameContainer {
public:
    explicit GameStateGameSpyServer(string name);
};

}  // namespace GameStates
