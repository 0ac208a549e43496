#pragma once
// The one concrete doll, "doll.human": it keeps a path handle (key "pathhandle") and carries
// nothing out, so its queue and status stay as loaded.
#include <cstdint>

#include "Game/AnimatedDoll/Dolls/AbstractDoll.h"

namespace Game::AnimatedDoll::Dolls {

class Human : public AbstractDoll {
public:
    static constexpr const char* TYPE_NAME = "human";
    static constexpr const char* NAME = "doll.human";

    const char* ExtenderName() const override { return NAME; }
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    eResource* NewObject(unsigned long) const override { return new Human; }

    uint32_t pathHandle = 0;

protected:
    void Execute() override {}
    void Stop() override {}
    void Restart() override {}
};

}  // namespace Game::AnimatedDoll::Dolls
