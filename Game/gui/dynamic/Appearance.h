#pragma once
// One look of a dynamic control: its texture and how the texture names are formed, its hints, a
// sound, a property block, typed property values, and the userdata its state action reads (game
// code also finds an appearance by it). All texts are empty and numbers 0 when the file leaves
// them out.
#include <string>
#include <vector>

#include "Game/gui/dynamic/TypedPropertyValue.h"

namespace TXML {
class Node;
}
namespace Localization {
class LocalizerText;
}

namespace GUI::Dynamic {

struct Appearance {
    enum AutoTexture : int { AUTO_TEXTURE_SINGLE = 0, AUTO_TEXTURE_NAMES = 1, AUTO_TEXTURE_MASK = 2 };

    std::string id;
    std::string tag;
    // The appearance that follows this one in a state cycle.
    std::string nextId;
    // Upper-cased when loaded.
    std::string texture;
    std::string mouseDownSound;
    std::string propertyBlock;
    std::string hint;
    std::string inactiveHint;
    std::string userdata;
    int autoTexture = AUTO_TEXTURE_SINGLE;
    std::vector<TypedPropertyValue> values;
};

// The appearance an element of a group file describes. With "autoHint" (the default) the hints
// are the texts of "#<texture>_hint" and "#<texture>_inactive_hint" (the key itself when the table
// is null or lacks it). An "autoTexture" other than "TEX_SINGLE", "TEX_AUTONAMES", "TEX_MASK" or
// empty is the fatal error "Invalid autoTexture flag: '<value>'". Of properties with one name the
// last in the file counts.
Appearance ReadAppearance(const TXML::Node& element, Localization::LocalizerText* localization);

}  // namespace GUI::Dynamic
