/*
 * Translates texture-quality names to positions and back over one static list. The position is the
 * vector index: Index("HIGH") gives 2 and Name(2) gives "high", so reordering the names changes
 * what a position means.
 */
#include "engine/render/QualityPresets.h"

#include "engine/dda/Text.h"

const std::vector<string>& eQualityPresets::Names() {
    static const std::vector<string> names = {"low", "medium", "high"};
    return names;
}

int eQualityPresets::Index(std::string_view name) {
    const auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i) {
        if (xDda::SameText(names[i], name)) return static_cast<int>(i);
    }
    return -1;
}

const string* eQualityPresets::Name(int index) {
    return index >= 0 && index < Count() ? &Names()[static_cast<size_t>(index)] : nullptr;
}
