#include "Game/AI/Behaviours/HeroBehaviour.h"

#include "Game/AI/Tasks/PurchaseTask/PurchaseTask.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "engine/io/Sdl/ReaderIterator.h"

namespace Game::AI {

HeroBehaviour::HeroBehaviour() { AddTask(EVERYDAY, std::make_unique<PurchaseTask>()); }

void HeroBehaviour::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (Utility::SdlBlockCursor(it).Accept("purchasemanager")) {
        Purchaser::Load(it.reader);
        return;
    }
    Behaviour::LoadIt(it);
}

void HeroBehaviour::MakeInstance(const eResource* prototype, unsigned long flags) {
    Behaviour::MakeInstance(prototype, flags);
    const HeroBehaviour* source = Utility::PrototypeAs<HeroBehaviour>(prototype);
    if (source && source != this) Purchaser::operator=(*source);
}

}  // namespace Game::AI
