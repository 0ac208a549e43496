#pragma once
// The global factors of the heroes' allure, shared by every hero target manager: read from
// "/set/ai_hero_allure_factors.set" on first use and kept until exit; each is 1.0 until read (and
// when the file or its key is missing). Stored, as the factor file, in the order
// {allure_factors {dist} {loot} {danger_1} {danger_2} {flag_attack} {flag_protect} {flag_explore}
// {theft} {research} {building}}.
#include "Game/Utility/ISDLSerialized.h"

namespace Game::AI {

class HeroAllureFactors : public Utility::ISDLSerialized {
public:
    static constexpr const char* PATH = "/set/ai_hero_allure_factors.set";

    // The table, read from its file the first time it is asked for.
    static const HeroAllureFactors& Get();
    // Forgets the table: the next Get reads the file again (a test changes the data).
    static void Reset();

    // Reads a whole factor file; a malformed one throws xIo::xSdl::EFormat and changes nothing.
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    float dist = 1.0f;
    float loot = 1.0f;
    float danger1 = 1.0f;
    float danger2 = 1.0f;
    float flagAttack = 1.0f;
    float flagProtect = 1.0f;
    float flagExplore = 1.0f;
    float theft = 1.0f;
    float building = 1.0f;
    float research = 1.0f;
};

}  // namespace Game::AI
