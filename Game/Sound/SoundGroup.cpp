/*
 * Creates, loads, stores and copies the sound group held in a caller's slot. Loading and copying
 * both go through CreateGroup, which settles the class by kind, and then fill the group with data.
 * The slot owns the group and may be empty afterwards, so it is tested before each use.
 */
#include "Game/Sound/SoundGroup.h"

#include "Game/Sound/DestroyableBGroup.h"
#include "Game/Sound/GenericGroup.h"
#include "Game/Sound/NameTable.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Sound {

namespace {

constexpr int kSoundGroupKindCount = 4;
// Indexed by SoundGroupKind, so the order must match the enum.
constexpr const char* kSoundGroupKindNames[kSoundGroupKindCount] = {"GENERIC", "BEHAVIOR", "DESTROYABLE_BUILDING",
                                                                    "ATTACK_HIT_MATERIAL"};

}  // namespace

const char* GetKindName(int kind) { return kind >= 0 && kind < kSoundGroupKindCount ? kSoundGroupKindNames[kind] : ""; }

int GetKindByName(std::string_view name) {
    const int kind = FindNameIgnoringCase(kSoundGroupKindNames, name);
    // An unknown name becomes generic, whereas "BEHAVIOR" is a known kind that gets no group.
    return kind < 0 ? SGK_GENERIC : kind;
}

bool SoundGroup::NeedsStore(const SoundGroup*) const { return true; }

void CreateGroup(int kind, const bool* sceneInvalid, const GlobalSoundDesc* global, std::unique_ptr<SoundGroup>& slot) {
    // A group of the same kind keeps its data and does not get a second Init.
    if (slot && slot->Kind() == kind) return;
    // The old group goes first, so kinds 1 and 3 leave the slot empty.
    slot.reset();
    if (kind == SGK_GENERIC)
        slot = std::make_unique<GenericGroup>(sceneInvalid);
    else if (kind == SGK_DESTROYABLE_BUILDING)
        slot = std::make_unique<DestroyableBGroup>(sceneInvalid);
    if (slot) slot->Init(global);
}

void LoadGroup(xIo::xSdl::eReader& reader, std::string_view kindName, const bool* sceneInvalid,
               const GlobalSoundDesc* global, std::unique_ptr<SoundGroup>& slot) {
    CreateGroup(GetKindByName(kindName), sceneInvalid, global, slot);
    // Without a group the block must still be left, or the caller would go on reading inside it.
    if (slot)
        slot->Load(reader);
    else
        reader.endb();
}

void StoreGroup(const SoundGroup* group, xIo::xSdl::eWriter& writer, const SoundGroup* prototype) {
    if (!group || !group->NeedsStore(prototype)) return;
    writer.begb(GetKindName(group->Kind())) << xIo::xSdl::endl;
    group->Save(writer);
    writer.endbl();
}

void CopyGroup(const SoundGroup* prototype, const bool* sceneInvalid, const GlobalSoundDesc* global,
               std::unique_ptr<SoundGroup>& slot) {
    if (!prototype) return;
    // CopyFrom needs a group of the same kind, which creating by the prototype's kind ensures.
    CreateGroup(prototype->Kind(), sceneInvalid, global, slot);
    if (slot) slot->CopyFrom(*prototype);
}

}  // namespace Game::Sound
