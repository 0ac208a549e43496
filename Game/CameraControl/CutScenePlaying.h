#pragma once
// Whether a cut scene plays or rewinds: the camera control stays off meanwhile. The cut scenes
// install the answer when they register; without them no cut scene plays.
namespace Game::Camera {

using CutScenePlayingQuery = bool (*)();

namespace Detail {
inline CutScenePlayingQuery cutScenePlayingQuery = nullptr;
}  // namespace Detail

inline bool IsCutScenePlaying() { return Detail::cutScenePlayingQuery && Detail::cutScenePlayingQuery(); }
// Replaces the one before; null: none plays.
inline void SetCutScenePlayingQuery(CutScenePlayingQuery query) { Detail::cutScenePlayingQuery = query; }

}  // namespace Game::Camera
