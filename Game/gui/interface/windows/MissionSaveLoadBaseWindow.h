#pragma once
// The common base of the save and load windows: a game window that is also a pauser of the game,
// with the names of its list of saves and of the picture of the selected save.
#include <string>

#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/GamePauser.h"

namespace xRender::xSprite {
class eSprite;
}

namespace Game::Ui {

class MissionSaveLoadBaseWindow : public BasicWindow, public GamePauser {
public:
    MissionSaveLoadBaseWindow(const char* windowId, const char* listName, const char* pictureName)
        : BasicWindow(windowId), GamePauser(windowId), m_listName(listName), m_pictureName(pictureName) {}

    const std::string& GetListName() const { return m_listName; }
    const std::string& GetPictureName() const { return m_pictureName; }

protected:
    // The picture of the selected save.
    xRender::xSprite::eSprite* m_picture = nullptr;
    bool m_flag = true;
    std::string m_listName;
    std::string m_selected;
    std::string m_pictureName;
};

}  // namespace Game::Ui
