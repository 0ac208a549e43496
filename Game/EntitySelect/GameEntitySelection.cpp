/*
 * Keeps the game's one-item selection beside the engine's own list of selected entities. Picked
 * items come in through OnSelect and items chosen by code through SetSelection; both hand over to
 * PushSelection, which applies the selectable flag and the fog test before it stores anything.
 * Clear has to run before a new item is pushed, because a push onto a held item keeps the old one
 * and only logs a warning.
 */
#include "Game/EntitySelect/GameEntitySelection.h"

#include <algorithm>
#include <string>

#include "Game/EntitySelect/SelectionType.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Utility/SelectionEvents.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/scene/Fog.h"
#include "engine/scene/Zone.h"
#include "engine/ui/SceneControl.h"

namespace Game {

namespace {

constexpr const char* SOURCE = "EntitySelect/GameEntitySelection";
constexpr int CHANNEL_LOG = xConsole::MODE_TRACE;

// A zone's id wins over an entity's, and an item with neither gives "NULL", so the log code needs
// no checks of its own.
std::string ItemName(const EntitySelect::SelectionItem& item) {
    if (item.zone) return item.zone->Id().c_str();
    if (const xEntity::eEntity* entity = item.Entity()) return entity->RawId().c_str();
    return "NULL";
}

}  // namespace

void GameEntitySelection::Clear() {
    xSceneControl::eSelectionEntity::Clear();
    m_list.clear();
    xConsole::eWriter(CHANNEL_LOG) << "selectionInfo.clear()\n";
}

void GameEntitySelection::Obsolete(bool called) {
    if (called) xDebug::Error(SOURCE, 0, "obsolete selection procedure called");
}

void GameEntitySelection::SetSelection(const EntitySelect::SelectionItem& item) {
    Clear();
    PushSelection(item);
    // Goes out after the push, and also when PushSelection turned the item away, so the event
    // alone does not prove that the list holds the item.
    eEvent(EntitySelect::EV_SELECTION_SET, new EntitySelect::SelectionItemEventData(item)).Send();
    m_lastClickHit = true;
}

void GameEntitySelection::OnSelect(const EntitySelect::SelectionItem& item, bool hit) {
    if (!hit || xSceneControl::DisableControl()) return;
    if (!EntitySelect::CurrentKingdom()) xDebug::Error(SOURCE, 0, "GameEntitySelection::OnSelect: current player kingdom is NULL!");
    if (item.Empty()) {
        xConsole::eWriter(xConsole::MODE_INFO) << "current selection item is NULL (probably the entity was just deleted)\n";
        return;
    }
    // Find keeps an entity from entering the engine's list twice. This happens before the kind is
    // tested, so an entity of an unselectable kind joins that list while m_list stays without it.
    if (xEntity::eEntity* entity = item.Entity(); entity && Find(entity) < 0) items.emplace_back(entity);
    current = 0;
    if (item.type.kind != EntitySelect::KIND_UNSELECTABLE && item.type.kind != EntitySelect::KIND_OTHER) PushSelection(item);
}

void GameEntitySelection::PushSelection(const EntitySelect::SelectionItem& item) {
    if (!item.type.Flag(EntitySelect::FLAG_SELECTABLE)) return;
    // The fog hides an item only when it has an entity, the fog exists and is enabled, and there
    // is a current kingdom; otherwise the test is passed over.
    if (const xEntity::eEntity* entity = item.Entity()) {
        const xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
        const Kingdom* kingdom = EntitySelect::CurrentKingdom();
        if (fog && fog->Enabled() && kingdom && FogOfWar::IsEntityHidden(entity, *kingdom)) return;
    }
    // Held items that have become empty go first, so that a stale one does not block the new item.
    m_list.erase(std::remove_if(m_list.begin(), m_list.end(), [](const EntitySelect::SelectionItem& i) { return i.Empty(); }),
                 m_list.end());
    const std::string name = ItemName(item);
    if (!m_list.empty()) {
        xConsole::eWriter(CHANNEL_LOG) << "selecting '" << name << "'...\n";
        xDebug::Warning(0, SOURCE, 0, "current selection list must be empty, but it is not! (see log for details)");
        xConsole::eWriter writer(CHANNEL_LOG);
        writer << "selection list = {\n";
        for (const EntitySelect::SelectionItem& held : m_list) writer << ItemName(held) << "\n";
        writer << "}\n";
    }
    xConsole::eWriter(CHANNEL_LOG) << "selectionInfo.push('" << name << "')\n";
    // The first item held stays: a second push only reports.
    if (m_list.empty()) m_list.push_back(item);
    // At least one item is held here, so this can only cut the list and never adds a blank item.
    m_list.resize(1);
}

}  // namespace Game
