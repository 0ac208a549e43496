/*
 * Picks and composes the shown name of a hero or tavern, and holds the map from an upgraded unit
 * type to the type it came from. Choose leads the work: it draws missing ids, turns ids into
 * references, and lets ComposeLocalizedName turn the references into text. A composed text that is
 * already there ends Choose at once, so it acts as a cache. Load and Save leave that text out,
 * since it can be rebuilt from the references. The upgrade map is shared by all records and has to
 * be filled before Choose can borrow parts from a base type.
 */
#include "Game/EntityExtenders/LocalizeUnitName.h"

#include "Game/Utility/LocalizeHeroName.h"
#include "Game/Utility/Localize.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

constexpr size_t HERO_TYPE_PREFIX_LENGTH = 5;  // "hero_"

// A static inside the function is built on first use, so the map is ready whatever order other
// static objects start in.
std::map<string, string>& UpgradeBases() {
    static std::map<string, string> bases;
    return bases;
}

// One part's number: a draw of the game's generator below the count, from 1.
int DrawNamePart(int count) { return static_cast<int>(xRnd::randomizer->Next() % static_cast<uint32_t>(count)) + 1; }

// An empty reference made from its own id, else drawn from the base type's parts.
void FillNamePart(string& reference, int id, const char* pattern, const string& type, const string& baseType, int baseCount) {
    // A reference that already exists wins over the id, so drawing new ids does not rename a part
    // that was loaded or set earlier.
    if (!reference.empty()) return;
    // Type "archer" with id 5 and the name pattern gives "#archerN5".
    if (id >= 1) reference = (::format(pattern) % type % id).str();
    else if (baseCount > 0) reference = (::format(pattern) % baseType % DrawNamePart(baseCount)).str();
}

}  // namespace

void LocalizeUnitName::ComposeLocalizedName() {
    if (name.empty()) return;
    const string text = prefix + " " + name + " " + surname;
    string composed;
    Ui::Localize(text, composed);
    // An empty prefix or surname still leaves its blank in the text, which is why the result is
    // trimmed at the front afterwards.
    const size_t first = composed.find_first_not_of(' ');
    composed.erase(0, first == string::npos ? composed.size() : first);
    // A part whose text begins with a comma would otherwise stand off from the word before it:
    // "Ivan , the Bold" becomes "Ivan, the Bold".
    for (size_t at = composed.find(" ,"); at != string::npos; at = composed.find(" ,", at)) composed.erase(at, 1);
    localizedName = composed;
}

void LocalizeUnitName::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        if (key == "prefixid") reader >> prefixid;
        else if (key == "nameid") reader >> nameid;
        else if (key == "surnameid") reader >> surnameid;
        else if (key == "prefix") reader >> prefix;
        else if (key == "name") reader >> name;
        else if (key == "surname") reader >> surname;
    });
}

void LocalizeUnitName::Save(xIo::xSdl::eWriter& writer) const {
    writer["prefixid"] << prefixid;
    writer["nameid"] << nameid;
    writer["surnameid"] << surnameid;
    writer["prefix"] << prefix;
    writer["name"] << name;
    writer["surname"] << surname;
}

void LocalizeUnitName::SetLocalizedName(const string& text) {
    localizedName = text;
    // The text goes into the name as well because the composed text is not saved.
    name = text;
    surname.clear();
}

void LocalizeUnitName::TakeNameFrom(const LocalizeUnitName& other) {
    name = other.name;
    ComposeLocalizedName();
}

const string& LocalizeUnitName::Choose(const string& rawType, bool hero) {
    static const string noName;
    if (!localizedName.empty()) return localizedName;
    string type = rawType;
    string baseType;
    const Utility::LocalizeHeroName::HeroInfo* fallback = nullptr;
    const Utility::LocalizeHeroName& table = Utility::LocalizeHeroName::Instance();
    if (hero) {
        // The lookup comes before the prefix is cut because the map is keyed by the full type,
        // such as "hero_archer".
        const string base = FindUpgradeBase(type);
        // The first five characters are cut without a test, so a hero's type must begin with the
        // prefix: "hero_archer" becomes "archer".
        type.erase(0, HERO_TYPE_PREFIX_LENGTH);
        // An empty result means no upgrade leads to this type; then nothing is borrowed and the
        // base count passed on below is 0.
        if (base.size() > HERO_TYPE_PREFIX_LENGTH) {
            baseType = base.substr(HERO_TYPE_PREFIX_LENGTH);
            fallback = table.GetHeroInfo(baseType);
        }
    } else if (type != "tavern") {
        return noName;
    }
    if (const Utility::LocalizeHeroName::HeroInfo* counts = table.GetHeroInfo(type)) {
        // A part the type has none of stays at 0 for good: only a counted part not yet chosen makes
        // the draw, so a name restored from a save keeps its ids and draws nothing.
        const bool unchosen = (counts->prefixes > 0 && prefixid == 0) || (counts->names > 0 && nameid == 0) ||
                              (counts->surnames > 0 && surnameid == 0);
        if (unchosen) {
            // One missing id redraws every counted part. The order of these draws matters: peers
            // share the generator's sequence, and another order would give them other names.
            if (counts->prefixes > 0) prefixid = DrawNamePart(counts->prefixes);
            if (counts->names > 0) nameid = DrawNamePart(counts->names);
            if (counts->surnames > 0) surnameid = DrawNamePart(counts->surnames);
        }
        // Borrowed parts may draw here too, surname first, so the order of these three calls is
        // also part of the shared sequence.
        FillNamePart(surname, surnameid, "#%sS%d", type, baseType, fallback ? fallback->surnames : 0);
        FillNamePart(prefix, prefixid, "#%sP%d", type, baseType, fallback ? fallback->prefixes : 0);
        FillNamePart(name, nameid, "#%sN%d", type, baseType, fallback ? fallback->names : 0);
    }
    ComposeLocalizedName();
    return localizedName;
}

void LocalizeUnitName::SetUnitUpgrades(std::map<string, string> bases) { UpgradeBases() = std::move(bases); }

string LocalizeUnitName::FindUpgradeBase(const string& target) {
    const auto found = UpgradeBases().find(target);
    return found == UpgradeBases().end() ? string() : found->second;
}

const std::map<string, string>& LocalizeUnitName::UnitUpgrades() { return UpgradeBases(); }

}  // namespace Game
