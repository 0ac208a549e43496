#pragma once
// The window "OPTIONS": the options on five tabs - video, sound, game, hot keys, advanced video.
// While it is the top window the controls of the shown tab are copied into the options every
// engine update (13065): the screen values, texture and shadow quality and the advanced video
// values wait as pending changes for "but_accept"; gamma, the volumes and the game's switches go
// in at once. "but_cancel" reverts to the profile's saved options and closes. The three preset
// buttons load a video preset at once. The game pauses while the window is open (single play).
//
// Outside multiplayer closing sends 7100044 so that the game states go back where they came from.
// A settled screen-mode change (7000103) closes the window and the in-game menu behind it.
#include <string>

#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/GamePauser.h"
#include "engine/core/Eventable.h"

namespace Game::Ui {

// The "value" of a control of the window "OPTIONS" as an int or a float; GUI::bad_get when the
// control, or an int "value", is missing.
int ControlValueAsInt(const std::string& control);
float ControlValueAsFloat(const std::string& control);

class OptionsWindow : public BaseWindow<OptionsWindow>, public eEventable, public GamePauser {
public:
    static constexpr const char* kWindowName = "OPTIONS";
    static constexpr const char* kClassName = "Game::Ui::OptionsWindow";
    static constexpr int EV_QUIT = 16;
    static constexpr int EV_UPDATE = 13065;
    static constexpr int EV_SCREEN_MODE_SETTLED = 7000103;
    static constexpr int EV_BACK = 7100044;
    enum Tab : int { TAB_VIDEO = 0, TAB_SOUND = 1, TAB_GAME = 2, TAB_HOT_KEYS = 3, TAB_VIDEO_ADD = 4, TAB_CLOSED = 5 };
    static constexpr const char* kHotKeysText =
        "#uiHKeys #uiHKeysMainCtrls #uiHKeysWASD #uiHKeysMWheel #uiHKeysMB3 #uiHKeysMB1 #uiHKeys2MB1 #uiHKeysMB2 "
        "#uiHKeysAddCtrls #uiHKeysQSave #uiHKeysQload #uiHKeysSpace #uiHKeysSpeed #uiHKeysFocus #uiHKeysTild "
        "#uiHKeysQuests #uiHKeysBuild #uiHKeysYes #uiHKeysNo #uiHKeysInfo #uiHKeysVisitors #uiHKeysGrave "
        "#uiHKeysDelBild #uiHKeysFlags #uiHKeysAtack #uiHKeysDef #uiHKeysExpl #uiHKeysFear #uiHKeysUp100 "
        "#uiHKeysUp500";

    OptionsWindow();
    ~OptionsWindow() override;

    void OpenOptions();
    bool CloseOptions();
    void ShowTab(int tab);
    void SetVideoPreset(int preset);
    // Copies the shown tab's controls into the options.
    void ReadTab();

    int OnInput(const GUI::InputEvent& event) override;
    void HandleEvent(const eEvent& event) override;

    int CurrentTab() const { return m_currentTab; }

    // The window's actions, in their order.
    static void RegisterActions();

private:
    void FillVideo();
    void FillVideoAdd();
    void FillSound();
    void FillGame();
    void ReadVideo();
    void ReadVideoAdd();
    void ReadSound();
    void ReadGame();
    void SetSlider(const char* control, int value);
    void Subscribe(bool on);

    int m_currentTab = TAB_VIDEO;
    // The window's own shortcuts (a press held over from another window is not carried over).
    ButtonHotKey m_cancelKey;
    ButtonHotKey m_acceptKey;
};

}  // namespace Game::Ui
