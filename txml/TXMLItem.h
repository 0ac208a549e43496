#pragma once
// The named base of the items of a document tree. The name is a text kept elsewhere for as long
// as the item lives: the arena of the document a reader built, which shares one text among all
// items of that name, or for an item made by hand the process-wide names (see CommonNames.h); a
// rare name neither keeps is the item's own. The item so holds a pointer, not a string: a loaded
// document has many items.
#include <string>
#include <string_view>

namespace TXML {

class TXMLItem {
public:
    virtual ~TXMLItem() { FreeName(); }
    // The item's tag in the value-type table.
    virtual int GetType() const = 0;

protected:
    explicit TXMLItem(std::string_view itemName) { KeepName(itemName); }
    explicit TXMLItem(const std::string* sharedName) : name(sharedName) {}
    // A copy keeps its name as an item made by hand does.
    TXMLItem(const TXMLItem& other) { KeepName(*other.name); }
    TXMLItem& operator=(const TXMLItem&) = delete;

    const std::string& ItemName() const { return *name; }
    void Rename(std::string_view itemName) { KeepName(itemName); }

private:
    void KeepName(std::string_view itemName);
    void FreeName() {
        if (ownsName)
            delete name;
    }

    const std::string* name = nullptr;
    bool ownsName = false;
};

}  // namespace TXML
