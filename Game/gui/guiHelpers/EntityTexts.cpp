/*
 * Builds localization keys from an entity's name and looks up the texts behind them. The key
 * functions return the key with blanks replaced, for callers that place it in a control's text,
 * while the localizing functions use the generated key directly.
 */
#include "Game/gui/guiHelpers/EntityTexts.h"

#include <algorithm>

#include "Game/Utility/Localize.h"
#include "Localization/EntityKeys.h"
#include "engine/core/ConsoleWriter.h"

namespace Game::Ui {
namespace {

// Takes the key by value, so the replacement works on its own copy.
std::string WithUnderscores(std::string key) {
    std::replace(key.begin(), key.end(), ' ', '_');
    return key;
}

}  // namespace

std::string EntityNameKeyText(const std::string& entityName) {
    std::string key;
    Localization::GenerateEntityNameKey(entityName, key);
    return WithUnderscores(std::move(key));
}

std::string EntityDescKeyText(const std::string& entityName) {
    std::string key;
    Localization::GenerateEntityDescKey(entityName, key);
    return WithUnderscores(std::move(key));
}

void LocalizeEntityName(const std::string& entityName, std::string& text) {
    std::string key;
    Localization::GenerateEntityNameKey(entityName, key);
    // The key goes in as generated, blanks included; the entity's name is the text to fall back
    // on.
    LocalizeOr(key, entityName, text);
}

void LocalizeEntityDesc(const std::string& entityName, std::string& text) {
    std::string key;
    Localization::GenerateEntityDescKey(entityName, key);
    LocalizeOr(key, entityName, text);
}

// Level 3 gives "#uiLevel 3".
std::string LevelText(int level) { return "#uiLevel " + std::to_string(level); }

bool IsCheckboxChecked(const void*) {
    xConsole::eWriter(xConsole::MODE_ERROR)
        << "IsCheckboxChecked FAILED!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!"
        << xConsole::endl;
    return false;
}

}  // namespace Game::Ui
