/*
 * Narrows the generic item vector to spawn programs and mirrors each item's name in its program's
 * tag. The vector's names are the source: adding, loading and renaming all end in TagPrograms, and
 * a new way of changing names must do the same or the tags go stale.
 */
#include "Game/Spawn/Programs/SpawnProgramCollectionBase.h"

#include "Game/Spawn/Programs/SpawnProgram.h"

namespace Game {

SpawnProgram* SpawnProgramCollectionBase::At(int index) const { return dynamic_cast<SpawnProgram*>(Item(index)); }

SpawnProgram* SpawnProgramCollectionBase::Find(std::string_view name) const {
    const int index = Item_Find(name);
    return index < 0 ? nullptr : At(index);
}

SpawnProgram* SpawnProgramCollectionBase::Add(const string& name) {
    auto* program = dynamic_cast<SpawnProgram*>(CreateItemByName(ITEM_TYPE, -1, name));
    // The tag is taken from the list, not from the argument, because the vector may have altered a
    // name already in use.
    TagPrograms();
    return program;
}

std::vector<string> SpawnProgramCollectionBase::Names() const {
    std::vector<string> names;
    for (int index = 0; index < Count(); ++index) names.push_back(Item_Name(index));
    return names;
}

void SpawnProgramCollectionBase::LoadPrograms(xIo::xSdl::eReader& reader) {
    LoadItems(reader);
    TagPrograms();
}

bool SpawnProgramCollectionBase::Item_Name(int index, const string& name) {
    // A refused rename leaves names and tags untouched.
    if (!xDda::eGenericVector::Item_Name(index, name)) return false;
    TagPrograms();
    return true;
}

std::unique_ptr<xDda::eServer> SpawnProgramCollectionBase::CreateItem(const string& type) const {
    // Any other type name yields no item.
    if (type != ITEM_TYPE) return nullptr;
    return std::make_unique<SpawnProgram>();
}

void SpawnProgramCollectionBase::TagPrograms() {
    for (int index = 0; index < Count(); ++index)
        if (SpawnProgram* program = At(index)) program->SetTag(eTag(Item_Name(index)));
}

}  // namespace Game
