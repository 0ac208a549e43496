#pragma once
// The mission's quests (scene extender "helper/quests"): a data-definition list of SC_Quest items
// by name. In game mode, four times a second of game time, every quest takes its poll step in
// list order. Stored with the mission (place 2: the list with its items' pages) and with the game
// (place 4: one block per quest, named after it, with its running state; blocks of quests that no
// longer exist are skipped).
#include <string_view>

#include "Game/EntityExtenders/QuantTimer.h"
#include "Game/QuestManagement/SC_Quest.h"
#include "engine/core/Eventable.h"
#include "engine/dda/Vector.h"
#include "engine/scene/Extender.h"

namespace xIo::xSdl {
class eReaderIterator;
}  // namespace xIo::xSdl

namespace Game {

class Quests : public xScene::eExtender, public xDda::eVector<SC_Quest>, public eEventable {
public:
    static constexpr const char* NAME = "helper/quests";
    static constexpr const char* ITEM_TYPE = "quest";
    static constexpr float POLL_PERIOD = 0.25f;
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    static Quests* Get();

    Quests();

    xDda::eServer* DDA_Server() override { return this; }
    void Quant(unsigned step) override;
    // Prepares every quest in list order.
    void Init() override;
    std::pair<int, int> QuantInfo() const override { return {2, -1}; }
    int StorePlace() const override { return xScene::PLACE_MAP | xScene::PLACE_MISSION | xScene::PLACE_STATE; }
    void LoadFrom(xIo::xSdl::eReader& reader, int place) override;
    void StoreTo(xIo::xSdl::eWriter& writer, int place) override;
    void HandleEvent(const eEvent&) override {}
    string CopyPasteSignature() const override { return "helper.quests"; }

    // A new quest at the end, named `name` (or a free name the list chooses).
    SC_Quest* Add(const string& name);
    SC_Quest* Quest(int index) const { return Item(index); }
    // Renames the item and its quest.
    bool Rename(int index, const string& name);
    // On: the quest starts over; off: it is frozen.
    bool Item_Turn(int index, bool on);
    bool Item_Turn(int index) const;

    const eTag& CurrentQuest() const { return m_current; }
    void SetCurrentQuest(const eTag& name) { m_current = name; }

private:
    // The quests take the names and on/off marks of their items.
    void SyncItems();

    // The poll's phase in a saved game's state, {quests_poll_due <ms>} before the quests' blocks
    // (QuestsPollSave.cpp): a restored game polls at the saved moments. Older saves lack it.
    void StorePollDue(xIo::xSdl::eWriter& writer) const;
    // Takes the item when it is the poll's (a number, not a quest's block).
    bool LoadPollDue(xIo::xSdl::eReader& reader, xIo::xSdl::eReaderIterator& item);

    AI::QuantTimer m_poll{"quests poll"};
    eTag m_current;
};

// The scene's quest names after an empty entry (the choices of "quest" parameters).
void GetQuestNames(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
inline void GetQuests(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason) {
    GetQuestNames(items, context, reason);
}

}  // namespace Game
