/*
 * Turns the saved text of type and level tokens into a sorted entry list and answers three
 * questions about it: whether a kingdom meets it now, how each entry shows in a list, and whether
 * it can still be met. Load and EditPage both go through SetText, so text and entries change
 * together. Check and Describe pick their kingdom through KingdomFor, while IsAchievable asks for
 * none and shares one static list of pending entries between all objects. Entry levels count from
 * 1 but upgrades from 0, hence the shifts by one or two below.
 */
#include "Game/Buildings/BuildingPrerequsity.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <utility>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/Buildings/UpgradesLimitations.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/Utility/BrowseLists.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

// Null until SetOfferFinder is called; IsAchievable then treats every type as offered nowhere.
BuildingPrerequsity::OfferFinder s_offerFinder = nullptr;

// The (type, level) pairs whose achievability is being worked out: one met again is a circle.
std::vector<BuildingPrerequsity::Entry>& Pending() {
    // Static rather than a member, because a circle runs through the prerequisites of several
    // objects and each must see what the others have pending.
    static std::vector<BuildingPrerequsity::Entry> pending;
    return pending;
}

// The kingdom the test is made for; false when there is none to ask.
bool KingdomFor(bool useCurrentPlayer, const xEntity::eEntity* entity, eTag& kingdom) {
    // A given entity wins over the current player; the flag matters only when the entity is null.
    // On false the output tag is left untouched.
    if (entity) {
        kingdom = KingdomTagOf(entity);
        return true;
    }
    if (!useCurrentPlayer) return false;
    kingdom = GetCurrentPlayerKingdom().GetName();
    return true;
}

int ParseLevel(std::string_view text) {
    int level = 0;
    // Text without a leading number, or with one too big for an int, leaves the level at 0, which
    // a finished building of current upgrade 0 or more exceeds.
    std::from_chars(text.data(), text.data() + text.size(), level);
    return level;
}

}  // namespace

void BuildingPrerequsity::SetOfferFinder(OfferFinder finder) { s_offerFinder = finder; }

std::vector<BuildingPrerequsity::Entry> BuildingPrerequsity::Parse(const std::string& text) {
    std::vector<Entry> entries;
    size_t at = 0;
    while (at < text.size()) {
        const size_t begin = text.find_first_not_of(' ', at);
        if (begin == std::string::npos) break;
        size_t end = text.find(' ', begin);
        if (end == std::string::npos) end = text.size();
        const std::string_view token(text.data() + begin, end - begin);
        // Moved on before the token is judged, so that the continue for an unknown type cannot
        // read the same token forever.
        at = end;
        // The last underscore splits the token, so a type name may hold underscores itself:
        // "big_house_2" gives "big_house" and level 2.
        const size_t cut = token.rfind('_');
        const std::string_view name = cut == std::string_view::npos ? token : token.substr(0, cut);
        const std::string_view level = cut == std::string_view::npos ? std::string_view() : token.substr(cut + 1);
        const xEntity::xRaw::eId type(name);
        if (!type.Valid() || !xEntity::xRaw::Known(type)) {
            xConsole::eWriter(xConsole::MODE_ERROR) << "Building prerequisite error. Building " << std::string(name) << " not valid "
                                                    << xConsole::endl;
            continue;
        }
        entries.push_back({type, ParseLevel(level)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.type != b.type ? a.type < b.type : a.level < b.level;
    });
    return entries;
}

void BuildingPrerequsity::SetText(const std::string& text) {
    // The raw text is kept, so tokens that the parse skips are still there when Save writes it.
    m_text = text;
    m_entries = text.empty() ? std::vector<Entry>() : Parse(text);
}

void BuildingPrerequsity::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named() || it.Token() != "buildings") return;
        it.consumed = 1;
        std::string text;
        reader >> text;
        SetText(text);
    });
}

void BuildingPrerequsity::Save(xIo::xSdl::eWriter& writer) const { writer["buildings"] << m_text << xIo::xSdl::endl; }

void BuildingPrerequsity::EditPage() {
    string text = m_text;
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    info.browse = &Utility::GetRawBuildings;
    if (!Utility::DDAParamString("buildings", &text, info)) return;
    Utility::DDAReadString(&text);
    // Parsing only on a real change keeps the page from repeating the error lines for unknown
    // types.
    if (text != m_text) SetText(text);
}

bool BuildingPrerequsity::Check(bool useCurrentPlayer, const xEntity::eEntity* entity) const {
    // An empty list is met even with no kingdom or observer, so this test has to come first.
    if (m_entries.empty()) return true;
    eTag kingdom;
    if (!KingdomFor(useCurrentPlayer, entity, kingdom)) return false;
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return false;
    // Gathered once for all entries: living, finished buildings of the kingdom. One without a
    // Death or Upgrades extender is left out.
    std::vector<std::pair<const Building*, const Upgrades*>> owned;
    for (const xEntity::eEntity* candidate : observer->GetBuildings()) {
        if (!candidate || KingdomTagOf(candidate) != kingdom) continue;
        const Death* death = FindExtender<Death>(candidate);
        if (!death || !death->IsAlive()) continue;
        const Building* building = Building::FromEntity(candidate);
        if (!building || building->IsBuilding()) continue;
        if (const Upgrades* upgrades = Upgrades::FromEntity(candidate)) owned.emplace_back(building, upgrades);
    }
    for (const Entry& entry : m_entries) {
        // Buildings are not used up by an entry: one tavern at level 3 meets both "tavern_1" and
        // "tavern_2".
        const bool met = std::any_of(owned.begin(), owned.end(), [&](const auto& pair) {
            if (pair.first->GetEntity()->RawId() != entry.type) return false;
            // For "tavern_2", current upgrade 1 gives level 2, which counts only when no upgrade
            // is running; current upgrade 2 gives level 3 and counts even during one.
            const int level = pair.second->GetCurrentUpgrade() + 1;
            return level > entry.level || (level == entry.level && !pair.first->IsUpgrading());
        });
        if (!met) return false;
    }
    return true;
}

void BuildingPrerequsity::Describe(bool useCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity* entity) const {
    eTag kingdom;
    if (!KingdomFor(useCurrentPlayer, entity, kingdom)) return;
    const BuildingObserver* observer = BuildingObserver::Get();
    for (const Entry& entry : m_entries) {
        // Entries beyond the list's capacity are silently dropped, in sorted order.
        if (list.Full()) return;
        PrerequsityData line;
        line.type = PT_BUILDING;
        line.name = entry.type.Text();
        line.value = static_cast<float>(entry.level);
        // Without an observer the line is still listed, as unsatisfied. The level is passed as an
        // upgrade number, so level 2 asks for upgrade 1.
        line.satisfied = observer && observer->CountBuildingsAtLevel(entry.type, KingdomDescriptor(kingdom), entry.level - 1, true) >= 1;
        list.Append(line);
    }
}

bool BuildingPrerequsity::IsAchievable() const {
    std::vector<Entry>& pending = Pending();
    static bool circleReported = false;
    // An empty pending list marks the outermost call, the only place where the report may be armed
    // again.
    if (pending.empty()) circleReported = false;
    for (const Entry& entry : m_entries) {
        // Type and level must both match. If workshop level 2 needs tavern 2 and that needs
        // workshop 2, the second meeting ends here; workshop 1 would be no circle.
        if (std::find(pending.begin(), pending.end(), entry) != pending.end()) {
            // One line per outermost test, however often the circle is met inside it.
            if (!std::exchange(circleReported, true))
                xConsole::eWriter(xConsole::MODE_ERROR) << "Building prerequisite error. Building " << entry.type.Text() << " at level "
                                                        << entry.level << " requires itself" << xConsole::endl;
            return false;
        }
        pending.push_back(entry);
        // Takes the entry off on every way out of the loop body, returns and continues included. A
        // leftover entry would make a later test see a circle that is not there.
        struct Pop {
            std::vector<Entry>& list;
            ~Pop() { list.pop_back(); }
        } pop{pending};

        const std::vector<Offer> offers = s_offerFinder ? s_offerFinder(entry.type) : std::vector<Offer>();
        if (!offers.empty()) {
            const UpgradesLimitations* limits = UpgradesLimitations::Get();
            // Without the limitations object no level is too high.
            const int limit = limits ? limits->GetMaxUpLevel(entry.type) : INT_MAX;
            // Level 1 needs no upgrade, so there is nothing to ask. Level 2 asks for upgrade index
            // 0, level 3 for index 1.
            Upgrades* own = entry.level > 1 ? Upgrades::FromEntity(entry.type.Entity()) : nullptr;
            for (const Offer& offer : offers) {
                // Every offer has to pass; a single disabled or too low one fails the whole
                // prerequisite.
                if (!offer.enabled || offer.maxUpgrade < entry.level || limit < entry.level) return false;
                if (own && !own->IsUpgradeAchievable(entry.level - 2)) return false;
            }
            // A type that is on offer is not held to the caps of its existing buildings.
            continue;
        }
        const BuildingObserver* observer = BuildingObserver::Get();
        if (!observer) continue;
        for (const xEntity::eEntity* building : observer->GetBuildings()) {
            if (!building || building->RawId() != entry.type) continue;
            const Upgrades* upgrades = Upgrades::FromEntity(building);
            // A negative override means no cap. An override of 1 allows level 2, so an entry of
            // level 3 fails, and one such building of any kingdom is enough.
            if (upgrades && upgrades->GetMaxUpgradeOverride() >= 0 && upgrades->GetMaxUpgradeOverride() + 1 < entry.level) return false;
        }
    }
    return true;
}

}  // namespace Game
