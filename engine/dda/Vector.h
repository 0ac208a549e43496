#pragma once
// Editable vectors of servers: items owned by the vector, each with a name (unique in the vector),
// the name of its type (what made it) and an "off" flag. Stored (xService::Store/Load, whole) as
// one named block per item, in order:
//
//   {"<item name>" {type "<type name>"} [{off true}] ...the item's page...}
//
// so the keys "type" and "off" of an item's block are the vector's. Loading replaces the content:
// an item block without its type first, or of a type the vector cannot make, is an
// xIo::xSdl::EFormat; unknown parameters of an item's page are skipped.
//
// eVector<T>: items of base T, made by type names registered for T (RegisterType).
// eTemplatedVector<T>: items all of class T, under one type name.
// eNamedVector: types registered on the vector itself (AddType).
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/String.h"
#include "engine/dda/Server.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace xDda {

// How an editor shows an item: bit 0 of `flags` it opens as a sub-level; the two bits above the
// first byte (AddInside) where new items go; `signature` the copy-paste signature.
struct eVectorItemInfo {
    uint32_t flags = 0;
    uint32_t signature = 0;
    bool Subleveled() const { return (flags & 0x1) != 0; }
    int AddInside() const { return static_cast<int>((flags >> 8) & 0x3); }
};

class eGenericVector : public eServer {
public:
    struct eItem {
        std::unique_ptr<eServer> server;
        string name;
        string type;
        bool off = false;
    };

    eGenericVector() = default;
    eGenericVector(const eGenericVector&) = delete;
    eGenericVector& operator=(const eGenericVector&) = delete;
    ~eGenericVector() override;

    int Count() const { return static_cast<int>(m_items.size()); }
    eServer* Item(int index) const;
    eServer* Item_Get(int index) const { return Item(index); }
    // The item's name ("" out of range); renaming fails (false) for an empty or taken name. A
    // vector whose items carry their own names answers and renames through them (both virtual).
    virtual const string& Item_Name(int index) const;
    virtual bool Item_Name(int index, const string& name);
    // The index of the first item of that name (as Item_Name gives it), or -1.
    int Item_Find(std::string_view name) const;
    const string& Item_Type(int index) const;
    // The type names the vector can make.
    virtual std::vector<string> Item_GetList() const = 0;
    virtual eVectorItemInfo Item_Info(int) const { return {}; }
    bool Item_Delete(int index);
    // Sets the item on (true) or off; false out of range.
    bool Item_Turn(int index, bool on);
    // Whether the item is on.
    bool Item_Turn(int index) const;
    // An item was edited (the vector's classes override it).
    virtual void Item_Changed(int) {}
    // A new item of a type at a place (-1 or past the end: appended), named `name` or, when that
    // is empty or taken, the type name followed by the first number that makes it unique. Null for
    // a type it cannot make.
    eServer* CreateItemByName(const string& type, int at = -1, const string& name = {});
    // Moves an item to another place; false out of range.
    bool Move(int from, int to);
    virtual string CopyPasteSignature() const { return {}; }
    void Clear() { m_items.clear(); }
    // The flag bytes of list editing (0x01, 0xd5, 0xd9); kept for the editor.
    uint8_t EditFlags() const { return m_editFlags; }
    void EditFlags(uint8_t flags) { m_editFlags = flags; }

    // The whole content into the writer's current block / from the reader's current block (to its
    // end; the reader stays in it). xService::Store and Load call them. A load replaces the content
    // (a fault keeps the items read before it); `check` reads them all and keeps the content as it is.
    void StoreItems(xIo::xSdl::eWriter& writer);
    void LoadItems(xIo::xSdl::eReader& reader, bool check = false);

    // The editor page: one sub-level per item with the item's page.
    void DDA_Handle() override;

protected:
    // A new item of the type, or null.
    virtual std::unique_ptr<eServer> CreateItem(const string& type) const = 0;

private:
    string UniqueName(const string& wanted, const string& type) const;

    std::vector<eItem> m_items;
    uint8_t m_editFlags = 0x01;
};

template <class T>
class eVector : public eGenericVector {
public:
    using eFactory = T* (*)();

    // Registers a type of item for every eVector<T> (a name already there keeps its factory).
    static void RegisterType(const string& name, eFactory factory) {
        for (const auto& [n, f] : Types()) {
            if (n == name) return;
        }
        Types().emplace_back(name, factory);
    }
    static void ResetTypes() { Types().clear(); }

    T* Item(int index) const { return static_cast<T*>(eGenericVector::Item(index)); }
    std::vector<string> Item_GetList() const override {
        std::vector<string> names;
        for (const auto& [n, f] : Types()) names.push_back(n);
        return names;
    }

protected:
    std::unique_ptr<eServer> CreateItem(const string& type) const override {
        for (const auto& [n, f] : Types()) {
            if (n == type) return std::unique_ptr<eServer>(f());
        }
        return nullptr;
    }

private:
    static std::vector<std::pair<string, eFactory>>& Types() {
        static std::vector<std::pair<string, eFactory>> types;
        return types;
    }
};

template <class T>
class eTemplatedVector : public eGenericVector {
public:
    explicit eTemplatedVector(string typeName) : m_type(std::move(typeName)) {}
    T* Item(int index) const { return static_cast<T*>(eGenericVector::Item(index)); }
    std::vector<string> Item_GetList() const override { return {m_type}; }

protected:
    std::unique_ptr<eServer> CreateItem(const string& type) const override {
        return type == m_type ? std::make_unique<T>() : nullptr;
    }

private:
    string m_type;
};

// A vector as a sub-level of a page. In a store of stored pages its items are written into a
// block of that name (the vector's own form above); the load of that block replaces the vector's
// content; other requests show it as a sub-level holding the vector's page. Answers whether the
// sub-level opened.
bool SublevelVector(std::string_view name, eGenericVector& vector);

class eNamedVector : public eGenericVector {
public:
    using eFactory = std::unique_ptr<eServer> (*)();
    // A type of item for this vector (a name already there keeps its factory).
    void AddType(const string& name, eFactory factory);
    std::vector<string> Item_GetList() const override;

protected:
    std::unique_ptr<eServer> CreateItem(const string& type) const override;

private:
    std::vector<std::pair<string, eFactory>> m_types;
};

}  // namespace xDda
