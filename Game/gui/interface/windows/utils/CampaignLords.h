#pragma once
// The campaign's lords in the active profile, as the lords transfer window hands them over.
//
// StoreCampaignLords, when the window closes after a won campaign mission whose level keeps heroes:
// the level states of every campaign go into the profile; every hero of the current player whose
// lord id names a level of the campaign is stored into its record (survivors of other missions
// keep what they became); the chosen hero is stored as the lord of this mission; the level's crown,
// the first time it is stored, hides itself in the campaign's completed levels; the profiles are
// saved. An entry that already holds 28 lords under other missions takes no new one: the console
// says so and nothing is overwritten.
#include <string>
#include <vector>

namespace xEntity {
class eEntity;
}

namespace Game {
class LordRecord;
}

namespace Game::Ui {

// `mission` receives the current mission's name (empty without a running campaign).
void StoreCampaignLords(std::string& mission, const xEntity::eEntity* selectedLord);
// The lords of the running campaign's entry of the profile (`out` emptied first; nothing without a
// profile, a running campaign or its entry).
void CopyCampaignLords(std::vector<LordRecord>& out);

}  // namespace Game::Ui
