// The checks of the inventions data base, run when the inventions extender is asked (7000398).
#include <algorithm>

#include "Game/Inventions/InventionsDB.h"
#include "Game/Utility/HeavyOperation.h"
#include "engine/core/ConsoleWriter.h"

namespace Game {

namespace {

// Gives the caller a fresh error-mode writer to chain its message on.
xConsole::eWriter Fault() { return xConsole::eWriter(xConsole::MODE_ERROR); }

// A name the resource repository can hold as a file name.
bool IsResourceName(const std::string& name) {
    // "." and ".." consist of permitted characters but name directories, so the character test
    // below would let them through.
    if (name.empty() || name == "." || name == "..") return false;
    // The cast matters where char is signed: bytes from 128 up would otherwise be negative, count
    // as below 32, and make names with such letters fail.
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 32 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) return false;
    return true;
}

// The first fault of one description, or "".
std::string AttributeFault(const InventionInfo& info) {
    // The tests run in order and the first that fails gives the text, so the entity is looked up
    // only for a building id that is filled in.
    if (!IsResourceName(info.name.str()))
        return "Invlid invention name <" + info.name.str() + ">. Invention name must be valid resource name ";
    if (!info.building.Valid()) return "Empty building name in invention " + info.name.str();
    if (!info.building.Entity())
        return "Building " + info.building.Text() + " not valid. Check " + info.building.Text() + ".def file.";
    if (info.buildingLevel == 0) return "Zero building level.";
    if (info.time < 0.0f) return " production time must be non negative.";
    return {};
}

void WriteParentFault(const InventionInfo& child, const InventionInfo& parent, const char* attribute, const std::string& childValue,
                      const std::string& parentValue) {
    Fault() << "Invention validation failed. Invention " << child.name << " can not be invent because it's parent " << parent.name
            << " have wrong " << attribute << " attribute " << xConsole::endl
            << "Invention(" << child.name << ")->" << attribute << " == " << childValue << xConsole::endl
            << "Invention(" << parent.name << ")->" << attribute << " == " << parentValue << xConsole::endl;
}

}  // namespace

bool InventionsDB::Validate() const {
    if (!IsHeavyOperationAllowed()) return true;
    // The order decides which fault is reported when there are several: && stops at the first
    // group that fails, so the later ones do not run.
    return CheckNames() && CheckAttributes() && CheckParents();
}

bool InventionsDB::CheckNames() const {
    std::vector<std::string> names;
    for (const InventionInfo* info : m_inventions) names.push_back(info->name.str());
    // Sorting the texts brings equal names next to each other, so comparing neighbours is enough
    // to find a repeat.
    std::sort(names.begin(), names.end());
    const auto twice = std::adjacent_find(names.begin(), names.end());
    if (twice == names.end()) return true;
    Fault() << "Inventions validation failed. Invention redefinition. Invention name : " << *twice << xConsole::endl;
    return false;
}

bool InventionsDB::CheckAttributes() const {
    for (const InventionInfo* info : m_inventions) {
        const std::string fault = AttributeFault(*info);
        if (fault.empty()) continue;
        Fault() << "Inventions validation failed. " << fault << xConsole::endl;
        return false;
    }
    return true;
}

bool InventionsDB::CheckParents() const {
    for (int child = 0; child < Count(); ++child) {
        for (int parent = 0; parent < Count(); ++parent) {
            if (!IsParent(parent, child)) continue;
            const InventionInfo& c = At(child);
            const InventionInfo& p = At(parent);
            // A laboratory invention is kept by the laboratory of its own building, so a child
            // researched elsewhere could not see it as made; a global parent counts for the whole
            // kingdom.
            if (p.building != c.building && !p.global) {
                WriteParentFault(c, p, "building", c.building.Text(), p.building.Text());
                return false;
            }
            // Equal levels pass. A child of level 1 with a parent of level 2 fails, as the child
            // would be offered before its prerequisite could be researched.
            if (c.buildingLevel < p.buildingLevel) {
                WriteParentFault(c, p, "building level", std::to_string(c.buildingLevel), std::to_string(p.buildingLevel));
                return false;
            }
        }
    }
    return true;
}

}  // namespace Game
