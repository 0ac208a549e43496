#pragma once
// Whether the campaign menu's "continue" can resume something: the active profile's progress
// holds a completed level of a main campaign, reachable from its start levels. The campaigns are
// left exactly as they were found.
namespace Game::Ui {

bool CanContinueCampaign();

}  // namespace Game::Ui
