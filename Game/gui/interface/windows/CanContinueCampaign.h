#pragma once
// Whether the campaign menu's "continue" can resume something: the active profile's progress
// holds a completed level of a main campaign, reachable from its start levels. The profile is first
// brought up to what the disk holds (ProfileManager::TakeStoredProfile); the campaigns are left
// exactly as they were found. A caller that acts on the answer (continue, or a new campaign) holds
// the profile folder's lock over the question and the act, so that no other run's write comes
// between them.
namespace Game::Ui {

bool CanContinueCampaign();

}  // namespace Game::Ui
