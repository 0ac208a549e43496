#pragma once
// The loading screen's lists: which pictures it shows as a slide show, how often they change,
// whether tips, a logo, a legal notice or a background show. Each list is a ".pls" file under
// "/interface/screen_list/"; ScreenListManager reads them once, picks the list for the present
// situation and owns the two sprites the loading screen draws.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace xRender::xSprite {
class eSprite;
}

namespace Game::Ui {

class ScreenList {
public:
    static constexpr const char* kFolder = "/interface/screen_list/";
    static constexpr const char* kTextures = "/interface/screen_list/textures/";

    virtual ~ScreenList() = default;

    float slidePeriod = 3.0f;
    float tipPeriod = 3.0f;
    bool shuffle = false;
    bool background = false;
    bool stretch = false;
    bool showtips = false;
    bool showlegal = false;
    bool showlogo = false;
    int targetWidth = 0;
    int targetHeight = 0;
    std::vector<std::string> pictures;
    int currentPicture = -1;
    uint64_t lastSlideChange = 0;
    uint64_t lastTipChange = 0;
    std::string baseFile;
    std::string currentTip;

    // Reads a play-list file (relative to the folder) into this list. Includes are followed; a file
    // already read into this list is not read again (the base file with the warning that names it),
    // so a chain of includes that comes back on itself stops.
    void Load(const std::string& file);
    // The lines of one play-list text, as read from `file` (includes read further files).
    void ParseText(std::string_view text, const std::string& file);
    // One setting line without its "@".
    void ApplySetting(const std::string& line);
    void ChooseNextPicture();
    // A tip text "#Tip<n>" that the localization holds, or empty after ten misses.
    static std::string NextTip();
    // The per-frame step: the slide show and the tips.
    void Update();

    // The tip picker's state (tests).
    static int TipUpperBound();
    static int TipKnownGood();
    static void ResetTipPicker();
    // Whether the localization holds a key; the interface's localizer unless a test sets another.
    static void SetTipKeySource(std::function<bool(const std::string&)> has,
                                std::function<std::string(const std::string&)> text);

private:
    void ParseLine(std::string line, const std::string& file);
    void AddPicture(const std::string& line);
    std::vector<std::string> m_read;  // files read into this list (lower case)
};

class ScreenListManager {
public:
    ScreenListManager();
    virtual ~ScreenListManager();
    ScreenListManager(const ScreenListManager&) = delete;
    ScreenListManager& operator=(const ScreenListManager&) = delete;

    // Reads the four fixed lists and one per campaign, once.
    void LoadLists();
    // Copies the list for the present situation into the current list.
    void SelectList();
    void Update() { Current().Update(); }
    // The sprite of the current picture (made when the picture changed), or null without one.
    xRender::xSprite::eSprite* PictureSprite();
    xRender::xSprite::eSprite* BackgroundSprite();
    void UnloadPicture();

    static ScreenList& Current();
    const std::map<std::string, ScreenList>& Lists() const { return m_lists; }
    const std::string& LoadedPicture() const { return m_loadedPicture; }
    // The name SelectList chose last.
    const std::string& SelectedName() const { return m_selected; }

    // Set by the main menu the first time it is reached; until then loads show "loading_game".
    static void SetMainMenuReached(bool reached);
    static bool MainMenuReached();

private:
    xRender::xSprite::eSprite* m_picture = nullptr;
    xRender::xSprite::eSprite* m_background = nullptr;
    std::map<std::string, ScreenList> m_lists;
    std::string m_loadedPicture;
    std::string m_selected;
    bool m_initialised = false;
};

// A resource name taken from list data stays inside the repository: no "..", no absolute disk
// path, no drive letter.
bool IsRepositoryRelative(std::string_view name);

}  // namespace Game::Ui
