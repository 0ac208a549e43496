#pragma once
// The scene's state as the game asks it: whether a scene exists, whether it is ready (loaded and
// spawned), whether the game mode is on, whether a scene is being unloaded, and the manager at
// work.
namespace xScene {

class eManager;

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

private:
    friend class eManager;
    friend void Close();
    bool m_ready = false;
    bool m_unloading = false;
};

extern eState state;

}  // namespace xScene
