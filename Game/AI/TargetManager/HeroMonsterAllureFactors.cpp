/*
 * Keeps the shared table of the hero-like monsters' global factors, built by the first Get, with
 * one key list for both reading and writing.
 */
#include "Game/AI/TargetManager/HeroMonsterAllureFactors.h"

#include <array>
#include <memory>

#include "Game/AI/TargetManager/AllureFactorFile.h"

namespace Game::AI {

namespace {

std::unique_ptr<HeroMonsterAllureFactors>& MonsterTable() {
    static std::unique_ptr<HeroMonsterAllureFactors> table;
    return table;
}

std::array<AllureFactor, 4> MonsterFactorKeys(HeroMonsterAllureFactors& f) {
    return {{{"dist", &f.dist}, {"loot", &f.loot}, {"danger_1", &f.danger1}, {"danger_2", &f.danger2}}};
}

}  // namespace

const HeroMonsterAllureFactors& HeroMonsterAllureFactors::Get() {
    std::unique_ptr<HeroMonsterAllureFactors>& table = MonsterTable();
    if (!table) {
        table = std::make_unique<HeroMonsterAllureFactors>();
        LoadAllureFactorFile(PATH, MonsterFactorKeys(*table));
    }
    return *table;
}

// References handed out by Get become invalid here.
void HeroMonsterAllureFactors::Reset() { MonsterTable().reset(); }

// Fills this object alone; the shared table changes only if it is the object itself.
void HeroMonsterAllureFactors::Load(xIo::xSdl::eReader& reader) { ReadAllureFactors(reader, MonsterFactorKeys(*this)); }

void HeroMonsterAllureFactors::Save(xIo::xSdl::eWriter& writer) const {
    // The key list needs writable floats, which a const object cannot give, so a copy is written
    // out.
    HeroMonsterAllureFactors copy = *this;
    WriteAllureFactors(writer, MonsterFactorKeys(copy));
}

}  // namespace Game::AI
