#pragma once
// How many localized name parts each hero class has, counted once after the localization is
// loaded, so that naming a unit can pick a random member of each series without probing keys.
// A class's series are the keys "#<class>P1", "#<class>P2", ... (prefixes), "#<class>N<n>"
// (names) and "#<class>S<n>" (surnames), each counted from 1 to its first gap. The classes are
// the hero types "hero_<class>" under "/entity/units/heroes/", and the tavern.
//
//     Utility::LocalizeHeroName::Instance().CalculateHeroInfo(localizer);
//     const auto* knight = Utility::LocalizeHeroName::Instance().GetHeroInfo("knight");
//     // knight->prefixes == 2 with #knightP1, #knightP2
#include <cstdint>
#include <map>
#include <string>

namespace Localization {
class LocalizerText;
}

namespace Utility {

class LocalizeHeroName {
public:
    struct HeroInfo {
        int32_t prefixes = 0;
        int32_t names = 0;
        int32_t surnames = 0;
    };

    static LocalizeHeroName& Instance();

    // Counts every hero class and the tavern; nothing when some class was counted already. A type
    // in the heroes' folder whose name does not start with "hero_" is reported and skipped.
    void CalculateHeroInfo(Localization::LocalizerText& localizer);
    // Counts one class's three series into its entry (made when absent).
    void CountNameParts(Localization::LocalizerText& localizer, const std::string& heroClass);
    // Null for a class not counted.
    const HeroInfo* GetHeroInfo(const std::string& heroClass) const;

    // Tests: forgets every count.
    void Clear() { m_info.clear(); }

private:
    LocalizeHeroName() = default;
    std::map<std::string, HeroInfo> m_info;
};

}  // namespace Utility
