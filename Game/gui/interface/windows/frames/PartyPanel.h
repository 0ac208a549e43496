#pragma once
// The hero party panel ("panel_party" of the main game window): the formed party of the selected
// hero, the leader in "panel_comander_self" and the other members in "panel_party_LIST" (one row
// each, its "tag" the member's entity id). The entity information panel decides when it is
// filled; from it the player selects a member on the map, opens a member's card or disbands the
// party (a user action, so every peer disbands alike).
//
//     panel.Fill(party->Data(), party->Id());   // shown when the leader is the player's
//     if (panel.IsVisible()) panel.Refill(party->Data());
//     panel.HideAndReselect(true);              // something else is shown now
#include <array>
#include <string>

#include "Game/Kingdoms/KingdomDescriptor.h"

namespace xEntity {
class eEntity;
}
namespace Game::AI {
class PartyData;
class PartyMember;
}  // namespace Game::AI

namespace Game::Ui {

class BasicWindow;

class PartyPanel {
public:
    static constexpr const char* kPanelName = "panel_party";
    static constexpr const char* kLeaderPanel = "panel_comander_self";
    static constexpr const char* kListName = "panel_party_LIST";

    explicit PartyPanel(BasicWindow* owner) : m_window(owner) {}

    // Shows the party of the four slots under that id; hidden when no slot is occupied or the
    // leader (the first occupied slot) is not of the current player's kingdom.
    void Fill(const AI::PartyData& slots, int partyId);
    // Fill with the party id shown last.
    void Refill(const AI::PartyData& slots) { Fill(slots, m_partyId); }
    void SetVisible(bool visible);
    void Hide() { SetVisible(false); }
    // "visible" of "panel_party"; false when the window does not hold it. A value that is not a
    // bool throws GUI::bad_get.
    bool IsVisible() const;
    // Hides the panel; with `reselect`, a panel that was shown has the main window select its
    // selection again.
    void HideAndReselect(bool reselect);

    // A member picked from the panel: noted, the panel hidden, the member selected on the map
    // (not after the shown party was disbanded). Null warns "attempt to select party NULL-member".
    void SelectMember(xEntity::eEntity* hero);
    // The member's card: an empty text is the shown party's leader, else a decimal entity id.
    // Warns "party member '<text>' was not found" when there is none.
    void ShowMemberCard(const std::string& idText);
    // The disband command for the shown party; the selected entity selected again.
    void DisbandShownParty();
    // The shown party's leader in the party registry, or null.
    xEntity::eEntity* FindShownLeader() const;

    bool IsMemberSelected() const { return m_memberSelected; }
    void SetMemberSelected(bool selected) { m_memberSelected = selected; }
    int GetPartyId() const { return m_partyId; }
    const KingdomDescriptor& GetKingdom() const { return m_kingdom; }
    BasicWindow* Owner() const { return m_window; }

private:
    std::string WindowName() const;

    BasicWindow* m_window;
    bool m_memberSelected = false;
    int m_partyId = -1;
    KingdomDescriptor m_kingdom;
};

// "PartyPanelItemSelect", "PartyLeaderIconLMBClick", "PartyLeaderIconRMBClick",
// "DisbandSelectedPartyAction", acting on the main game window's panel.
void RegisterPartyPanelActions();

}  // namespace Game::Ui
