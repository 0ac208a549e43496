/*
 * Parses play-list text into one list per situation, then runs a timed rotation of pictures and
 * tips over a copy of one list. Each line goes from Load or ParseText through ParseLine to
 * AddPicture or to ApplySetting, which calls Load again for an include. LoadLists fills the map
 * and has to come before SelectList, which copies one entry into the static Current(); Update and
 * PictureSprite work on that copy, so slide progress never reaches the map. The tip picker and the
 * main-menu flag are static as well, shared by all lists and managers.
 */
#include "Game/gui/interface/windows/utils/loadingScreens.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/engine_control/Application.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/guiMainPage.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/StringTrim.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/HRTime.h"
#include "engine/core/Random.h"
#include "engine/io/GetStream.h"
#include "engine/io/Repository.h"
#include "engine/net/Multiplayer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Manager.h"

namespace Game::Ui {

namespace {

constexpr int kWarning = 4;
constexpr int kError = 3;

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so each char passes through
    // unsigned char first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A period written after a word: one character past the word (a blank or a sign such as "="), then
// past blanks. Nothing readable there keeps the current period.
float ReadPeriod(const std::string& setting, size_t wordEnd, float current) {
    // With "slideshow=5" the word ends at 9, the search starts at 10 and 5 is read. With a bare
    // "slideshow", 10 is past the size of 9 and the current period stays.
    if (wordEnd + 1 > setting.size()) return current;
    size_t at = setting.find_first_not_of(" \t", wordEnd + 1);
    if (at == std::string::npos) return current;
    const char* start = setting.c_str() + at;
    char* end = nullptr;
    float value = std::strtof(start, &end);
    // strtof leaves end at start when it read no number, which tells a failed read from a real 0.
    return end == start ? current : value;
}

// Narrows the range of tip numbers from hits and misses. knownGood is the greatest number found so
// far, upperBound the least number missed; the starting 200 is itself never tried.
struct TipPicker {
    int knownGood = 0;
    int upperBound = 200;
};
TipPicker& Picker() {
    static TipPicker picker;
    return picker;
}

// While this function is empty, NextTip asks the localization itself; the same goes for TipText.
std::function<bool(const std::string&)>& TipHas() {
    static std::function<bool(const std::string&)> has;
    return has;
}
std::function<std::string(const std::string&)>& TipText() {
    static std::function<std::string(const std::string&)> text;
    return text;
}

bool g_mainMenuReached = false;

}  // namespace

bool IsRepositoryRelative(std::string_view name) {
    // Two dots refuse the name wherever they stand, even in "a..b". An empty name passes, so
    // callers still check that the resource exists.
    if (name.find("..") != std::string_view::npos) return false;
    if (name.find(':') != std::string_view::npos) return false;
    if (!name.empty() && (name.front() == '/' || name.front() == '\\')) return false;
    return true;
}

// ---- ScreenList --------------------------------------------------------------------------------

void ScreenList::Load(const std::string& file) {
    std::string lowered = Lower(file);
    // Names from an include line arrive lower-cased by ApplySetting, as baseFile is, so a list
    // that includes itself ends here.
    if (file == baseFile) {
        xConsole::eWriter(kWarning) << "ScreenList: Ignore include file " << file << " in base file " << baseFile
                                    << xConsole::endl;
        return;
    }
    if (std::find(m_read.begin(), m_read.end(), lowered) != m_read.end()) {
        // A chain of includes that came back to a file other than the base one.
        xConsole::eWriter(kWarning) << "ScreenList: Ignore include file " << file << " read before into "
                                    << baseFile << xConsole::endl;
        return;
    }
    // The first file asked for becomes the base, even when it then turns out not to exist.
    if (baseFile.empty()) baseFile = lowered;
    std::string path = std::string(kFolder) + file;
    if (!IsRepositoryRelative(file) || !xIo::xRepository::Exist(path)) {
        xConsole::eWriter(kError) << "ScreenList: File not exist '" << path << "' ignore" << xConsole::endl;
        return;
    }
    auto stream = xIo::GetStream(path, 1, 32768);
    if (!stream) {
        xConsole::eWriter(kError) << "ScreenList: File not exist '" << path << "' ignore" << xConsole::endl;
        return;
    }
    // Noted before any line is parsed: an include that leads back to this file must already find
    // it here, or the recursion would not end.
    m_read.push_back(lowered);
    std::string line;
    while (!stream->Eos() && stream->GetLine(line)) ParseLine(line, file);
}

void ScreenList::ParseText(std::string_view text, const std::string& file) {
    if (baseFile.empty()) baseFile = Lower(file);
    if (std::find(m_read.begin(), m_read.end(), Lower(file)) == m_read.end()) m_read.push_back(Lower(file));
    size_t at = 0;
    // For "a\nb" the lines start at 0 and 2, then at becomes 4, past the size of 3, and the loop
    // ends. A text that ends in a newline gives one more, empty line, which ParseLine drops.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        ParseLine(std::string(text.substr(at, end - at)), file);
        at = end + 1;
    }
}

void ScreenList::ParseLine(std::string line, const std::string&) {
    // Cutting comes before trimming, so the blanks in front of a trailing remark go too and a line
    // with only a remark ends up empty. A semicolon cuts wherever it stands, so a picture name
    // cannot hold one.
    size_t comment = line.find(';');
    if (comment != std::string::npos) line.resize(comment);
    StdLib::Trim(line, " \t\r\n");
    if (line.empty()) return;
    if (line.front() == '@')
        ApplySetting(line.substr(1));
    else
        AddPicture(line);
}

void ScreenList::AddPicture(const std::string& line) {
    std::string name = std::string(kTextures) + line;
    if (!IsRepositoryRelative(line) || !xIo::xRepository::Exist(name)) {
        xConsole::eWriter(kWarning) << "ScreenList: Warning! Does not exist file '" << name << "'. Ignore"
                                    << xConsole::endl;
        return;
    }
    // Names are kept with their folder, as sprite creation and the bitmap cache take them. A
    // picture listed twice is stored once, so a different index also means a different name.
    if (std::find(pictures.begin(), pictures.end(), name) == pictures.end()) pictures.push_back(name);
}

void ScreenList::ApplySetting(const std::string& line) {
    bool value = true;
    std::string setting = line;
    // "@!shuffle" sets shuffle to false. Settings that carry numbers, and includes, drop the sign
    // without using it.
    if (!setting.empty() && setting.front() == '!') {
        value = false;
        setting.erase(0, 1);
    }
    setting = Lower(setting);
    if (size_t at = setting.find("slideshow"); at != std::string::npos) {
        slidePeriod = ReadPeriod(setting, at + 9, slidePeriod);
    } else if (setting.rfind("target", 0) == 0) {
        int width = 0, height = 0;
        // Reading starts after the six letters of "target", so "target 1920 1080" gives both
        // sizes. Anything short of two numbers resets both to 0, so a width read alone is not
        // kept.
        if (std::sscanf(setting.c_str() + 6, "%d %d", &width, &height) != 2) {
            xConsole::eWriter(kError) << "Cannot parse attribute '@target [Width] [Height]'" << xConsole::endl;
            width = height = 0;
        }
        targetWidth = width;
        targetHeight = height;
    } else if (size_t tip = setting.find("tipshow"); tip != std::string::npos) {
        tipPeriod = ReadPeriod(setting, tip + 7, tipPeriod);
    } else if (setting == "shuffle") {
        shuffle = value;
    } else if (setting == "background") {
        background = value;
    } else if (setting == "stretch") {
        stretch = value;
    } else if (setting == "showlogo") {
        showlogo = value;
    } else if (setting == "showtips") {
        showtips = value;
    } else if (setting == "showlegal") {
        showlegal = value;
    } else if (setting.rfind("include ", 0) == 0) {
        // The included file's lines go into this same list, so its settings override those above
        // the include and are overridden by those below.
        Load(setting.substr(8));
    } else {
        std::string message = "Screen list: unknown format line '" + line + "'";
        AssertEx(false, message.c_str());
    }
}

void ScreenList::ChooseNextPicture() {
    int n = static_cast<int>(pictures.size());
    if (n == 0) {
        currentPicture = -1;
    } else if (n == 1) {
        currentPicture = 0;
    } else if (shuffle) {
        // Draws until the index differs from the present one. This ends only because n is at least
        // 2 here, so the single-picture case has to stay separate. From -1 the first draw is
        // taken.
        int pick = currentPicture;
        while (pick == currentPicture) pick = static_cast<int>(xRnd::std.Next() % static_cast<uint32_t>(n));
        currentPicture = pick;
    } else {
        // With 3 pictures, -1 goes to 0, and 2 wraps to (2 + 1) % 3 = 0.
        currentPicture = currentPicture < 0 ? 0 : (currentPicture + 1) % n;
    }
}

std::string ScreenList::NextTip() {
    TipPicker& picker = Picker();
    auto has = [](const std::string& key) { return TipHas() ? TipHas()(key) : HasLocalizationKey(key); };
    for (int attempt = 0; attempt < 10; ++attempt) {
        // A fresh picker gives c = 199, so j lies in 1 to 199. A miss at 150 cuts that to 1 to
        // 149. A hit at 40 keeps c from falling below 40, even if a later miss at 30 shows a gap
        // in the numbering.
        int c = std::max(picker.knownGood, picker.upperBound - 1);
        // When "#Tip1" was missed and nothing was ever found, upperBound is 1 and c is 0; the
        // remainder by 0 is avoided by trying 1 again.
        int j = c <= 0 ? 1 : 1 + static_cast<int>(xRnd::std.Next() % static_cast<uint32_t>(c));
        std::string key = "#Tip" + std::to_string(j);
        if (has(key)) {
            picker.knownGood = std::max(picker.knownGood, j);
            if (TipText()) return TipText()(key);
            std::string text;
            Localize(key, text);
            return text;
        }
        picker.upperBound = std::min(picker.upperBound, j);
    }
    return {};
}

int ScreenList::TipUpperBound() { return Picker().upperBound; }
int ScreenList::TipKnownGood() { return Picker().knownGood; }
void ScreenList::ResetTipPicker() { Picker() = TipPicker{}; }
void ScreenList::SetTipKeySource(std::function<bool(const std::string&)> has,
                                 std::function<std::string(const std::string&)> text) {
    TipHas() = std::move(has);
    TipText() = std::move(text);
}

void ScreenList::Update() {
    uint64_t now = eHRTimeImpl::Current();
    if (eHRTimeImpl::Difference(now, lastSlideChange) > eHRTimeImpl::FromSecond(slidePeriod)) {
        lastSlideChange = now;
        ChooseNextPicture();
    }
    // An empty tip does not wait for the period, so after a NextTip without a result the next
    // Update tries again.
    if (showtips &&
        (eHRTimeImpl::Difference(now, lastTipChange) > eHRTimeImpl::FromSecond(tipPeriod) || currentTip.empty())) {
        lastTipChange = now;
        currentTip = NextTip();
    }
}

// ---- ScreenListManager -------------------------------------------------------------------------

namespace {
constexpr int kSpriteFormat0 = 1;
constexpr int kSpriteFormat1 = 321;
constexpr int kSpriteFormat2 = 48;
}  // namespace

ScreenListManager::ScreenListManager() {}

ScreenListManager::~ScreenListManager() {
    if (m_picture) m_picture->Release();
    if (m_background) m_background->Release();
}

ScreenList& ScreenListManager::Current() {
    static ScreenList current;
    return current;
}

void ScreenListManager::SetMainMenuReached(bool reached) { g_mainMenuReached = reached; }
bool ScreenListManager::MainMenuReached() { return g_mainMenuReached; }

void ScreenListManager::LoadLists() {
    if (m_initialised) return;
    std::vector<std::pair<std::string, std::string>> files = {
        {"loading_game", "loading_game.pls"},
        {"multiplayer_mission", "multiplayer_mission.pls"},
        {"single_mission", "single_mission.pls"},
        {"unload_mission", "unload_mission.pls"},
    };
    // Without a campaigns manager only the fixed lists are read. m_initialised is set all the
    // same, so a later call does not add the campaign lists.
    if (CampaignsManager* campaigns = Application::Instance().GetCampaignsManager()) {
        for (int i = 0; i < campaigns->CampaignCount(); ++i) {
            std::string name(campaigns->CampaignAt(i).Name());
            files.emplace_back(name, name + ".pls");
        }
    }
    for (const auto& [name, file] : files) {
        ScreenList& list = m_lists[name];
        list.currentPicture = -1;
        list.Load(file);
        list.ChooseNextPicture();
    }
    m_initialised = true;
}

void ScreenListManager::SelectList() {
    std::string name;
    CampaignsManager* campaigns = Application::Instance().GetCampaignsManager();
    Campaigns::Campaign* campaign = campaigns ? campaigns->CurrentCampaign() : nullptr;
    // The first case that fits wins: a scene manager with an empty name selects the unload list
    // even while a campaign runs, and multiplayer is asked about only without a campaign.
    if (!g_mainMenuReached && !guiMainPage::GetGameWorkspace())
        name = "loading_game";
    else if (xScene::WorkingManager && xScene::WorkingManager->Name().empty())
        name = "unload_mission";
    else if (campaign)
        name = std::string(campaign->Name());
    else
        name = Game::Multiplayer::Initialized() ? "multiplayer_mission" : "single_mission";
    m_selected = name;
    // A name that LoadLists did not read gets a new list with default settings and no pictures.
    // The copy has an empty tip and the picture chosen at loading, so each selection starts over.
    Current() = m_lists[name];
}

xRender::xSprite::eSprite* ScreenListManager::PictureSprite() {
    const ScreenList& list = Current();
    std::string name;
    if (list.currentPicture >= 0 && list.currentPicture < static_cast<int>(list.pictures.size()))
        name = list.pictures[static_cast<size_t>(list.currentPicture)];
    // The same name returns the sprite already made. If creating it gave null, the name alone does
    // not count and creation is tried again. On a change the old sprite is released, so callers
    // should ask again rather than keep the pointer.
    if (name == m_loadedPicture && (m_picture || name.empty())) return m_picture;
    UnloadPicture();
    m_loadedPicture = name;
    if (!name.empty()) m_picture = xRender::xSprite::eSprite::Create(name, kSpriteFormat0, kSpriteFormat1, kSpriteFormat2);
    return m_picture;
}

xRender::xSprite::eSprite* ScreenListManager::BackgroundSprite() {
    // Made on first use and held until the destructor; UnloadPicture leaves it alone.
    if (!m_background)
        m_background = xRender::xSprite::eSprite::Create(std::string(ScreenList::kTextures) + "background.dds",
                                                         kSpriteFormat0, kSpriteFormat1, kSpriteFormat2);
    return m_background;
}

void ScreenListManager::UnloadPicture() {
    if (m_picture) {
        m_picture->Release();
        m_picture = nullptr;
    }
    // The sprite is released before its bitmap leaves the cache. Clearing the name afterwards
    // makes the next PictureSprite build the sprite anew, even for the same picture.
    if (!m_loadedPicture.empty()) xRender::xBitmap::RemoveBitmapFromCache(m_loadedPicture);
    m_loadedPicture.clear();
}

}  // namespace Game::Ui
