#pragma once
// A scene made aside from the running game, for the life of the object: the running scene, its
// world, the game clock, the scene state and the generators are put away and come back as they
// were, and meanwhile the process plays a peer of its own (xCore::eSeparatePeer: what the aside
// scene's extenders and entities subscribe to hears only them, and the running game's receivers
// hear nothing of it) and says nothing (xConsole::eQuiet). A scene made in there is closed when
// the object goes. A saved game's restore reads the whole save so through its own readers before
// the running level is closed for it (Manager.cpp): a save they refuse leaves the running game
// exactly as it was, what no save holds included.
//
// What the game keeps process-wide that a scene's readers would reach (a manager of timed updates,
// the music) is put out of reach by the functions registered here, each answering what puts it
// back.
#include <functional>
#include <vector>

#include "engine/core/ConsoleQuiet.h"
#include "engine/core/PeerLocal.h"
#include "engine/core/Random.h"
#include "engine/scene/State.h"

namespace xEntity {
class eWorld;
}

namespace xScene {

class eScene;

using ePutBack = std::function<void()>;
// Once per area, at its registration.
void RegisterSetAside(std::function<ePutBack()> setAside);

class eAside {
public:
    eAside();
    ~eAside();
    eAside(const eAside&) = delete;
    eAside& operator=(const eAside&) = delete;

private:
    eScene* m_scene;
    xEntity::eWorld* m_world;
    uint32_t m_clock;
    float m_delta;
    eState m_state;
    xRnd::eGenerator m_synced;
    xRnd::eGenerator m_local;
    xRnd::eGenerator* m_randomizer;
    std::vector<ePutBack> m_putBack;
    xCore::eSeparatePeer m_peer;
    xConsole::eQuiet m_quiet;
};

}  // namespace xScene
