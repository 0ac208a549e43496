/*
 * Scrolls a text by moving a fraction from 0 to 1, one fixed step per frame event. OnOpen pauses
 * the game, builds the caption, measures it and derives the step; HandleEvent then advances the
 * position until the cancel action switches the frame handler off. The position, step and text
 * pointer set in OnOpen are all that the frame handler works with.
 */
#include "Game/gui/interface/windows/CreditsWindow.h"

#include "GUI/StdControls/ScrollText.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Sound/MusicEntryPoints.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/GamePauser.h"
#include "Game/gui/interface/windows/MenuKeys.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/SetRegistry.h"
#include "engine/core/SetVariable.h"
#include "engine/core/Tag.h"
#include "engine/scene/SceneEvents.h"

namespace Game::Ui {

namespace {

// The value is read once, when the window opens, so a change made while the credits run shows only
// at the next opening.
xSet::eFloat& ScrollSpeed() { return xSet::RegisterFloat("zqcreditsScrollSpeed", 1.0f); }

class CreditsWindow_Cancel : public GUI::Action {
public:
    CreditsWindow_Cancel() : Action(true) { m_name = "CreditsWindow_Cancel"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        if (CreditsWindow* window = CreditsWindow::Instance()) {
            // OnClose does not switch the frame handler off, so it is done here before closing.
            // The return to the main menu is sent even when there is no window.
            window->SetHandler(xScene::EV_FRAME, false);
            window->Close();
        }
        GameStates::evBackToMainMenu.Send();
    }
};

int HeightOf(GUI::ScrollText& text) { return text.GetPropertyValue<int>("height"); }

}  // namespace

void CreditsWindow::RegisterActions() { GUI::ActionsManager::Instance().RegisterAction(new CreditsWindow_Cancel); }

void CreditsWindow::RegisterTunables() { LocalTunable(ScrollSpeed()); }

CreditsWindow::CreditsWindow()
    : BaseWindow(kWindowName),
      m_enter(GUI::HotKey(MenuKeys::Key(MenuKeys::KEY_RETURN)), this, "but_close"),
      m_escape(GUI::HotKey(MenuKeys::Key(MenuKeys::KEY_ESCAPE)), this, "but_close") {}

CreditsWindow::~CreditsWindow() { SetHandler(xScene::EV_FRAME, false); }

void CreditsWindow::OnOpen() {
    BeginPause(this);
    SetHandler(xScene::EV_FRAME, true);
    GUI::BaseComponent* root = GetRootComponent();
    // The pointer stays null when the root or the control is missing or is of another type; the
    // window then opens without scrolling and without the credits music.
    m_text = root ? dynamic_cast<GUI::ScrollText*>(root->FindChild(kText, true)) : nullptr;
    if (m_text) {
        m_text->Update(0.0f);
        const int viewport = HeightOf(*m_text);
        // The text starts one viewport below the visible area and ends one above it.
        const std::string caption =
            format("<block topMargin=\"%1%\"/>#credits<block topMargin=\"%1%\"/>", viewport).str();
        GUI::AutoChangeProperty(m_text).SetLocalized("caption", caption.c_str());
        // The new caption has to be processed before its height is read; the step below depends on
        // the height of the text with its two margins.
        m_text->Update(0.0f);
        m_textHeight = m_text->GetTextHeight();
        // Equal heights leave nothing to scroll and would make the division below a division by
        // zero, so a fixed step is used instead.
        if (m_textHeight == viewport) {
            xDebug::Warning(1, "gui/interface/windows/CreditsWindow", __LINE__,
                            "credits: text height is eqal to the viewport height - using default scrolling delta");
            m_step = kDefaultStep;
        } else {
            // The speed in pixels becomes a fraction of the scrollable distance. With a viewport
            // of 600, a text height of 3000 and speed 1.0 the step is 1/2400, so one pass takes
            // about 2400 frames. As the step is per frame, a higher frame rate scrolls faster.
            m_step = ScrollSpeed().Get() / static_cast<float>(m_textHeight - viewport);
        }
        m_position = 0.0f;
        m_text->SetScrollFraction(m_position);
        Sound::PlayForState(5);
        static const eTag music("/music/credits");
        Sound::PlayTag(music);
    }
    BasicWindow::OnOpen();
}

void CreditsWindow::OnClose() {
    EndPause(this);
    m_position = 0.0f;
    BasicWindow::OnClose();
}

void CreditsWindow::HandleEvent(const eEvent& event) {
    if (event.Id() != xScene::EV_FRAME) return;
    if (!m_text) {
        m_position = 0.0f;
        return;
    }
    m_position += m_step;
    // Past the end of the text the credits start over from the top.
    if (m_position > 1.0f || m_position < 0.0f) m_position = 0.0f;
    m_text->SetScrollFraction(m_position);
}

int CreditsWindow::OnInput(const GUI::InputEvent& event) {
    if (guiMainPage::IsEditorShown() || BasicWindow::OnInput(event) == 2) return 2;
    if (!event.IsKey()) return 0;
    // Escape is tried only when Enter did not use the event; whatever the outcome, a key goes no
    // further than this window.
    if (!m_enter.Process(event)) m_escape.Process(event);
    return 2;
}

}  // namespace Game::Ui
