#pragma once
// A preload: loads entity definitions the game will need, so that their first appearance in play
// does not stop the game to load them. The registry lists them by name in registration order
// (the registration function of each area appends its own); a run makes each anew, runs it and
// deletes it.
#include <memory>
#include <string>
#include <vector>

namespace Game {

class GamePreloadAction {
public:
    virtual ~GamePreloadAction() = default;
    virtual void Do() = 0;
    virtual const char* Name() const = 0;
};

using GamePreloadCreate = std::unique_ptr<GamePreloadAction> (*)();

struct GamePreloadEntry {
    const char* name;
    GamePreloadCreate create;
};

// Appends an entry (once per name).
void RegisterGamePreloadAction(const char* name, GamePreloadCreate create);
const std::vector<GamePreloadEntry>& GamePreloadActions();

// Preloads one definition by name, and the loading bar's step for one preload.
void PreloadEntity(const std::string& name);
void CountPreloadProgress();

// The four preloads of the application's start-up.
class GamePreloadAction_PreloadBuildingsPlus : public GamePreloadAction {
public:
    void Do() override;
    const char* Name() const override { return "PreloadBuildingsPlus"; }
};
class GamePreloadAction_PreloadHeroes : public GamePreloadAction {
public:
    void Do() override;
    const char* Name() const override { return "PreloadHeroes"; }
};
class GamePreloadAction_PreloadFakeFlags : public GamePreloadAction {
public:
    void Do() override;
    const char* Name() const override { return "PreloadFakeFlags"; }
};
// Every definition whose resource path's second part is "fx" ("/entity/fx/x"; "/fx/x" is not).
class GamePreloadAction_PreloadFxEntities : public GamePreloadAction {
public:
    void Do() override;
    const char* Name() const override { return "PreloadFxEntities"; }
    static bool IsFxPath(const std::string& path);
};

}  // namespace Game
