#pragma once
// The global allure factors of the monsters that live like heroes: read from
// "/set/ai_hero_monster_allure_factors.set" on first use and kept until exit; each is 1.0 until
// read (and when the file or its key is missing). Stored as {allure_factors {dist} {loot}
// {danger_1} {danger_2}}.
#include "Game/Utility/ISDLSerialized.h"

namespace Game::AI {

class HeroMonsterAllureFactors : public Utility::ISDLSerialized {
public:
    static constexpr const char* PATH = "/set/ai_hero_monster_allure_factors.set";

    static const HeroMonsterAllureFactors& Get();
    static void Reset();

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    float dist = 1.0f;
    float loot = 1.0f;
    float danger1 = 1.0f;
    float danger2 = 1.0f;
};

}  // namespace Game::AI
