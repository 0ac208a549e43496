#pragma once
// The advisor panel "PANEL_advisor_msg" of the main game window: where a message without button
// actions is shown. Its height follows the text (90 to 800 pixels, plus 35 for the frame) and it
// stands centred across the screen. The player closes it with a click; the voice of its message
// closes it too. Closing or hiding it sends 7200053 with the id of the advisor message shown last
// (every later hide sends that id again: scripts waiting on the id must never hang).
#include <string>

namespace Game::Ui {

class MainGameWindow;

class AdvisorPanel {
public:
    static constexpr const char* kPanelName = "PANEL_advisor_msg";
    static constexpr const char* kMeasureLabel = "advisor_msg_txt";
    static constexpr int MIN_TEXT_HEIGHT = 90;
    static constexpr int MAX_TEXT_HEIGHT = 800;
    static constexpr int FRAME_HEIGHT = 35;

    // Hidden at once (no event: no message was shown yet).
    AdvisorPanel();

    void Show(int id, const std::string& title, const std::string& text, const std::string& imageName);
    void SetVisible(bool visible);
    // The voice stops, the panel hides, 7200053 with the advisor's id when it showed one.
    void Close();
    // The panel's effect off, then Close.
    void Hide();

    bool IsVisible() const { return m_visible; }
    int GetAdvisorId() const { return m_advisorId; }

private:
    // The main game window while it exists, else null (the panel's changes then go nowhere).
    static MainGameWindow* Window();

    bool m_visible = false;
    int m_advisorId = -1;
};

}  // namespace Game::Ui
