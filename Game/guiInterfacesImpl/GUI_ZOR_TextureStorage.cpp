/*
 * Keeps one table of sprite pairs for the whole program, filled from resources by GetSprite or
 * from pixels by Enter. Callers get plain pointers, which hold until Enter replaces the name or
 * Clear runs.
 */
#include "Game/guiInterfacesImpl/GUI_ZOR_TextureStorage.h"

#include <ostream>

#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "engine/render/Sprite.h"

namespace Game {

namespace {

constexpr uint32_t kFilteringBit = 0x80;

void ReleasePair(GUI_ZOR_TextureStorage::SpritePair& pair) {
    if (pair.first) pair.first->Release();
    if (pair.second) pair.second->Release();
    pair = {nullptr, nullptr};
}

}  // namespace

// A local static is built on first use, so the table is ready whenever the first caller comes.
std::map<std::string, GUI_ZOR_TextureStorage::SpritePair>& GUI_ZOR_TextureStorage::Table() {
    static std::map<std::string, SpritePair> table;
    return table;
}

GUI_ZOR_TextureStorage::SpritePair GUI_ZOR_TextureStorage::GetSprite(const std::string& name) {
    auto& table = Table();
    if (const auto found = table.find(name); found != table.end()) return found->second;

    StdLib::LogStream() << LOG_PREFIX("GUI") << "loading sprite: \"" << name << "\"" << std::endl;
    eSprite* plain = eSprite::Create(name);
    // A failure is not stored, so the next request for the name tries the resource again.
    if (!plain) return {nullptr, nullptr};
    // Filtering is a bit in the sprite's own material flags, so one sprite cannot serve both ways.
    // Flags of 0x41 stay 0x41 on the plain sprite and become 0xC1 on the filtered one.
    eSprite* filtered = eSprite::Create(name);
    plain->materialFlags &= ~kFilteringBit;
    if (filtered) filtered->materialFlags |= kFilteringBit;
    StdLib::LogStream() << LOG_PREFIX("GUI") << "sprite has been loaded" << std::endl;
    table[name] = {plain, filtered};
    return {plain, filtered};
}

void GUI_ZOR_TextureStorage::Enter(const std::string& name, eSprite* sprite) {
    // A new name starts as a pair of nulls, which ReleasePair skips. The storage takes over the
    // caller's hold on the sprite.
    SpritePair& pair = Table()[name];
    ReleasePair(pair);
    pair = {sprite, nullptr};
}

void GUI_ZOR_TextureStorage::Clear() {
    for (auto& [name, pair] : Table()) ReleasePair(pair);
    Table().clear();
}

size_t GUI_ZOR_TextureStorage::Size() { return Table().size(); }

}  // namespace Game
