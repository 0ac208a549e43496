#pragma once
// The texts of game objects' names: their localization keys, their localized names and
// descriptions, level captions, and the quest log's check-box stub.
#include <string>

namespace Game::Ui {

// The object's name key ("#" + name + "_name"), respectively description key, with every blank
// replaced by "_" ("dark elf" gives "#dark_elf_name").
std::string EntityNameKeyText(const std::string& entityName);
std::string EntityDescKeyText(const std::string& entityName);
// The same keys of a good's name.
inline std::string GoodNameKey(const std::string& name) { return EntityNameKeyText(name); }
inline std::string GoodDescKey(const std::string& name) { return EntityDescKeyText(name); }
// The localized name, respectively description, of the object; the object's name itself when
// the table gives nothing (an error of the table is written to the console).
void LocalizeEntityName(const std::string& entityName, std::string& text);
void LocalizeEntityDesc(const std::string& entityName, std::string& text);
// "#uiLevel " and the decimal level: the key is localized, the number stays.
std::string LevelText(int level);
// The quest log asks it for its filter check boxes; it reports the call and answers false.
bool IsCheckboxChecked(const void* checkbox);

}  // namespace Game::Ui
