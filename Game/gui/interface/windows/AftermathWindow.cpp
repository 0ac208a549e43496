/*
 * Settles the campaign for a finished mission, then shows its result or moves straight on. Open
 * clears the completion flag, lets CompleteCampaignMission update the campaign and either calls
 * Done at once or opens the window, whose OnOpen fills the texts and starts a video. The
 * completion event reaches HandleEvent, which just raises a flag; OnOpen uses that flag up to
 * choose the final movie over the mission video. OnBeforeUpdate polls for the end of a video, and
 * Done and Replay lead out through Close.
 */
#include "Game/gui/interface/windows/AftermathWindow.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/GameStates/BoolEventData.h"
#include "Game/GameStates/LocationEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/SaveLoad/GameStatistic.h"
#include "Game/Sound/MusicEntryPoints.h"
#include "Game/engine_control/Application.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/NumberTexts.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/IngameMenuWindow.h"
#include "Game/gui/interface/windows/LordsTransferWindow.h"
#include "Game/gui/interface/windows/MenuKeys.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "Game/gui/interface/windows/ZQMessageBox.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerChatState.h"
#include "Game/user/CampaignStatistics.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Scene.h"

namespace Game::Ui {

namespace {

constexpr uint32_t AFTERMATH_KEY_R = 19;
constexpr const char* kStatisticColumn = "TMP_LIST_STATISTIC";
// Row order is tied to FillStatistics: row 0 labels "statistic_caption_pos1" and row 6 labels
// "statistic_caption_pos7". A new caption must be added at the same place there, and the count 7
// in OnOpen must follow.
constexpr const char* kRowCaptions[] = {"#ui_After_time",          "#ui_After_gold",           "#ui_After_killed_own_heroes",
                                        "#ui_After_killed_enemy_heroes", "#ui_After_killed_monsters", "#ui_After_killed_own_buildings",
                                        "#ui_After_killed_enemy_buildings"};

CampaignsManager* CampaignsOfGame() { return Application::Instance().GetCampaignsManager(); }

Campaigns::Campaign* RunningCampaign() {
    CampaignsManager* campaigns = CampaignsOfGame();
    return campaigns ? campaigns->GetCurrentCampaign() : nullptr;
}

// Empty without a running campaign, so a level lookup by this name comes after a check for the
// campaign.
std::string CurrentMissionName() {
    CampaignsManager* campaigns = CampaignsOfGame();
    Campaigns::Campaign* campaign = campaigns ? campaigns->GetCurrentCampaign() : nullptr;
    return campaign ? std::string(campaign->Text(campaigns->data.currentMission)) : std::string();
}

std::string LocalizedText(const std::string& key) {
    std::string text;
    Localize(key, text);
    return text;
}

// The video list plays repository names: lower case with forward slashes.
std::string VideoResourceName(std::string_view text) {
    // For example "Video\Final.AVI" becomes "video/final.avi". The lambda takes unsigned char
    // because tolower is undefined for negative char values.
    std::string name(text);
    std::replace(name.begin(), name.end(), '\\', '/');
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

// The step is a template argument, so one class serves both actions. Its bool result is dropped,
// and nothing happens while the window does not exist.
template <bool (AftermathWindow::*STEP)()>
class AftermathAction : public GUI::Action {
public:
    explicit AftermathAction(const char* name) : Action(true) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        if (AftermathWindow* window = AftermathWindow::Existing()) (window->*STEP)();
    }
};

}  // namespace

AftermathWindow::AftermathWindow()
    : BaseWindow(kWindowName),
      GamePauser(kWindowName),
      m_proceedKey(GUI::HotKey(MenuKeys::Key(MenuKeys::KEY_RETURN)), this, "but_proceed"),
      m_replayKey(GUI::HotKey(MenuKeys::Key(AFTERMATH_KEY_R)), this, "but_replay") {
    // Subscribed for the object's whole life, not just while the window is shown: the completion
    // event can come during Open, before the window is visible.
    SetHandler(EV_CAMPAIGN_COMPLETED, true);
}

AftermathWindow::~AftermathWindow() { SetHandler(EV_CAMPAIGN_COMPLETED, false); }

void AftermathWindow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new AftermathAction<&AftermathWindow::Replay>("AftermathWindowReplyLevel"));
    actions.RegisterAction(new AftermathAction<&AftermathWindow::Done>("AftermathWindowDoneLevel"));
}

void AftermathWindow::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_CAMPAIGN_COMPLETED) m_campaignCompleted = true;
}

bool AftermathWindow::Open(int lost) {
    xConsole::eWriter() << "Open Aftermath Window" << xConsole::endl;
    m_lost = lost;
    // Cleared before the campaign is settled, because settling may send the event that raises it;
    // clearing it later could lose a completion and with it the final movie.
    m_campaignCompleted = false;
    // The window is not opened on this path: Done sends the follow-up event or opens the lords
    // transfer, and the result is true whatever Done returns.
    if (CompleteCampaignMission()) {
        Done();
        return true;
    }
    // The current message box, the queued messages and an open ingame menu are cleared away before
    // the result window opens.
    ZQMessageBox::CloseCurrent();
    StdMessagesQueue::Instance().Flush();
    if (IngameMenuWindow* menu = IngameMenuWindow::Existing(); menu && menu->IsOpened()) menu->Close();
    if (!GUI::LogicWindow::Open(2, 0)) return false;
    // The pause starts here after a successful opening, so a failed one does not leave the game
    // paused by this call. Close ends it again.
    Pause();
    return true;
}

bool AftermathWindow::CompleteCampaignMission() {
    Campaigns::Campaign* campaign = RunningCampaign();
    if (!campaign) return false;
    m_mission = CurrentMissionName();
    if (const Campaigns::Level* level = campaign->FindAvailableLevel(m_mission)) {
        // Read before CompleteLevel changes the campaign's state. It does not depend on the
        // result: a level with an aftermath that is no movie gives false and shows the window, any
        // other gives true.
        const bool goOn = level->isMovieOnly || !level->hasAftermath;
        if (!m_lost) {
            // The callback turns the campaign's completion into the event that HandleEvent waits
            // for, so this window and other listeners learn of it the same way.
            campaign->CompleteLevel(m_mission, Campaigns::Level::resultGold, [] { eEvent(EV_CAMPAIGN_COMPLETED).Send(); });
            eEvent(EV_CAMPAIGN_PROGRESS).Send();
        }
        return goOn;
    }
    // Reached when the mission is not among the available levels, so nothing is completed here.
    // For the campaign's final level the event is still sent, which makes OnOpen choose the final
    // movie.
    if (const Campaigns::Level* level = campaign->FindLevel(m_mission); level && campaign->IsFinalLevel(*level))
        eEvent(EV_CAMPAIGN_COMPLETED).Send();
    return false;
}

// Skips the settling in Open, so the result is not counted twice. The last m_lost still applies,
// and since OnOpen has used up the completion flag, the mission video plays unless a new
// completion event came in between.
bool AftermathWindow::Reopen() { return GUI::LogicWindow::Open(2, 0); }

void AftermathWindow::OnOpen() {
    xConsole::eWriter() << "Show Aftermath Window" << xConsole::endl;
    eEvent(EV_WINDOW_SHOWN, std::make_unique<BoolEventData>(true)).Send();
    SetChildVisible("but_replay", !Multiplayer::Initialized());
    {
        GUI::AutoChangeProperty root(this);
        root.SetString("win_title_text", LocalizedText(m_lost ? "#uiPlayerDefeatTitle" : "#uiPlayerVictoryTitle"));
        root.Set("win_title_bg_texture", m_lost ? "aftermath_lose" : "aftermath_win");
    }
    const ControlsListWrap captions = GetList(*this, "param_LIST", false);
    for (int row = 0; row < 7; ++row) GUI::AutoChangeProperty(captions, row).SetString("item_text", LocalizedText(kRowCaptions[row]));
    captions.SetItemsCount(7);
    captions.SortItems(true);
    captions.EnableSelection();
    FillStatistics();
    if (m_campaignCompleted) {
        Sound::PlayForState(31);
        // Used up here so that the next opening, such as the return from the credits, does not
        // start the final movie again.
        m_campaignCompleted = false;
        Campaigns::Campaign* campaign = RunningCampaign();
        std::string movie;
        // The first entry with its movie mark set wins and later ones are ignored. Without one the
        // name stays empty.
        if (campaign)
            for (const auto& entry : campaign->campaignCompleteInfo.movies)
                if (entry.movie) {
                    movie = VideoResourceName(campaign->Text(entry.name));
                    break;
                }
        m_finalMovie.PlayFile(movie, VideoPlayList::MODE_CONSUME);
        // Set whether or not playback started: if nothing plays, the next OnBeforeUpdate takes the
        // movie as ended and goes on to the credits.
        m_finalMoviePlaying = true;
        m_afterCreditsPlaying = false;
    } else {
        PlayMissionVideo();
    }
}

// Columns are numbered from 1, as in the control names, and filled in record order. With two
// kingdoms shown, columns 1 and 2 are filled and 3 and 4 hidden, which also removes what an
// earlier opening left there.
void AftermathWindow::FillStatistics() {
    int column = 0;
    const bool multiplayer = Multiplayer::Initialized();
    if (const GameStatistic* statistic = GameStatistic::Get()) {
        for (const auto& record : statistic->Records()) {
            std::string player;
            if (multiplayer) {
                const MultiplayerChatState& players = GetMultiplayerChatState();
                const auto found = players.find(record->kingdom);
                if (found == players.end()) {
                    xConsole::eWriter() << "Cannot find player associate with kingdom '" << record->kingdom.GetName().str() << "' IGNORE"
                                        << xConsole::endl;
                    // Skipped before the column is counted, so an unknown kingdom leaves no gap
                    // between columns.
                    continue;
                }
                player = found->second.name.empty() ? record->kingdom.GetName().str() : found->second.name;
            } else {
                // Outside multiplayer the records of other kingdoms are passed over, and the
                // column carries the active profile's name.
                if (record->kingdom != GetCurrentPlayerKingdom()) continue;
                const ProfileManager* profiles = Application::Instance().GetProfileManager();
                player = profiles ? profiles->ActiveProfileName() : record->kingdom.GetName().str();
            }
            // Counting goes on past the limit: with six records the first four are shown, column
            // ends at 6 and the hiding loop below has nothing to do.
            if (++column > MAX_COLUMNS) continue;
            const Kingdoms* kingdoms = Kingdoms::Get();
            const Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(record->kingdom) : nullptr;
            GUI::AutoChangeProperty cells(this, kStatisticColumn + std::to_string(column));
            cells.SetBool("visible", true)
                .SetString("player_color", kingdom ? HexText(static_cast<int>(kingdom->GetColor())) : std::string())
                .SetString("statistic_text", player)
                .SetString("statistic_caption_pos1", std::to_string(record->days_count))
                .SetString("statistic_caption_pos2", std::to_string(static_cast<int>(record->money_count)))
                .SetString("statistic_caption_pos3", std::to_string(record->player_heroes))
                .SetString("statistic_caption_pos4", std::to_string(record->enemy_heroes))
                .SetString("statistic_caption_pos5", std::to_string(record->monsters))
                .SetString("statistic_caption_pos6", std::to_string(record->player_buildings))
                .SetString("statistic_caption_pos7", std::to_string(record->enemy_buildings));
        }
    }
    for (int hidden = column + 1; hidden <= MAX_COLUMNS; ++hidden)
        GUI::AutoChangeProperty(this, kStatisticColumn + std::to_string(hidden)).SetBool("visible", false);
}

void AftermathWindow::PlayMissionVideo() {
    // A running mission video is left alone, so opening the window again does not restart it.
    if (m_missionVideo.IsPlaying()) return;
    m_missionVideo.PlayListFile(m_lost ? kLosePlayList : kWinPlayList, 6);
    GUI::AutoChangeProperty(this).Set("texture", "");
}

void AftermathWindow::PlayAfterCredits() {
    // Without this reset OnBeforeUpdate could take the final movie as just ended and send the game
    // to the credits again.
    m_finalMoviePlaying = false;
    m_afterCreditsPlaying = false;
    if (m_afterCredits.IsPlaying()) return;
    // One video plays at a time: the mission video makes way and comes back when this one ends.
    m_missionVideo.Stop();
    // True only when the playlist started, so OnBeforeUpdate does not wait for the end of a video
    // that never began.
    m_afterCreditsPlaying = m_afterCredits.PlayListFile(kAfterCreditsPlayList, VideoPlayList::MODE_CONSUME);
}

void AftermathWindow::OnBeforeUpdate(float) {
    // The flag remembers that a movie was started; together with a player that has stopped it
    // marks the end. It is lowered first, so the end is handled once.
    if (m_finalMoviePlaying && !m_finalMovie.IsPlaying()) {
        m_finalMoviePlaying = false;
        Close();
        GameStates::evCredits.Send();
    }
    if (m_afterCreditsPlaying && !m_afterCredits.IsPlaying()) {
        m_afterCreditsPlaying = false;
        PlayMissionVideo();
    }
}

// Done, Replay and the end of the final movie all leave through here. The mission name is
// forgotten, but m_lost stays for Reopen.
bool AftermathWindow::Close() {
    Resume();
    m_mission.clear();
    m_missionVideo.Stop();
    return GUI::LogicWindow::Close();
}

bool AftermathWindow::ShouldTransferLords() {
    Campaigns::Campaign* campaign = RunningCampaign();
    // The win that completes the campaign transfers no lords, as no further mission follows.
    if (!campaign || campaign->completed) return false;
    // Asks the campaign manager for the mission instead of using m_mission, so the answer does not
    // depend on whether Close has already cleared that name.
    const Campaigns::Level* level = campaign->FindLevel(CurrentMissionName());
    return level && level->hasAftermath && !level->isMovieOnly && level->IsCompleted();
}

bool AftermathWindow::Done() {
    // A defeat skips the campaign check. A won mission outside a campaign also ends here, since
    // ShouldTransferLords is false without one.
    if (m_lost || !ShouldTransferLords()) {
        if (Multiplayer::Initialized())
            GameStates::evBackToMainMenu.Send();
        else
            GameStates::evDone.Send();
        return Close();
    }
    // This window closes and ends its pause before the transfer window opens. The result is false
    // if that window does not exist or does not open.
    Close();
    LordsTransferWindow* lords = LordsTransferWindow::Existing();
    return lords && lords->Open();
}

bool AftermathWindow::Replay() {
    if (xScene::eScene::the && !Multiplayer::Initialized()) {
        // Must come before the load request, so that the mission starts with the final level
        // already playable again. It does nothing while the campaign is not completed.
        ReopenCampaignFinalLevel();
        GameStates::evLoadSelectedMission.Send(std::make_unique<LocationEventData>(xScene::eScene::the->Location()));
    }
    return Close();
}

// 2 means the input is taken, 0 that it is passed on. The editor and a cut scene block everything;
// otherwise non-key input passes, and the replay key is tried only if the proceed key did not
// match.
int AftermathWindow::OnInput(const GUI::InputEvent& event) {
    if (guiMainPage::IsEditorShown() || BasicWindow::OnInput(event) == 2) return 2;
    if (!event.IsKey()) return 0;
    if (!m_proceedKey.Process(event)) m_replayKey.Process(event);
    return 2;
}

void ReopenCampaignFinalLevel() {
    CampaignsManager* campaigns = CampaignsOfGame();
    Campaigns::Campaign* campaign = campaigns ? campaigns->GetCurrentCampaign() : nullptr;
    ProfileManager* profiles = Application::Instance().GetProfileManager();
    if (!campaign || !campaign->completed || !profiles) return;
    Campaigns::Campaign::LevelPtrList levels;
    campaign->CollectLevels(levels);
    if (levels.Size() == 0) return;
    // The last level in the order CollectLevels gives: with five levels, index 4.
    Campaigns::Level* last = levels[levels.Size() - 1];
    CampaignStatisticInfo* entry = profiles->GetProfile().Statistics().FindOrAddCampaign(campaign->Name());
    if (!entry) return;
    entry->completed = false;
    // The profile stores level names as plain strings, so the campaign's name is resolved to text
    // before comparing.
    const std::string lastName(campaign->Text(last->levelName));
    Campaigns::LevelStateInfo* state = nullptr;
    for (Campaigns::LevelStateInfo& info : entry->levels)
        if (info.name == lastName) {
            state = &info;
            break;
        }
    if (!state) return;
    state->lastCompleteResult = Campaigns::Level::resultNone;
    state->hidden = false;
    // Has to follow the changes to the entry, because the campaign takes its level states from it.
    // The save comes last and so covers the reopened level.
    campaign->LoadState(entry->levels);
    campaigns->SetCurrentMission(last->levelName);
    profiles->Save();
}

}  // namespace Game::Ui
