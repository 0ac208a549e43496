#pragma once
// The scene's state as the game asks it: whether a scene exists, whether it is ready (loaded and
// spawned), whether the game mode is on, whether a scene is being unloaded, the manager at work,
// and the store flags that tell what a store in progress is for.
#include <cstdint>

#include "engine/core/FlexibleFlags.h"

namespace xScene {

class eManager;

// The flag set of the scene's store flags (xFlexibleFlags::eFlexibleFlags<FFS_STOREFLAGS>).
struct FFS_STOREFLAGS {
    static constexpr const char* FlagSetName = "FFS_STOREFLAGS";
};
// The store flags' value during a game save (as opposed to an editor's level save): the game sets
// it around a save and the scene manager holds it while it writes one (mode 2).
constexpr uint32_t STORE_GAME_SAVE = 8;

class eState {
public:
    bool SceneExist() const;
    // A scene exists and its load finished (set at 13056, cleared when a load or close begins).
    bool Ready() const;
    bool GameMode() const;
    // True while a scene is being closed (no visuals are started then).
    bool Unloading() const { return m_unloading; }
    // The working manager (a load or store in progress), or null.
    eManager* CurrentManager(int = 0) const;

    // The store flags (0 at start); what extenders storing themselves may ask.
    xFlexibleFlags::eFlags& StoreFlags() { return m_storeFlags; }
    const xFlexibleFlags::eFlags& StoreFlags() const { return m_storeFlags; }
    // Back to the initial value, 0.
    void ResetStoreFlags() { m_storeFlags = xFlexibleFlags::eFlags(); }
    bool GameSave() const { return (m_storeFlags.bits & STORE_GAME_SAVE) != 0; }

private:
    friend class eManager;
    friend void Close();
    bool m_ready = false;
    bool m_unloading = false;
    xFlexibleFlags::eFlags m_storeFlags;
};

extern eState state;

}  // namespace xScene
