#pragma once
// The scene extender "zq_wands" (never stored): every quant it aims each live wand, every painted
// frame it refreshes each one's cursor, in the order the wands were made.
#include "engine/scene/Extender.h"

namespace Game::Magic {

class Wands : public xScene::eExtender {
public:
    static constexpr const char* NAME = "zq_wands";

    void Quant(unsigned step) override;
    void Paint() override;
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    const eIR_Info& E_StaticInfo() const override;
};

}  // namespace Game::Magic
