#pragma once
// The commodities of one kind that a shop could sell, in order: an editable vector of the data
// definitions (engine/dda/Vector.h) that owns its commodities. Every item is named by its
// commodity's id tag and typed by the kind's data-definition name:
//
//     {"hero_warrior" {type "commodity_unit"} {cost {money true} {"count money" 100.0} ...} ...}
//
// PriceList<T> makes commodities of class T only; CreatePriceList makes the list of a kind.
#include <memory>
#include <string>

#include "Game/EntityTrading/Commodities/Commodity.h"
#include "engine/dda/Vector.h"

namespace Game::Trading {

class PriceListBase : public xDda::eGenericVector {
public:
    explicit PriceListBase(int kind) : m_kind(kind) {}

    int GetKind() const { return m_kind; }
    Commodity* At(int index) const { return static_cast<Commodity*>(Item(index)); }
    // The first commodity whose id is the tag, or null.
    Commodity* Find(eTag id) const;
    // A new commodity of the list's class named by the tag (the vector keeps names unique).
    Commodity* Add(const string& name);
    // Renames a commodity (its id follows; in mission mode the id is marked set); false out of
    // range or for a name another commodity has.
    bool Rename(int index, const string& name);
    // Switches a commodity on or off (in mission mode its enabled flag is marked set).
    void Turn(int index, bool on);
    bool IsTurnedOn(int index) const;
    // Gives every commodity the id its item is named by (after a load).
    void SyncIds();

protected:
    // The class's data-definition name: the type of every item.
    virtual string TypeName() const = 0;

private:
    int m_kind;
};

template <class T>
class PriceList : public PriceListBase {
public:
    PriceList() : PriceListBase(T::KIND) {}
    std::vector<string> Item_GetList() const override { return {TypeName()}; }

protected:
    string TypeName() const override { return T().DDA_Name(); }
    std::unique_ptr<xDda::eServer> CreateItem(const string& type) const override {
        return type == TypeName() ? std::make_unique<T>() : nullptr;
    }
};

// A new list of the kind; null, with a console error, for an id that names no kind.
std::unique_ptr<PriceListBase> CreatePriceList(int kind);

}  // namespace Game::Trading
