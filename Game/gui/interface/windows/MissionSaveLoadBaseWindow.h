#pragma once
// The common base of the save and load windows: a game window that pauses the game while it is
// open (outside multiplayer), lists the active profile's saves of one kind (single missions, or
// the campaign saves of the profile's campaigns), newest first, and shows the screenshot of the
// selected save. Each row has "mission_name" (the save's display text), "hint" and "tag" (its
// name).
//
// The current save/load window is the one of the two opened last; the row, delete and confirm
// actions address it. It is never cleared: both windows live as long as the interface.
#include <string>

#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/GamePauser.h"

namespace xRender::xSprite {
class eSprite;
}

namespace Game::SaveLoad {
class SaveLoadManager;
class SaveLoadInfo;
}  // namespace Game::SaveLoad

namespace Game::Ui {

class MissionSaveLoadBaseWindow : public BasicWindow, public GamePauser {
public:
    static constexpr uint32_t KEY_ESCAPE = 1;
    static constexpr uint32_t KEY_RETURN = 28;
    static constexpr uint32_t KEY_S = 31;
    static constexpr uint32_t KEY_D = 32;
    static constexpr uint32_t KEY_L = 38;
    static constexpr uint32_t KEY_UP = 200;
    static constexpr uint32_t KEY_DOWN = 208;
    static constexpr uint32_t KEY_DELETE = 211;

    // Null names are empty. `confirmButton` is the window's own button ("but_load", "but_save"),
    // pressed by Enter and by the letter key `confirmLetter`.
    MissionSaveLoadBaseWindow(const char* windowId, const char* listName, const char* pictureName,
                              const char* confirmButton = "", uint32_t confirmLetter = 0);
    ~MissionSaveLoadBaseWindow() override;

    // The window opened last through Show or OpenWith; null before.
    static MissionSaveLoadBaseWindow* Current();

    // Makes this the current window, opens it on layer 2 and fills it.
    bool Show();

    // Pauses the game (no automatic refresh: the opening operations fill the window themselves).
    void OnOpen() override;
    void OnClose() override;
    int OnInput(const GUI::InputEvent& event) override;
    void OnAfterDraw(float seconds) override;
    // Fills the list from the active profile's saves.
    void Refresh() override;

    // The row of that save was chosen: shows its screenshot. Choosing the chosen row again, or
    // while the window is closed, does nothing.
    virtual void OnSaveSelected(const std::string& name);
    // Deletes the selected save and fills the list again.
    virtual void DeleteSelectedSave();
    // The rows of the manager's saves of this window's kind, newest first; answers their number.
    virtual int FillGameSaveList(const SaveLoad::SaveLoadManager& saves);
    // Whether the list shows the campaign saves: while a campaign runs.
    virtual bool IsCampaignSaves() const;
    // No row selected, no save chosen, "but_delete" inactive.
    virtual void ClearSelection();

    // Asks whether to delete the selected save; OK runs "OnLoadDlgDeleteSelectedGameAction".
    void ConfirmDeleteSelected();

    const std::string& GetListName() const { return m_listName; }
    const std::string& GetPictureName() const { return m_pictureName; }
    const std::string& SelectedSaveName() const { return m_selectedSaveName; }
    bool ListIsEmpty() const { return m_listIsEmpty; }
    xRender::xSprite::eSprite* Screenshot() const { return m_screenshot; }

protected:
    // The save of the selected row, of this window's kind, in the active profile; null when none.
    const SaveLoad::SaveLoadInfo* FindSelectedSave() const;
    // Shows the picture file (a resource name); a missing file writes "Image file does not exist:
    // '<file>'." and keeps the picture shown.
    void ShowScreenshot(const std::string& file);
    // Drops the picture.
    void ReleaseScreenshot();
    // Whether the picture is drawn now.
    virtual bool DrawsScreenshot() const { return true; }

    xRender::xSprite::eSprite* m_screenshot = nullptr;
    bool m_listIsEmpty = true;
    std::string m_listName;
    std::string m_selectedSaveName;
    std::string m_pictureName;

private:
    ButtonHotKey m_confirmKey;
    ButtonHotKey m_letterKey;
    ButtonHotKey m_cancelKey;
    ButtonHotKey m_deleteKey;
    ButtonHotKey m_deleteLetterKey;
};

// The active profile's saves; null without a profile.
SaveLoad::SaveLoadManager* ActiveProfileSaves();
// A sprite of a picture resource in the format of the save screenshots and mission pictures; null
// when it cannot be made.
xRender::xSprite::eSprite* CreateScreenshotSprite(const std::string& resource);
// Draws the sprite stretched over the rectangle of the window's control; nothing for no sprite.
void DrawSpriteInControl(xRender::xSprite::eSprite* sprite, const std::string& windowName, const std::string& control);

// The save windows' registrator joined to the base: keeps the single instance of T.
template <class T>
class MissionSaveLoadBase : public MissionSaveLoadBaseWindow, public GUI::LogicWindowRegistrator<T> {
public:
    using MissionSaveLoadBaseWindow::MissionSaveLoadBaseWindow;
    static T* Instance() { return GUI::LogicWindowRegistrator<T>::Get(); }
    static T* Existing() {
        return GUI::LogicWindowManager::IsInitialize() ? dynamic_cast<T*>(GUI::LogicWindowManager::Find(T::kWindowName)) : nullptr;
    }
};

}  // namespace Game::Ui
