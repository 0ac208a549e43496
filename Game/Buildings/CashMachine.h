#pragma once
// Where units drop and pick up gold with their cash cards. Every machine accepts, per card kind
// ("tax", "personal"), only cards holding one of its accepted classes; the kinds of machine differ
// in where the money goes: a castle's machine is the kingdom's treasury, any other building keeps
// two accounts of its own. Every movement of gold is the receiving keeper's TakeFrom.
//
// The accepted classes come from the definition ({base {acceptablecards {tax "hero" ...}}}) and
// are never saved: a loaded building keeps those of its definition.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/Tag.h"

namespace Game {
class KingdomDescriptor;
class TreasureKeeper;
}  // namespace Game

namespace Game::Utils {

class CashCard;

class CashMachine : public Utility::ISDLSerialized {
public:
    static constexpr int KIND_COUNT = 2;

    ~CashMachine() override = default;

    virtual std::unique_ptr<CashMachine> Clone() const = 0;
    virtual bool IsCastle() const = 0;
    // The account that cards of the kind deal with; null when there is none.
    virtual const TreasureKeeper* GetAccount(int kind) const = 0;
    virtual TreasureKeeper* GetAccount(int kind) = 0;
    virtual void Bind(const KingdomDescriptor&) {}
    // The account takes the amount from the card (all of it for a negative amount).
    virtual bool Put(CashCard& card, float amount) = 0;
    // The card takes the amount from the account.
    virtual bool Get(CashCard& card, float amount) = 0;

    // Some class of the card is accepted for its kind; a card without classes never is.
    bool IsCardAccepted(const CashCard& card) const;
    // Put, when the card lets money be taken from it and (forced or) the card is accepted.
    bool PutWithCard(CashCard& card, float amount, bool force);
    // Get, when the card lets money be put on it and the card is accepted.
    bool GetWithCard(CashCard& card, float amount);

    const std::vector<eTag>& AcceptedClasses(int kind) const { return m_accepted[static_cast<size_t>(kind)]; }
    void SetAcceptedClasses(int kind, std::vector<eTag> classes) { m_accepted[static_cast<size_t>(kind)] = std::move(classes); }
    void CopyAcceptedClasses(const CashMachine& other) { m_accepted = other.m_accepted; }

protected:
    // Reads {acceptablecards {tax ...} {personal ...}} inside the machine's "base" block.
    void LoadBase(xIo::xSdl::eReader& reader);
    // The card kind a block is named after; NO_KIND, with a console line naming the block as a
    // `what` that is skipped, for any other name.
    static int KindOfBlock(const std::string& name, const char* what);

private:
    std::array<std::vector<eTag>, KIND_COUNT> m_accepted;
};

}  // namespace Game::Utils
