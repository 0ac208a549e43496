#pragma once
// The named base of the items of a document tree.
#include <string>
#include <utility>

namespace TXML {

class TXMLItem {
public:
    virtual ~TXMLItem() = default;
    // The item's tag in the value-type table.
    virtual int GetType() const = 0;

protected:
    TXMLItem() = default;
    explicit TXMLItem(std::string itemName) : name(std::move(itemName)) {}
    TXMLItem(const TXMLItem&) = default;
    TXMLItem& operator=(const TXMLItem&) = default;

    std::string name;
};

}  // namespace TXML
