#pragma once
// Entity extender "zqtexmodmanager": gives every spawned entity that carries it a random variant of
// each of its texture modifiers whose name contains "tracery_" (cloak patterns, shield paint), so
// that a crowd of one kind does not look alike. The data's empty block "nrandomizetracery" keeps
// the modifiers as defined. The choice is the local generator's: no peer sees it.
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game {

class ZQTexModManager : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "zqtexmodmanager";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }

    void OnNotify(xEntity::eNotify& notify) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    // An instance takes its definition's flag: the definition is where "nrandomizetracery" is
    // written, and the instance is what spawns.
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new ZQTexModManager; }

    // One variant of each "tracery_" modifier with variants, applied at once; nothing without a
    // texture modder or such a modifier.
    void Randomize();

    bool randomize = true;
};

}  // namespace Game
