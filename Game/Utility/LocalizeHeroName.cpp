/*
 * Counts the numbered name keys of each hero class by probing the localizer until a number is
 * missing. The hero types come from the entity folder, lose their prefix and are counted into a
 * map kept by the single instance. Lookups only read that map, so the count has to run before
 * them.
 */
#include "Game/Utility/LocalizeHeroName.h"


#include "Game/Utility/RawEntitiesInFolder.h"
#include "Localization/LocalizerText.h"
#include "engine/core/Debug.h"

namespace Utility {

namespace {

constexpr const char* HERO_PREFIX = "hero_";
// Must equal the length of the prefix above: it cuts "hero_knight" to "knight".
constexpr size_t HERO_PREFIX_LENGTH = 5;

// The length of the series "#<class><kind>1", "#<class><kind>2", ... up to its first gap.
int32_t CountSeries(Localization::LocalizerText& localizer, const std::string& heroClass, char kind) {
    // With numbers 1, 2 and 4 present, n stops at 3 and the result is 2; number 4 is not counted.
    int32_t n = 1;
    while (localizer.HasKey("#" + heroClass + kind + std::to_string(n))) ++n;
    return n - 1;
}

}  // namespace

LocalizeHeroName& LocalizeHeroName::Instance() {
    static LocalizeHeroName instance;
    return instance;
}

void LocalizeHeroName::CalculateHeroInfo(Localization::LocalizerText& localizer) {
    // One entry is enough to stop the full count, even one made by calling CountNameParts
    // directly.
    if (!m_info.empty()) return;
    xDda::eBrowseItems types;
    GetRawEntitiesInFolder(types, nullptr, "/entity/units/heroes/");
    for (const std::string& type : types) {
        if (type.empty()) continue;
        if (type.compare(0, HERO_PREFIX_LENGTH, HERO_PREFIX) != 0) {
            xDebug::Error("Utility/LocalizeHeroName", 60,
                          "the hero type \"" + type + "\" does not begin with \"hero_\": its names are not counted");
            continue;
        }
        CountNameParts(localizer, type.substr(HERO_PREFIX_LENGTH));
    }
    // The tavern is no hero type in the folder, so its class is added by hand.
    CountNameParts(localizer, "tavern");
}

void LocalizeHeroName::CountNameParts(Localization::LocalizerText& localizer, const std::string& heroClass) {
    // The entry is made even when no key exists, so a counted class without names has zeros rather
    // than a null lookup.
    HeroInfo& info = m_info[heroClass];
    info.prefixes = CountSeries(localizer, heroClass, 'P');
    info.names = CountSeries(localizer, heroClass, 'N');
    info.surnames = CountSeries(localizer, heroClass, 'S');
}

const LocalizeHeroName::HeroInfo* LocalizeHeroName::GetHeroInfo(const std::string& heroClass) const {
    const auto it = m_info.find(heroClass);
    return it == m_info.end() ? nullptr : &it->second;
}

}  // namespace Utility
