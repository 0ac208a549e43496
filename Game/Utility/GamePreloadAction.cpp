/*
 * Keeps a process-wide list of named preload factories and implements the start-up preloads. An
 * action gathers entity names from a folder listing, a fixed list or the table of raw
 * descriptions, and resolves each to its entity; the result is dropped, as only the loading
 * matters. Steps of the loading bar are counted along the way.
 */
#include "Game/Utility/GamePreloadAction.h"

#include <cstring>
#include <string>

#include "Game/Utility/RawEntitiesInFolder.h"
#include "StdLibrary/Std/Tokenizer.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/RawId.h"
#include "engine/io/NameItem.h"
#include "engine/scene/IOProgress.h"
#include "Game/Utility/Localize.h"
#include "Localization/LocalizerText.h"

namespace Game {

namespace {
// A function-local static is built on first use, so registration works even during another file's
// static initialisation.
std::vector<GamePreloadEntry>& Registry() {
    static std::vector<GamePreloadEntry> entries;
    return entries;
}
}  // namespace

// Names are compared by their text and the first registration wins. Only the pointer is stored, so
// the name must outlive the registry; a string literal does.
void RegisterGamePreloadAction(const char* name, GamePreloadCreate create) {
    for (const GamePreloadEntry& entry : Registry())
        if (std::strcmp(entry.name, name) == 0) return;
    Registry().push_back({name, create});
}

// The list itself, not a copy: registering while looping over it can invalidate the iterators.
const std::vector<GamePreloadEntry>& GamePreloadActions() { return Registry(); }

void PreloadEntity(const std::string& name) { xEntity::xRaw::eId(name).Entity(); }

void CountPreloadProgress() {
    // Data without the text shows its key: the loading bar still counts.
    static const std::string key = "loading/preload";
    Localization::LocalizerText* localizer = Ui::GlobalLocalizer();
    std::string text = key;
    // The key is looked up bare, but the text to localize needs the "#" that marks a reference.
    if (localizer && localizer->HasKey(key)) Ui::Localize("#" + key, text);
    xScene::io_progress.Increment(text);
}

void GamePreloadAction_PreloadBuildingsPlus::Do() {
    xDda::eBrowseItems types;
    Utility::GetRawBuildingTypes(types);
    for (const std::string& type : types) {
        PreloadEntity(type);
        CountPreloadProgress();
    }
    // These shared entities are loaded without a step of the loading bar.
    for (const char* name : {"selection_building", "selection_unit", "area_med_10", "unit_water_splash"}) PreloadEntity(name);
}

void GamePreloadAction_PreloadHeroes::Do() {
    xDda::eBrowseItems heroes;
    Utility::GetRawEntitiesInFolder(heroes, nullptr, "/entity/units/heroes/");
    for (const std::string& hero : heroes) {
        PreloadEntity(hero);
        CountPreloadProgress();
    }
}

void GamePreloadAction_PreloadFakeFlags::Do() {
    for (const char* name : {"flag_explore", "flag_attack", "flag_protect", "flag_fear", "fear_zone_base_0",
                             "flag_explore_multi", "flag_attack_multi", "flag_protect_multi", "flag_fear_multi", "[flag]",
                             "[fx_pattern]", "banner01", "banner02", "banner03"})
        PreloadEntity(name);
    // One step for the whole fixed list, unlike the step per entity of the other preloads.
    CountPreloadProgress();
}

// "/entity/fx/x" splits into "entity", "fx", "x", so index 1 is "fx"; the size check keeps a path
// of one part from being read past its end.
bool GamePreloadAction_PreloadFxEntities::IsFxPath(const std::string& path) {
    StdLib::Tokenizer tokenizer;
    tokenizer.separators = "/";
    StdLib::Tokenize(tokenizer, path.data(), static_cast<int>(path.size()));
    return tokenizer.tokens.size() >= 2 && tokenizer.tokens[1] == "fx";
}

void GamePreloadAction_PreloadFxEntities::Do() {
    for (const auto& [id, desc] : xEntity::xRaw::Descs()) {
        // The path is tested before the entity is resolved, so definitions outside "fx" are
        // neither loaded nor counted.
        if (!IsFxPath(xIo::GetItem(desc.resource, 0))) continue;
        id.Entity();
        CountPreloadProgress();
    }
}

}  // namespace Game
