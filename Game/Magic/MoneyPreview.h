#pragma once
// What a money-collecting cast would take, for the interface to show before the cast: the gold the
// targets' cash machines hold and the part of it that would reach the caster's castle. With
// previewOnly set the cast computes the two sums and changes nothing.
namespace Game::Magic {

struct MoneyPreview {
    float collected = 0.0f;
    float received = 0.0f;
    bool previewOnly = false;
};

}  // namespace Game::Magic
