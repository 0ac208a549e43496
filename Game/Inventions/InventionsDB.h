#pragma once
// The inventions data base: every invention of the game, its cost, the building that researches it
// and the research time. The application object owns the one data base; the start-up fills it.
//
// So far it holds no inventions: Load reads nothing, Find knows no name and every research time is
// 0, so callers treat every invention as unknown until the inventions graph is read.
#include <vector>

#include "engine/core/Tag.h"

namespace Game {

class InventionDescription;

class InventionsDB {
public:
    static InventionsDB* Instance();
    static void SetInstance(InventionsDB* db);

    void Load();
    void Clear();

    // The description of the named invention, or null.
    const InventionDescription* Find(const eTag& name) const;
    // The research time in seconds; 0 for an invention the data base does not hold.
    float GetTime(const eTag& name) const;
    // Every name, in name order.
    void ListNames(std::vector<eTag>& names) const;
};

}  // namespace Game
