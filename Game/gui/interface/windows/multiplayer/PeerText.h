#pragma once
// Checks of the texts that other players' libraries send the front end (lobby player names,
// statistic texts, session names and mission locations): what fails is not shown.
#include <cstddef>
#include <string>

namespace Game::Ui {

// Not empty, at most `limit` bytes, no control character.
bool IsSanePeerText(const std::string& text, size_t limit);
inline constexpr size_t kPeerNameLimit = 32;
inline constexpr size_t kSessionNameLimit = 64;
inline constexpr size_t kLocationLimit = 128;
// A mission location "folder:name" that stays inside the repository's "/map/": one ':', both
// parts sane, no "..", no absolute, profile or drive path, no separator in the name.
bool IsSafeMissionLocation(const std::string& text);
inline constexpr size_t kPeerValueLimit = 64;
// A peer's name as the player rows show it: a name that is not sane shows empty, and the captions
// (which draw colour tags) get it without angle-bracket runs.
std::string ShownPeerName(const std::string& name);

}  // namespace Game::Ui
