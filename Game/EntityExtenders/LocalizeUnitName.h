#pragma once
// The shown name of a hero or a tavern: three localization references, a prefix, a personal name
// and a surname ("#<type>P<n>", "#<type>N<n>", "#<type>S<n>"), with the numbers they were made
// from, and the composed text. The name extender keeps one as its "locname" block:
//     {locname {prefixid 2} {nameid 5} {surnameid 1} {prefix "#archerP2"} {name "#archerN5"}
//              {surname "#archerS1"}}
// The composed text is not stored: it is made again from the references.
//
// The parts are drawn once, from the synchronised generator, so every peer names a hero alike:
//     locname.Choose("hero_archer", true);   // "#archerP2 #archerN5 #archerS1", localized
// A hero type that counts no names of its own borrows them from the type its upgrade starts from
// (the upgrade map, collected at start-up from the shops' unit upgrades).
#include <map>

#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/String.h"

namespace Game {

namespace Trading {
class ShopsVector;
}

class LocalizeUnitName : public Utility::ISDLSerialized {
public:
    int prefixid = 0;
    int nameid = 0;
    int surnameid = 0;
    string prefix;
    string name;
    string surname;
    string localizedName;

    // Nothing without a name reference; otherwise "prefix name surname" with every reference
    // localized (the references themselves when that gives nothing), leading blanks cut and every
    // " ," made ",".
    void ComposeLocalizedName();
    // The player's own name for a lord: shown as given, the surname dropped (prefix and ids stay).
    void SetLocalizedName(const string& text);
    // The other's personal name, composed with this record's prefix and surname (an upgraded hero
    // keeps his name).
    void TakeNameFrom(const LocalizeUnitName& other);
    // The composed text, choosing the parts first when there is none: a hero's type loses its
    // "hero_" and may borrow missing parts from its upgrade's base type; "tavern" names itself;
    // any other type gets no name (the empty text). A part whose id is 0 makes all three be drawn
    // anew (each with a count above 0); an empty reference is made from its id, or, without one,
    // drawn from the base type's parts.
    const string& Choose(const string& rawType, bool hero);

    // The upgrade map: for every unit upgrade a shop sells, the type it makes to the type it
    // starts from (a later upgrade with the same target wins). Rebuilt from the shops: the
    // scene's, or without a scene those of the global trading settings. The shops are the
    // trade's, so these two are defined there (Game/EntityTrading/UnitUpgradeBases.cpp).
    static void CollectUnitUpgrades();
    static void CollectUnitUpgrades(const Trading::ShopsVector& shops);
    // Replaces the whole map.
    static void SetUnitUpgrades(std::map<string, string> bases);
    // The type the upgrade to `target` starts from; empty when no shop sells one.
    static string FindUpgradeBase(const string& target);
    static const std::map<string, string>& UnitUpgrades();

    // The six keys, each when present.
    void Load(xIo::xSdl::eReader& reader) override;
    // The six keys, always.
    void Save(xIo::xSdl::eWriter& writer) const override;
};

}  // namespace Game
