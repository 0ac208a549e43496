#pragma once
// The shown name of a hero or a tavern: three localization references, a prefix, a personal name
// and a surname ("#<type>P<n>", "#<type>N<n>", "#<type>S<n>"), with the numbers they were made
// from, and the composed text. The name extender keeps one as its "locname" block:
//     {locname {prefixid 2} {nameid 5} {surnameid 1} {prefix "#archerP2"} {name "#archerN5"}
//              {surname "#archerS1"}}
// The composed text is not stored: it is made again from the references.
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/String.h"

namespace Game {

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

    // The six keys, each when present.
    void Load(xIo::xSdl::eReader& reader) override;
    // The six keys, always.
    void Save(xIo::xSdl::eWriter& writer) const override;
};

}  // namespace Game
