#pragma once
// What a cut scene asks of the interface around it: the game speed of the main window's speed
// switcher (zqSetGameSpeed, zqRestoreGameSpeed), and the building placement under way, which is
// resumed from the same menu item when the scene ends. The interface implements it and installs it
// with its main game window; while there is no window, a cut scene changes nothing of it.
#include <string>

#include "engine/entity/RawId.h"

namespace Game {
class TreasureKeeper;
}

namespace Game::CSS {

class CutSceneInterface {
public:
    virtual void SetGameSpeed(float speed) = 0;
    virtual void RestoreGameSpeed() = 0;
    // The building control's menu item of the placement under way.
    virtual std::string PlacementMenuItem() const = 0;
    // The building control ends what it does and places the building again, from that menu item.
    virtual void ResumePlacement(const std::string& menuItem, const xEntity::xRaw::eId& building, const TreasureKeeper& price) = 0;

    // The interface's, while its main game window exists, else null.
    static CutSceneInterface* Find();
    using Finder = CutSceneInterface* (*)();
    // Installed by the interface; replaces the one before.
    static void SetFinder(Finder finder);

protected:
    ~CutSceneInterface() = default;
};

}  // namespace Game::CSS
