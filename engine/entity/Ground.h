#pragma once
// The ground height the entity side of the engine needs (physics bodies rest on it). The scene
// installs its land's altitude (xScene::RegisterScene); without it the ground is flat at 0.
namespace xEntity {

using eGroundHeight = float (*)(float x, float y);

void SetGroundHeight(eGroundHeight function);
float GroundHeight(float x, float y);

}  // namespace xEntity
