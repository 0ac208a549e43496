#pragma once
// Which parts of the in-game information panels an entity shows (entity property "view_options"):
// its cash, its characteristics hint, its level, its event-log entries and its merchandise. An
// entity without the property shows everything: readers get the shared all-true instance and may
// compare the pointer with it.
//
//     const Game::ViewOptions* view = Game::ViewOptions::Of(entity);
//     if (view->needLevel) ...
#include "engine/entity/Property.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class ViewOptions : public xEntity::eProperty {
public:
    static constexpr const char* NAME = "view_options";

    static ViewOptions& SharedDefault();
    // The entity's own property, else the shared default.
    static const ViewOptions* Of(const xEntity::eEntity* entity);

    bool needCash = true;
    bool needTtxHint = true;
    bool needLevel = true;
    bool needEventLog = true;
    bool needMerchandise = true;

    const eIR_Info& IR_Info() const override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long flags) const override;
    // The five blocks in order: need_cash, need_ttxhint, need_level, need_eventlog, need_merchandise.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    // One of the five blocks; others are passed over, missing ones keep their values.
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
};

}  // namespace Game
