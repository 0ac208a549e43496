#pragma once
// The selection of the game's scene control: the engine's list of selected entities with the
// game's list of selection items (one item in practice) and whether the last handled button
// release picked something.
#include <vector>

#include "Game/Utility/SelectionItem.h"
#include "engine/ui/Selection.h"

namespace Game {

class GameEntitySelection : public xSceneControl::eSelectionEntity {
public:
    // Empties both lists.
    void Clear() override;
    // The old way of selecting: reports the error "obsolete selection procedure called" when asked
    // with true, does nothing else.
    void Obsolete(bool called);

    // The item made the selection from code: Clear, PushSelection, event 7000274, and the hit mark.
    void SetSelection(const EntitySelect::SelectionItem& item);
    // A picked item (hit: the release picked something): its entity joins the engine's list; an
    // item of a selectable kind becomes the selection item.
    void OnSelect(const EntitySelect::SelectionItem& item, bool hit);
    // Appends the item unless it may not be selected, is under the fog for the current kingdom, or
    // is already there; a second item while one is held is refused with a warning.
    void PushSelection(const EntitySelect::SelectionItem& item);

    const std::vector<EntitySelect::SelectionItem>& List() const { return m_list; }
    bool LastClickHit() const { return m_lastClickHit; }
    void LastClickHit(bool hit) { m_lastClickHit = hit; }

private:
    bool m_lastClickHit = false;
    std::vector<EntitySelect::SelectionItem> m_list;
};

}  // namespace Game
