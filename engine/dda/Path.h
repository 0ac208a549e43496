#pragma once
// Where a declaration stands on a page: the sub-levels open around it and its own name, each with
// its number among the declarations of the same name in the same sub-level (0 for the first), so
// that two parameters of one name stay apart. Names are kept lower-case: stored keys are.
#include <string_view>
#include <vector>

#include "engine/core/String.h"

namespace xDda {

struct ePathStep {
    string name;  // lower-case
    int index = 0;
    bool operator==(const ePathStep&) const = default;
};

using ePath = std::vector<ePathStep>;

// A path from names, each the first of its name: MakePath({"Per day", "Gold"}).
ePath MakePath(std::initializer_list<std::string_view> names);
// "per day/gold"; a step after the first of its name shows its number: "guard#1".
string PathText(const ePath& path);

}  // namespace xDda
