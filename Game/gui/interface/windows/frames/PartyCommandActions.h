#pragma once
// The party buttons of a gathering building's command area: five check actions, run on every
// refresh of the dynamic control groups, set the button's "active" and then "visible" from the
// main window's selection; five command actions run when it is pressed. Every change of the game
// goes through a party user action; the party control's start and end are this peer's own.
//
//   "CheckGatherPartyAction"        own building, can gather, "Parties" invented / invented
//   "CheckDisbandPartyAction"       own building and gathering / the same
//   "CheckApprovePartyAction"       own building and two members / gathering
//   "CheckAddPartyMemberAction"     own building, free slot, party control idle / own, free slot
//   "CheckRndAddPartyMemberAction"  own building and free slot / the same
//
// "DisbandPartyAction" and "ApprovePartyAction" warn "obsolete GUI action '<name>' executed" and
// still work.
namespace Game::Ui {

// The gathering answers of the main window's selection, as the check actions read them.
struct PartyButtonState {
    bool ownBuilding = false;
    bool canGather = false;
    bool gathering = false;
    bool freeSlot = false;
    bool enoughMembers = false;
    bool partiesInvented = false;
    bool partyControlActive = false;
};

// From the main window's selection now; all false without the window.
PartyButtonState ReadPartyButtonState();

void RegisterPartyCommandActions();

}  // namespace Game::Ui
