/*
 * Turns the XML table into weapon groups, an index from weapon name to group entry, and one record
 * per unit type. Load opens the document and passes its root to LoadFromRoot, which empties
 * everything before filling weapons and then units. The index holds raw pointers into the group
 * vectors, so a vector must not change size while its entries are named. Weapon names are
 * normalised both when stored and when looked up. Armour prototypes also depend on a reader that
 * must be installed before the load.
 */
#include "Game/Units/UnitDecour.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "Game/Fighting/Weapon.h"
#include "Game/Utility/GameDataTable.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/ToString.h"
#include "txml/Document.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace Game {

namespace {

constexpr const char* kSource = "Units/UnitDecour";
// The class the table's armour elements make (Armour::CLASS_NAME).
constexpr const char* kArmourClass = "Armour";

// Shared by the whole program and null until SetArmourReader runs. A load done before that still
// records armour prices, but the entries get no prototype.
UnitDecour::ArmourReader g_armourReader = nullptr;

// An item's price: a negative or endless one is an error of the table, in the document library's
// words (the load puts the file's name in front).
TreasureKeeper CostOf(const TXML::Node& node) {
    const float cost = node.GetFloat("cost");
    try {
        // The price is read outside MakePrototype's catch, so a negative cost ends the filling
        // with an exception, whereas a faulty item only costs its entry the prototype.
        return TreasureKeeper::FromGold(cost);
    } catch (const TreasureKeeper::ENegativeValue& error) {
        throw TXML::EInvalidArgument(node, "GetFloat", ("cost " + ToString(cost) + ": " + error.what()).c_str());
    }
}

void ReportEmptyNode(const TXML::Node& node) {
    xDebug::Error(kSource, 0, "UnitDecour: node \"" + node.GetName() + "\" is empty.");
}

// A prototype of a registered item class read from its node; null (reported) when the class is
// missing or the node is faulty, null when `read` finds the item of another class.
template <class Read>
std::shared_ptr<InventoryItem> MakePrototype(const char* className, Read read) {
    try {
        std::unique_ptr<InventoryItem> made = InventoryItemFactory().Create(className);
        // When `read` returns false the half-made item is destroyed here and nothing is reported;
        // only exceptions reach the error output.
        if (!made || !read(*made)) return nullptr;
        return std::shared_ptr<InventoryItem>(std::move(made));
    } catch (const std::exception& e) {
        // Both the factory's errors and the document library's (a missing required value).
        xDebug::Error(kSource, 0, e.what());
        return nullptr;
    }
}

}  // namespace

UnitDecour& UnitDecour::Instance() {
    static UnitDecour decour;
    return decour;
}

void UnitDecour::SetArmourReader(ArmourReader reader) { g_armourReader = reader; }

string UnitDecour::NormaliseModelName(const string& name) {
    string text = name;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes. Example: "Models\Helm" becomes
    // "models/helm".
    for (char& c : text) c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void UnitDecour::Load(bool force) {
    // Only the weapon groups are tested, so a table that held units but no groups is read again by
    // the next unforced call.
    if (!force && !m_weaponGroups.empty()) return;
    TXML::Document document;
    try {
        Utility::LoadGameDataTable(document, FILE_NAME);
    } catch (const TXML::ESyntaxError& e) {
        xDebug::Error(kSource, 0, e.what());
        return;
    } catch (const TXML::TXMLException&) {
        xConsole::eWriter(3) << "Can't load file \"" << FILE_NAME << "\"" << xConsole::endl;
        return;
    }
    // Reached only with a parsed document: both failures above return before LoadFromRoot clears
    // anything, so the earlier tables survive them.
    Utility::WithFileName(FILE_NAME, [&] { LoadFromRoot(document.GetRoot()); });
}

void UnitDecour::LoadFromRoot(const TXML::Node& root) {
    // Every ItemEntry, UnitInfo and Cost pointer handed out by the Find methods dangles from here
    // on; callers must look them up again after a load.
    Clear();
    if (const TXML::Node* weapons = root.FindNodePtr("Weapons")) LoadWeapons(*weapons);
    if (const TXML::Node* units = root.FindNodePtr("Units")) LoadUnits(*units);
}

void UnitDecour::LoadWeapons(const TXML::Node& weapons) {
    if (weapons.GetNodeCount() == 0) ReportEmptyNode(weapons);
    for (int g = 0; g < weapons.GetNodeCount(); ++g) {
        const TXML::Node& group = weapons.GetNode(g);
        const eTag groupName(group.GetString(0));
        if (group.GetNodeCount() == 0) ReportEmptyNode(group);
        // A group name that occurs twice yields the same vector again, which is why the old
        // entries have to be taken out of the index first.
        std::vector<ItemEntry>& entries = m_weaponGroups[groupName];
        // A group read again replaces its entries: the names of the old ones go first, since the
        // name map points into the vector.
        std::erase_if(m_weapons, [&](const auto& named) {
            // Picks the index entries whose pointer lies in this vector's half-open range, leaving
            // the names of other groups alone. It must run before clear() and resize(), while the
            // old addresses are still valid.
            return !entries.empty() && named.second >= entries.data() && named.second < entries.data() + entries.size();
        });
        // The vector takes its final size before any entry is named.
        entries.clear();
        // Growing the vector entry by entry could move it and leave the pointers already stored in
        // m_weapons dangling.
        entries.resize(static_cast<std::size_t>(group.GetNodeCount()));
        for (int i = 0; i < group.GetNodeCount(); ++i) {
            const TXML::Node& node = group.GetNode(i);
            ItemEntry& entry = entries[static_cast<std::size_t>(i)];
            entry.cost = CostOf(node);
            // A name used twice points to the entry read last; the earlier one stays in its group
            // but is no longer found by name. Naming comes before the prototype is made, so a
            // weapon whose prototype fails can still be found for its price.
            m_weapons[eTag(NormaliseModelName(node.GetString("name")))] = &entry;
            entry.prototype = MakePrototype(Weapon::CLASS_NAME, [&](InventoryItem& item) {
                auto* weapon = dynamic_cast<Weapon*>(&item);
                if (weapon) weapon->LoadFromNode(node);
                return weapon != nullptr;
            });
        }
    }
}

void UnitDecour::LoadUnits(const TXML::Node& units) {
    if (units.GetNodeCount() == 0) ReportEmptyNode(units);
    for (int u = 0; u < units.GetNodeCount(); ++u) {
        const TXML::Node& node = units.GetNode(u);
        // A type listed twice reuses its record. Weapon groups and upgrades are replaced when the
        // later node has that section, while armour is merged by grade: grades 1 and 2 followed by
        // a node with only grade 2 keep the first grade 1 and take the new grade 2.
        UnitInfo& info = Unit(eTag(node.GetString(0)));
        if (const TXML::Node* useable = node.FindNodePtr("UseableWeapons")) {
            if (useable->GetValueCount() == 0)
                xDebug::Error(kSource, 0, "UnitDecour: values node \"" + useable->GetName() + "\" is empty.");
            info.useableWeapons.clear();
            for (int v = 0; v < useable->GetValueCount(); ++v) info.useableWeapons.emplace_back(useable->GetString(v));
        }
        if (const TXML::Node* armour = node.FindNodePtr("Armour")) {
            if (armour->GetNodeCount() == 0) ReportEmptyNode(*armour);
            for (int a = 0; a < armour->GetNodeCount(); ++a) {
                const TXML::Node& item = armour->GetNode(a);
                ItemEntry& entry = info.armour[item.GetInt("grade")];
                entry.cost = CostOf(item);
                entry.prototype = MakePrototype(
                    kArmourClass, [&](InventoryItem& prototype) { return g_armourReader && g_armourReader(prototype, item); });
            }
        }
        if (const TXML::Node* upgrades = node.FindNodePtr("Upgrades")) {
            if (upgrades->GetNodeCount() == 0) ReportEmptyNode(*upgrades);
            info.upgrades.clear();
            for (int i = 0; i < upgrades->GetNodeCount(); ++i) {
                const TXML::Node& up = upgrades->GetNode(i);
                info.upgrades.push_back(
                    {up.GetInt("level"), NormaliseModelName(up.GetString("name")), eTag(up.GetString("attachpoint"))});
            }
        }
    }
}

const UnitDecour::ItemEntry* UnitDecour::FindWeaponInfo(const eTag& weapon) const {
    // Names are model names: found whatever their case and slashes.
    const auto found = m_weapons.find(eTag(NormaliseModelName(weapon.str())));
    return found == m_weapons.end() ? nullptr : found->second;
}

const UnitDecour::UnitInfo* UnitDecour::FindUnitInfo(const xEntity::xRaw::eId& unit) const {
    return FindUnitInfo(eTag(unit.Text()));
}

const UnitDecour::UnitInfo* UnitDecour::FindUnitInfo(const eTag& type) const {
    const auto found = m_units.find(type);
    return found == m_units.end() ? nullptr : &found->second;
}

const Cost* UnitDecour::FindArmourPrice(const eTag& type, int level) const {
    const UnitInfo* info = FindUnitInfo(type);
    if (!info) return nullptr;
    // The level wraps to 0..255 before the comparison: 257 looks for grade 1 and -1 for grade 255.
    // Only an exact grade matches; there is no fallback to a lower one.
    const int grade = static_cast<unsigned char>(level);
    for (const auto& [g, entry] : info->armour)
        if (g == grade) return &entry.cost;
    return nullptr;
}

bool UnitDecour::CanUseWeapon(const xEntity::xRaw::eId& unit, const string& model) const {
    const UnitInfo* info = FindUnitInfo(unit);
    if (!info) return false;
    const xEntity::xRaw::eId wanted(NormaliseModelName(model));
    for (const eTag& groupName : info->useableWeapons) {
        const auto group = m_weaponGroups.find(groupName);
        // A unit may name a group that the Weapons section lacks; such a name grants nothing and
        // the search goes on.
        if (group == m_weaponGroups.end()) continue;
        // Matching uses the model id of the prototype and not the table's name, so an entry
        // without a prototype never matches even though it has a price.
        for (const ItemEntry& entry : group->second)
            if (entry.prototype && entry.prototype->GetModelId() == wanted) return true;
    }
    return false;
}

UnitDecour::UnitInfo& UnitDecour::Unit(const eTag& type) {
    // Creates the record on first use. References to other records stay valid, because inserting
    // into a std::map does not move its elements.
    UnitInfo& info = m_units[type];
    info.type = type;
    return info;
}

void UnitDecour::Clear() {
    // The index goes first because it points into the groups. Prototypes end with their entries
    // unless another holder shares them.
    m_weapons.clear();
    m_weaponGroups.clear();
    m_units.clear();
}

}  // namespace Game
