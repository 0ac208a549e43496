#pragma once
// The scene extender "pansiel_extender": draws the interface in the scene's paint pass.
#include "engine/scene/Extender.h"

namespace Game {

class GameGUIExtender : public xScene::eExtender {
public:
    static constexpr const char* NAME = "pansiel_extender";

    void Paint() override;
    void Quant(unsigned) override {}
    const eIR_Info& E_StaticInfo() const override;
};

}  // namespace Game
