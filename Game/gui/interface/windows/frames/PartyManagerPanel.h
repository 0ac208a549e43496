#pragma once
// The party manager panel of the main game window, where the player forms a party at one of his
// buildings that gathers parties: the pool (heroes who answered the call and stand within
// "zqPartyGatherRadius" of the building), the leader and the other members. Every change is a
// party user action; the panel greys its controls until the action has executed here and shows a
// hero whose addition it issued as a member before that (a pending hero). One for the process.
//
//     PartyManagerPanel::Instance().Open();          // the selected own building's gathering
//     PartyManagerPanel::Instance().AddMember("18"); // a pool click: the add command
#include <string>
#include <vector>

#include "engine/core/SoftLink.h"

namespace xEntity {
class eEntity;
}
namespace Game::AI {
class PartyData;
}

namespace Game::Ui {

class PartyManagerPanel {
public:
    static constexpr const char* kVisibleProperty = "panel_party_manager_vis";
    static constexpr const char* kHintProperty = "party_hint_text_caption";
    static constexpr const char* kPoolList = "party_pool_LIST";
    static constexpr const char* kLeaderList = "comander_party_selected_LIST";
    static constexpr const char* kMembersList = "party_selected_LIST2";
    static constexpr const char* kSecondPoolList = "party_pool_LIST2";
    static constexpr const char* kPanelName = "panel_party_manager";
    static constexpr float kDefaultRadius = 15.0f;
    static constexpr float kDefaultCost = 150.0f;

    static PartyManagerPanel& Instance();

    // Registers "zqPartyGatherRadius" (15.0) and "zqPartyGatherCost" (150.0), both read by the
    // party commands' Execute, so refused in a multiplayer game.
    static void RegisterTunables();
    static float GatherRadius();
    static float GatherCost();

    // Opens for OwnSelectedBuilding (closes when there is none), from empty lists.
    void Open();
    // Empties the pending heroes, hides the panel and, with a building, sends the cancel of its
    // gathering (harmless once the gathering is over) and forgets the building.
    void Close();
    // The periodic step: closes when the building has gone; refreshes while shown and the main
    // window is on top.
    void Update();
    void RefreshPool();
    void RefreshMembers(const AI::PartyData& slots);
    void RefreshFromBuilder();
    void UpdateHint();
    void SetVisible(bool visible);
    void EnableControls(bool enable);

    // The commands for the panel's building; nothing without one.
    void Approve();
    void RandomFill();
    void ClearParty();

    // A click on an item of one of the three lists (its name lower-cased, its "tag").
    void OnListItemClick(const std::string& listName, const std::string& tag);
    void AddMember(const std::string& tag);
    void RemoveMember(const std::string& tag);

    // The issuing constructors of the add and remove commands; false when nothing changed.
    bool AddPending(xEntity::eEntity* hero);
    bool RemovePending(xEntity::eEntity* hero);
    void ClearPending() { m_pending.clear(); }
    std::vector<xEntity::eEntity*> PendingHeroes() const;

    // The heroes of the building's open call with a free slot that are not members and stand
    // within the radius, in the builder's order; alike on every peer.
    static std::vector<xEntity::eEntity*> BuildPool(const xEntity::eEntity* building);
    // The main window's selected entity when it is of the current player's kingdom, else null.
    static xEntity::eEntity* OwnSelectedBuilding();

    // A command for this building was issued here and has not executed yet: greyed.
    void BeginWaiting(const xEntity::eEntity* building);
    // The command has executed here: controls back.
    void EndWaiting(const xEntity::eEntity* building);

    bool IsVisible() const { return m_visible; }
    bool IsWaitingForAction() const { return m_waitingForAction; }
    bool IsPoolEmpty() const { return m_poolEmpty; }
    bool HasNoLeader() const { return m_noLeader; }
    bool HasNoMembers() const { return m_noMembers; }
    xEntity::eEntity* GetBuilding() const { return m_building.Get(); }
    bool IsPanelBuilding(const xEntity::eEntity* building) const { return building && building == m_building.Get(); }

private:
    PartyManagerPanel() { m_pending.reserve(4); }
    bool KingdomMatches(const xEntity::eEntity* hero) const;
    void SetButtonsActive(bool ok, bool random, bool clear);

    bool m_visible = false;
    bool m_waitingForAction = false;
    bool m_poolEmpty = true;
    bool m_noLeader = true;
    bool m_noMembers = true;
    eSoftLink<xEntity::eEntity> m_building;
    std::vector<eSoftLink<xEntity::eEntity>> m_pending;
};

// "PartyPanel_Ok", "PartyPanel_Rnd", "PartyPanel_Clear", "PartyPanel_Cancel",
// "PartyPanel_ListItemClick", "PanelDragAction".
void RegisterPartyManagerActions();

}  // namespace Game::Ui
