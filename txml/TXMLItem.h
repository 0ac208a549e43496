#pragma once
// The named base of the items of a document tree. The name is the item's own, or a text kept
// elsewhere for as long as the item lives (the arena of the document a reader built, which
// shares one text among all items of that name).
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
    explicit TXMLItem(std::string itemName) : ownName(std::move(itemName)) {}
    explicit TXMLItem(const std::string* sharedName) : name(sharedName) {}
    // A copy owns its name.
    TXMLItem(const TXMLItem& other) : ownName(*other.name) {}
    TXMLItem& operator=(const TXMLItem&) = delete;

    const std::string& ItemName() const { return *name; }
    void Rename(std::string itemName) {
        ownName = std::move(itemName);
        name = &ownName;
    }

private:
    std::string ownName;
    const std::string* name = &ownName;
};

}  // namespace TXML
