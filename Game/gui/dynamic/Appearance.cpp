/*
 * Builds an appearance from one element's attributes and then its child nodes, which hold the
 * typed properties. The texture name is read and upper-cased before the hints, because the
 * automatic hint keys are made from it. A hint the table cannot supply ends up as its own key, so
 * a gap in the translation does not stop the loading, while an unknown texture mode is fatal.
 */
#include "Game/gui/dynamic/Appearance.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "Localization/LocalizerText.h"
#include "StdLibrary/Std/Assert.h"
#include "txml/Node.h"

namespace GUI::Dynamic {
namespace {

int ReadAutoTexture(const std::string& text) {
    if (text.empty() || text == "TEX_SINGLE") return Appearance::AUTO_TEXTURE_SINGLE;
    if (text == "TEX_AUTONAMES") return Appearance::AUTO_TEXTURE_NAMES;
    if (text == "TEX_MASK") return Appearance::AUTO_TEXTURE_MASK;
    StdLib::FatalError("Invalid autoTexture flag: '%s'", text.c_str());
}

// HasKey is asked first, so a missing key never reaches the table's own error handling; the catch
// covers a key that exists but fails to localize. The text is built in its own string, so a
// half-written one is dropped on failure.
std::string LocalizedOrKey(const std::string& key, Localization::LocalizerText* localization) {
    if (!localization || !localization->HasKey(key)) return key;
    std::string text;
    text.reserve(key.size());
    try {
        localization->LocalizeKey(key.c_str(), static_cast<int>(key.size()), text);
    } catch (const std::exception&) {
        // A strict table reports its own errors; the control then shows the key.
        return key;
    }
    return text;
}

}  // namespace

Appearance ReadAppearance(const TXML::Node& element, Localization::LocalizerText* localization) {
    Appearance appearance;
    appearance.id = element.GetAttrString("id");
    appearance.nextId = element.GetAttrString("nextId");
    appearance.tag = element.GetAttrString("tag");
    appearance.userdata = element.GetAttrString("userdata");
    appearance.texture = element.GetAttrString("texture");
    std::transform(appearance.texture.begin(), appearance.texture.end(), appearance.texture.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    appearance.mouseDownSound = element.GetAttrString("mouseDownSound");
    appearance.propertyBlock = element.GetAttrString("propertyBlock");
    appearance.autoTexture = ReadAutoTexture(element.GetAttrString("autoTexture"));
    // A texture "btn_ok" gives the keys "#BTN_OK_hint" and "#BTN_OK_inactive_hint"; with
    // "autoHint" off the two attributes are taken as they stand, without localization.
    if (element.GetAttrBool("autoHint", true)) {
        appearance.hint = LocalizedOrKey("#" + appearance.texture + "_hint", localization);
        appearance.inactiveHint = LocalizedOrKey("#" + appearance.texture + "_inactive_hint", localization);
    } else {
        appearance.hint = element.GetAttrString("hint");
        appearance.inactiveHint = element.GetAttrString("inactiveHint");
    }
    // From the last property to the first, so that of one name the last one in the file is kept.
    for (int i = element.GetNodeCount() - 1; i >= 0; --i) {
        const TXML::Node& property = element.GetNode(i);
        TypedPropertyValue value(property.GetAttrString("name"), property.GetAttrString("value"));
        // For the properties A=1, B=2, A=3 the loop keeps A=3, then B=2, and drops A=1, so the
        // list runs in reverse file order.
        const bool present = std::any_of(appearance.values.begin(), appearance.values.end(),
                                         [&](const TypedPropertyValue& v) { return v.GetId() == value.GetId(); });
        if (!present) appearance.values.push_back(std::move(value));
    }
    return appearance;
}

}  // namespace GUI::Dynamic
