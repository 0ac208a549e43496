/*
 * Provides the two selection steps, their static records and their creation by name; a record's
 * factory runs the constructor that writes the console message.
 */
#include "Game/TriggersSystem/StepSelect/SelectingEngineItem.h"

#include "engine/core/ConsoleWriter.h"

namespace Game::TriggerSystem {

void SelectingEngineItem::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    xDda::SublevelVector(IR_Name(), m_gatherers);
}

IncludeItem::IncludeItem() { xConsole::eWriter(xConsole::MODE_ERROR) << "Creating include selection item" << xConsole::endl; }

IncludeItem::eInfo& IncludeItem::Info() {
    static eInfo info(NAME, []() -> SelectingEngineItem* { return new IncludeItem; });
    return info;
}

ExcludeItem::ExcludeItem() { xConsole::eWriter(xConsole::MODE_ERROR) << "Creating exclude selection item" << xConsole::endl; }

ExcludeItem::eInfo& ExcludeItem::Info() {
    static eInfo info(NAME, []() -> SelectingEngineItem* { return new ExcludeItem; });
    return info;
}

SelectingEngineItem* CreateSelectingEngineItem(std::string_view name) {
    // Records without a key are passed over first, because a string_view cannot be compared with a
    // null C string. The step is made with new and returned as a raw pointer, so the caller has to
    // take care of its lifetime.
    for (SelectingEngineItem::eInfo& info : SelectingEngineItem::Registry())
        if (info.Key() && name == info.Key()) return info.Create();
    return nullptr;
}

}  // namespace Game::TriggerSystem
