/*
 * Decides whether a cash card may deal with a machine and reads the accepted classes that this
 * rests on. PutWithCard and GetWithCard run the checks first and only then call the virtual Put or
 * Get, where the derived machine moves the gold.
 */
#include "Game/Buildings/CashMachine.h"

#include <algorithm>

#include "Game/Kingdoms/CashCard.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/io/Sdl/Reader.h"

namespace Game::Utils {

bool CashMachine::IsCardAccepted(const CashCard& card) const {
    // The range test must come before AcceptedClasses, which indexes its array unchecked.
    if (card.Kind() < 0 || card.Kind() >= KIND_COUNT) return false;
    const std::vector<eTag>& accepted = AcceptedClasses(card.Kind());
    return std::any_of(card.Classes().begin(), card.Classes().end(), [&](const eTag& tag) {
        return std::find(accepted.begin(), accepted.end(), tag) != accepted.end();
    });
}

bool CashMachine::PutWithCard(CashCard& card, float amount, bool force) {
    // Force waives only the class test; the card's own permission is still required.
    return card.CanGetFromCard() && (force || IsCardAccepted(card)) && Put(card, amount);
}

bool CashMachine::GetWithCard(CashCard& card, float amount) {
    return card.CanPutToCard() && IsCardAccepted(card) && Get(card, amount);
}

int CashMachine::KindOfBlock(const std::string& name, const char* what) {
    const int kind = CashCard::CardKindByName(name);
    if (kind == CashCard::NO_KIND)
        xConsole::eWriter(xConsole::MODE_ERROR) << "Cash machine: unknown " << what << " \"" << name << "\" skipped"
                                                << xConsole::endl;
    return kind;
}

void CashMachine::LoadBase(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named() || item.Token() != "acceptablecards") return;
        item.consumed = 1;
        item.reader.Walk([&](xIo::xSdl::eReaderIterator& list) {
            if (!list.Named()) return;
            list.consumed = 1;
            const int kind = KindOfBlock(list.Token(), "card kind");
            // KindOfBlock has already reported the name, and NO_KIND must not reach the array
            // index in SetAcceptedClasses.
            if (kind == CashCard::NO_KIND) return;
            std::vector<eTag> classes;
            while (!list.reader.End()) classes.emplace_back(list.reader.GetString());
            // Replaces the list, so a second block of the same kind overrides the first.
            SetAcceptedClasses(kind, std::move(classes));
        });
    });
}

}  // namespace Game::Utils
