#include "Game/QuestManagement/Quests.h"

#include <cctype>

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}
}  // namespace

xScene::eExtender::eIR_Info Quests::static_info;

Quests* Quests::Get() { return SE_Get<Quests>(static_info); }

Quests::Quests() { SetHandler(13086, true); }

void Quests::Quant(unsigned) {
    if (!xScene::eScene::the || !xScene::eScene::the->GameMode()) return;
    // The first call in game mode arms the timer and polls; later ones poll when it is due, each
    // a period after the last due moment. Arming draws no random phase: every peer polls alike
    // and the simulation's generator is left alone.
    if (!m_poll.Started()) {
        if (!m_poll.Start(POLL_PERIOD, false)) return;
    } else if (!m_poll.Elapsed(POLL_PERIOD)) {
        return;
    }
    for (int i = 0; i < Count(); ++i) Quest(i)->Update();
}

void Quests::Init() {
    for (int i = 0; i < Count(); ++i) Quest(i)->Prepare();
}

SC_Quest* Quests::Add(const string& name) {
    if (!CreateItemByName(ITEM_TYPE, -1, name)) return nullptr;
    SyncItems();
    return Quest(Count() - 1);
}

bool Quests::Rename(int index, const string& name) {
    if (!Item_Name(index, name)) return false;
    Quest(index)->SetName(eTag(name));
    return true;
}

bool Quests::Item_Turn(int index, bool on) {
    if (!xDda::eVector<SC_Quest>::Item_Turn(index, on)) return false;
    Quest(index)->SetTurnedOff(!on);
    return true;
}

bool Quests::Item_Turn(int index) const {
    const SC_Quest* quest = Quest(index);
    return quest && !quest->TurnedOff();
}

void Quests::SyncItems() {
    for (int i = 0; i < Count(); ++i) {
        SC_Quest* quest = Quest(i);
        quest->SetName(eTag(Item_Name(i)));
        // A quest loaded off stays as it was stored (no restart).
        if (!xDda::eVector<SC_Quest>::Item_Turn(i) && !quest->TurnedOff()) quest->SetTurnedOff(true);
    }
}

void Quests::LoadFrom(xIo::xSdl::eReader& reader, int place) {
    if (place == xScene::PLACE_MISSION) {
        LoadItems(reader);
        SyncItems();
    } else if (place == xScene::PLACE_STATE) {
        // Compiled in list order first, as when the game was saved, so the threads' code is found.
        Init();
        reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
            if (!item.Named()) return;
            if (LoadPollDue(reader, item)) return;
            for (int i = 0; i < Count(); ++i) {
                // Block names read back lower-case.
                if (!EqualNoCase(Quest(i)->Name().str(), item.Token())) continue;
                item.consumed = 1;
                Quest(i)->Load(reader);
                return;
            }
        });
    }
}

void Quests::StoreTo(xIo::xSdl::eWriter& writer, int place) {
    if (place == xScene::PLACE_MISSION) {
        StoreItems(writer);
    } else if (place == xScene::PLACE_STATE) {
        StorePollDue(writer);
        for (int i = 0; i < Count(); ++i) {
            writer.begb(Quest(i)->Name().str());
            Quest(i)->Save(writer);
            writer.endbl();
        }
    }
}

void GetQuestNames(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    items.push_back("");
    if (const Quests* quests = Quests::Get())
        for (int i = 0; i < quests->Count(); ++i) items.push_back(quests->Item_Name(i));
}

}  // namespace Game
