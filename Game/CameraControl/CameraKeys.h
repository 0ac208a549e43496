#pragma once
// The keyboard's scan codes the camera controls steer with: the letters W, S, A and D and the four
// arrow keys.
namespace Game::CameraKeys {

constexpr int W = 0x11, S = 0x1F, A = 0x1E, D = 0x20;
constexpr int UP = 0xC8, DOWN = 0xD0, LEFT = 0xCB, RIGHT = 0xCD;

}  // namespace Game::CameraKeys
