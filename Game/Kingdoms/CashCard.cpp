/*
 * Builds a unit's money card, maps a card name to its kind, and writes and reads the card as named
 * items. Both constructors end in the four-argument one, which leaves the keeper with money
 * enabled at zero. Load picks the field by each item's key and leaves the field of an absent item
 * alone, so a card is read over the values it already has.
 */
#include "Game/Kingdoms/CashCard.h"

#include <map>
#include <string>

#include "Game/Utility/SdlNumbers.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Utils {

CashCard::CashCard(int kind, float satietyBarrier) : CashCard(kind, satietyBarrier, false, false) {}

CashCard::CashCard(int kind, float satietyBarrier, bool canGet, bool canPut)
    : m_kind(kind), m_canGet(canGet), m_canPut(canPut), m_satietyBarrier(satietyBarrier) {
    m_classes.reserve(CLASSES_RESERVE);
    m_keeper.SetEnabled(TreasureKeeper::MONEY, true);
    m_keeper.Set(TreasureKeeper::MONEY, 0.0f);
}

int CashCard::CardKindByName(std::string_view name) {
    // The transparent comparison lets a string_view be looked up without building a string.
    static const std::map<std::string, int, std::less<>> kinds = {{"tax", KIND_TAX}, {"personal", KIND_PERSONAL}};
    const auto found = kinds.find(name);
    return found == kinds.end() ? NO_KIND : found->second;
}

void CashCard::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    // The item's presence is the whole value: nothing follows the key, and a false flag writes
    // nothing.
    if (m_canGet) writer["cangetfromcard"] << endl;
    if (m_canPut) writer["canputtocard"] << endl;
    writer["satietybarrier"] << m_satietyBarrier << endl;
    if (!m_classes.empty()) {
        writer.begb("classes") << endl;
        for (const eTag& name : m_classes) writer << name << endl;
        writer.endbl();
    }
    writer.begb("treasurekeeper") << endl;
    m_keeper.Save(writer);
    writer.endbl();
}

void CashCard::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const std::string& key = item.Token();
        // Counted as taken in advance; the last branch withdraws that for an unknown key.
        item.consumed = 1;
        if (key == "cangetfromcard") {
            m_canGet = true;
        } else if (key == "canputtocard") {
            m_canPut = true;
        } else if (key == "satietybarrier") {
            m_satietyBarrier = Utility::ReadFiniteFloat(reader, "satietybarrier");
        } else if (key == "classes") {
            m_classes.clear();
            m_classes.reserve(CLASSES_RESERVE);
            while (!reader.End()) m_classes.emplace_back(reader.GetString());
        } else if (key == "treasurekeeper") {
            m_keeper.Load(reader);
        } else {
            item.consumed = 0;
        }
    });
}

}  // namespace Game::Utils
