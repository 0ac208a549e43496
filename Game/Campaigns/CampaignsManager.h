#pragma once
// The campaign graph of the running game: at most two campaigns with their levels, the loading
// screen's splash images and tips, the campaign being played and its current level.
//
// The application creates the one manager at start-up and the start-up fills it once
// (LoadCampaignGraph), from the compiled image "/gameData/campaigns.md" when the resources hold
// one, else from "/gameData/Campaigns/CampaignGraph.xml" and the campaign files "campaign.xml"
// under "/map/". The game states and windows then read and select the current campaign and move
// progress between the graph and the player's profile (ApplyStatistics, StoreStatistics).
//
// Every level of campaign i asks checker i about its extra conditions, so the manager is neither
// copied nor moved once made.
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Game/Campaigns/CampaignGraphStruct.h"
#include "Game/Campaigns/IExtraConditionsChecker.h"
#include "StdLibrary/Std/StackArray.h"

namespace Localization {
class LocalizerText;
}
namespace TXML {
class Node;
}

namespace Game {

class CampaignStatistics;

class CampaignsManager {
public:
    // The application's manager, installed while it lives; null before and after.
    static CampaignsManager* Instance();
    static void SetInstance(CampaignsManager* manager);

    // Answers the levels of one campaign about their extra conditions.
    class LevelConditionsChecker final : public Campaigns::IExtraConditionsChecker {
    public:
        LevelConditionsChecker() = default;
        explicit LevelConditionsChecker(Campaigns::Campaign* campaign_) : campaign(campaign_) {}

        // True when the bound campaign has no level of that name, else whether that level is
        // complete. An unbound checker fails its check and answers true.
        bool IsLevelComplete(StdLib::PoolRef levelName) override;
        // The game keeps no quest states: no quest is done. The first question about each quest
        // is reported as a warning, so that a level waiting on one is noticed.
        bool IsQuestDone(StdLib::PoolRef questName) override;

        Campaigns::Campaign* campaign = nullptr;  // not owned; null until bound

    private:
        std::set<std::string> m_questsReported;
    };

    // The campaign files found under "/map/": at most two resources whose file name with
    // extension is exactly the wanted one, in the order offered.
    struct CampaignFileList {
        explicit CampaignFileList(std::string fileName_) : fileName(std::move(fileName_)) {}
        // Takes `resourceName` when its file name matches and there is room; others are dropped.
        void Add(const std::string& resourceName);

        StackArray<std::string, Campaigns::kMaxCampaigns> files;
        std::string fileName;
    };

    static constexpr const char* kImageName = "/gameData/campaigns.md";
    static constexpr const char* kGraphName = "/gameData/Campaigns/CampaignGraph.xml";

    // The campaigns read from now on use `localizer` (not owned; may be null).
    explicit CampaignsManager(Localization::LocalizerText* localizer = nullptr);
    CampaignsManager(const CampaignsManager&) = delete;
    CampaignsManager& operator=(const CampaignsManager&) = delete;

    // ---- Loading (once, at start-up) ----
    // The image when the resources hold one, else the XML files, else nothing. An image that
    // cannot be used is reported (naming the file) and loads nothing. A graph file without its
    // "TextInfo" or "SplashScreens" node, or with a value that is not a string, throws that TXML
    // error with the file's name in front; a full list of tips or splash screens ends the program.
    void LoadCampaignGraph();
    // Reads "/gameData/campaigns.md" over the graph and binds the checkers; a file that is not a
    // usable image is reported on the console and leaves the graph as it was.
    void LoadCompiledGraph();
    // The tips and splash screens of "CampaignGraph.xml" (its root), then every campaign file, the
    // corpse check and the checkers, as one timed start-up block. A campaign file that cannot be
    // read is reported on the console and ends the reading of campaigns (those read stay); a
    // campaign whose corpses do not add up is reported, naming its file, and left out.
    void LoadFromNode(const TXML::Node& root);
    // Binds checker i to campaign i and gives it to every level of that campaign.
    void SetCheckers();

    // ---- Campaigns ----
    int CampaignCount() const { return data.CampaignCount(); }
    Campaigns::Campaign& CampaignAt(int index) { return data.CampaignAt(index); }
    // The index of the campaign of exactly that name, or -1.
    int FindCampaign(std::string_view name) const;
    // The campaign of that name; a missing one is reported and gives null.
    Campaigns::Campaign* GetCampaign(std::string_view name);
    Campaigns::Campaign* GetCampaignRef(std::string_view name);
    bool HasCampaign(std::string_view name) const { return FindCampaign(name) >= 0; }
    // The campaign's completed mark; false (after the report of GetCampaign) for a missing one.
    bool IsCampaignCompleted(std::string_view name);

    // Makes the campaign of that name the current one (none when there is no such campaign) and
    // returns the current campaign.
    Campaigns::Campaign* SelectCampaign(std::string_view name);
    // The current campaign, or null.
    Campaigns::Campaign* GetCurrentCampaign();
    Campaigns::Campaign* CurrentCampaign() { return GetCurrentCampaign(); }
    // The same for callers that need one: none is reported ("Current campaign not set (-1)").
    Campaigns::Campaign* GetCurrentCampaignRef();
    Campaigns::Campaign* CurrentCampaignRef() { return GetCurrentCampaignRef(); }
    // The level being played: empty, or a level of the current campaign (a reference into its
    // pool). Anything else fails a check and changes nothing.
    void SetCurrentMission(StdLib::PoolRef levelName);

    // The first campaign marked "main", or null.
    Campaigns::Campaign* GetMainCampaign();
    Campaigns::Campaign* GetFirstMainCampaign() { return GetMainCampaign(); }
    // A main campaign has a level that can be played now.
    bool HasAvailableLevels();
    // A main campaign has a completed level reachable from its roots: the player has progress.
    bool HasCampaignProgress();
    // Every main campaign is completed (true when there is none).
    bool AreMainCampaignsCompleted() const;

    // ---- Progress ----
    // For each campaign: its level states are reset, then replayed from the entry of its name
    // when there is one (which also recomputes its completed mark); an entry marked completed
    // leaves the campaign completed. A campaign without an entry keeps its completed mark.
    // Both are defined with the statistics (Game/user/CampaignsManagerStatistics.cpp).
    void ApplyStatistics(const CampaignStatistics& statistics);
    // For each campaign, into the entry of its name (added when missing): its completed mark and
    // its level states. A campaign for which the statistics have no room is reported and skipped.
    void StoreStatistics(CampaignStatistics& statistics);
    // While a campaign runs (the graph then holds the profile's progress): each campaign whose
    // entry differs between `before` and `after` (the profile's statistics before and after it took
    // in what another run of the profile stored) is reset and replayed from its entry in `after`, as
    // ApplyStatistics does; the others keep their state. StoreStatistics so writes back what the
    // other run stored, not the graph's older view of it.
    void TakeStoredProgress(const CampaignStatistics& before, const CampaignStatistics& after);
    // Every campaign loses its completed mark and its progress.
    void ResetCampaigns();
    void ResetProgress() { ResetCampaigns(); }

    // ---- Loading screens ----
    // A splash image of a campaign that has the level, else one of the graph's; empty (with a
    // warning) when the one drawn is empty or there is none. Drawn from the local generator.
    std::string_view GetRandomSplashScreen(std::string_view levelName);
    std::string_view CheckSplashIcons(std::string_view levelName) { return GetRandomSplashScreen(levelName); }
    // One of the campaign's own tips (an empty one too), else one of the graph's; empty (with a
    // warning) when the one drawn is empty or there is none.
    std::string_view GetRandomTip(const Campaigns::Campaign* campaign);

    // ---- Campaign marks ----
    // Marks the campaign's complete information as loaded; an unknown name is a console error.
    void LoadCompleteInfo(std::string_view name);
    // Sets every campaign's mark to the opposite of its "main" mark, then answers true when there
    // is no campaign of that name or its mark is unset.
    bool CheckCampaignMark(std::string_view name);

    // The graph. The campaign states and windows set the current campaign to none and empty the
    // current mission directly.
    Campaigns::CampaignGraphStruct data;

private:
    // The campaign of that name; a missing one is reported as missing in CampaignGraph::<function>.
    Campaigns::Campaign* FindReporting(std::string_view name, const char* function);
    // Whether `collect` lists a level of some main campaign.
    bool AnyMainCampaignLists(void (Campaigns::Campaign::*collect)(Campaigns::Campaign::LevelPtrList&));
    // Reads the listed campaign files; `files` gets the file of each campaign read, `reading` names
    // the file being read while a TXML error can leave.
    void LoadCampaignFiles(const CampaignFileList& list, std::vector<std::string>& files, std::string& reading);
    // The corpse check of every campaign; a campaign that fails it is reported and removed, with
    // its file from `files`.
    void CheckCorpses(std::vector<std::string>& files);
    void RemoveCampaign(int index);

    Localization::LocalizerText* m_localizer;
    StackArray<LevelConditionsChecker, Campaigns::kMaxCampaigns> m_checkers;
};

}  // namespace Game
