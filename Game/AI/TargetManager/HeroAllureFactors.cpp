/*
 * Keeps one shared table of the heroes' global factors, built by the first Get and dropped by
 * Reset. A single list ties the file's keys to the fields and serves loading, reading and writing
 * alike. A reference from Get dangles after Reset, so it should not be held across one.
 */
#include "Game/AI/TargetManager/HeroAllureFactors.h"

#include <array>
#include <memory>

#include "Game/AI/TargetManager/AllureFactorFile.h"

namespace Game::AI {

namespace {

std::unique_ptr<HeroAllureFactors>& HeroTable() {
    static std::unique_ptr<HeroAllureFactors> table;
    return table;
}

// In the order of the stored file.
std::array<AllureFactor, 10> HeroFactorKeys(HeroAllureFactors& f) {
    return {{{"dist", &f.dist},
             {"loot", &f.loot},
             {"danger_1", &f.danger1},
             {"danger_2", &f.danger2},
             {"flag_attack", &f.flagAttack},
             {"flag_protect", &f.flagProtect},
             {"flag_explore", &f.flagExplore},
             {"theft", &f.theft},
             {"research", &f.research},
             {"building", &f.building}}};
}

}  // namespace

const HeroAllureFactors& HeroAllureFactors::Get() {
    std::unique_ptr<HeroAllureFactors>& table = HeroTable();
    if (!table) {
        table = std::make_unique<HeroAllureFactors>();
        // The table stays in place even when the file is missing or refused, so the file is not
        // tried again until Reset.
        LoadAllureFactorFile(PATH, HeroFactorKeys(*table));
    }
    return *table;
}

void HeroAllureFactors::Reset() { HeroTable().reset(); }

void HeroAllureFactors::Load(xIo::xSdl::eReader& reader) { ReadAllureFactors(reader, HeroFactorKeys(*this)); }

void HeroAllureFactors::Save(xIo::xSdl::eWriter& writer) const {
    HeroAllureFactors copy = *this;
    WriteAllureFactors(writer, HeroFactorKeys(copy));
}

}  // namespace Game::AI
