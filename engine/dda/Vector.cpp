/*
 * Keeps an ordered list of named, typed items, each owning a server, and runs them as sub-levels
 * of a page. Items enter through CreateItemByName or LoadItems, and both get the server from
 * CreateItem, which eNamedVector implements with a table of factories. SublevelVector connects a
 * vector to its owner's page and chooses between storing, loading and plain handling by the
 * request being run. Item names are kept unique, since lookup and stored blocks rely on them.
 */
#include "engine/dda/Vector.h"

#include <algorithm>

#include "engine/dda/Declare.h"
#include "engine/dda/Context.h"
#include "engine/dda/Exchange.h"
#include "engine/dda/LoadRequest.h"
#include "engine/dda/Service.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xDda {

namespace {

// Gives the getters that return a reference something lasting to refer to when the index is out of
// range.
const string& Empty() {
    static const string empty;
    return empty;
}

// An item's page as loaded: the vector's "off" flag, then the item's own parameters.
class eItemPage : public eServer {
public:
    explicit eItemPage(eGenericVector::eItem& item) : m_item(item) {}
    void DDA_Handle() override {
        // The flag belongs to the vector's item, not to its server, so it is exchanged here ahead
        // of the server's own parameters.
        Exchange("off", m_item.off);
        m_item.server->DDA_Handle();
    }

private:
    eGenericVector::eItem& m_item;
};

}  // namespace

eGenericVector::~eGenericVector() = default;

// The vector keeps ownership; the pointer is good until the item is deleted or the list is
// reloaded.
eServer* eGenericVector::Item(int index) const {
    return index >= 0 && index < Count() ? m_items[static_cast<size_t>(index)].server.get() : nullptr;
}

const string& eGenericVector::Item_Name(int index) const {
    return index >= 0 && index < Count() ? m_items[static_cast<size_t>(index)].name : Empty();
}

bool eGenericVector::Item_Name(int index, const string& name) {
    if (index < 0 || index >= Count() || name.empty()) return false;
    const int holder = Item_Find(name);
    // Finding the name on the same index is allowed, so giving an item its present name succeeds.
    if (holder >= 0 && holder != index) return false;
    m_items[static_cast<size_t>(index)].name = name;
    return true;
}

// The comparison is exact, so names that differ only in case count as different.
int eGenericVector::Item_Find(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        if (Item_Name(i) == name) return i;
    }
    return -1;
}

const string& eGenericVector::Item_Type(int index) const {
    return index >= 0 && index < Count() ? m_items[static_cast<size_t>(index)].type : Empty();
}

bool eGenericVector::Item_Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    // Destroys the item's server and moves later items down by one index.
    m_items.erase(m_items.begin() + index);
    return true;
}

bool eGenericVector::Item_Turn(int index, bool on) {
    if (index < 0 || index >= Count()) return false;
    m_items[static_cast<size_t>(index)].off = !on;
    return true;
}

bool eGenericVector::Item_Turn(int index) const { return index >= 0 && index < Count() && !m_items[static_cast<size_t>(index)].off; }

// Keeps the wanted name if it is free, otherwise numbers the type from 1. With "Mesh1" and "Mesh3"
// present, an empty wish for type "Mesh" gives "Mesh2".
string eGenericVector::UniqueName(const string& wanted, const string& type) const {
    if (!wanted.empty() && Item_Find(wanted) < 0) return wanted;
    for (int n = 1;; ++n) {
        string candidate = type + std::to_string(n);
        if (Item_Find(candidate) < 0) return candidate;
    }
}

eServer* eGenericVector::CreateItemByName(const string& type, int at, const string& name) {
    std::unique_ptr<eServer> server = CreateItem(type);
    if (!server) return nullptr;
    eItem item{std::move(server), UniqueName(name, type), type, false};
    // A negative index or one at or past the end appends.
    const auto place = at < 0 || at >= Count() ? m_items.end() : m_items.begin() + at;
    // The server is held by pointer, so the returned address stays valid when the list grows or
    // items shift.
    return m_items.insert(place, std::move(item))->server.get();
}

bool eGenericVector::Move(int from, int to) {
    if (from < 0 || from >= Count() || to < 0 || to >= Count()) return false;
    eItem item = std::move(m_items[static_cast<size_t>(from)]);
    m_items.erase(m_items.begin() + from);
    // The target index counts after the removal: moving 0 to 2 in A B C D gives B C A D, with A at
    // index 2. The largest target then equals the shortened list's end, which insert accepts.
    m_items.insert(m_items.begin() + to, std::move(item));
    return true;
}

void eGenericVector::StoreItems(xIo::xSdl::eWriter& w) {
    for (eItem& item : m_items) {
        w.begb(item.name);
        // The type must come first, because LoadItems needs it to create the server before it can
        // read anything else.
        w["type"] << item.type << xIo::xSdl::endl;
        // Written only when set; an absent flag reads back as on, since LoadItems starts each item
        // with off = false.
        if (item.off) w["off"] << true << xIo::xSdl::endl;
        xService::Store(*item.server, w);
        w.endbl();
    }
}

void eGenericVector::LoadItems(xIo::xSdl::eReader& reader, bool check) {
    // A load replaces the content item by item; a check reads the items into a list it drops.
    std::vector<eItem> dropped;
    // Both modes run the same parsing and item creation, so a check finds the same format errors
    // without touching m_items.
    std::vector<eItem>& items = check ? dropped : m_items;
    items.clear();
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN) reader.Fail("a vector item block {\"<name>\" {type ...} ...} expected");
        const string name = reader.EnterBlock();
        // A nameless item would be stored as an unnamed block, which reads back as no item.
        if (name.empty()) reader.Fail("a vector item needs a name");
        if (reader.Peek() != xIo::xSdl::LEX_OPEN || reader.EnterBlock() != "type")
            reader.Fail("vector item " + xIo::xSdl::Quoted(name) + ": {type \"<type name>\"} expected first");
        const string type = reader.GetString();
        reader.endb();
        std::unique_ptr<eServer> server = CreateItem(type);
        if (!server) reader.Fail("vector item " + xIo::xSdl::Quoted(name) + ": unknown item type " + xIo::xSdl::Quoted(type));
        // Tested against the items read so far, before the new one is added, so it cannot match
        // itself.
        if (std::any_of(items.begin(), items.end(), [&](const eItem& item) { return item.name == name; }))
            reader.Fail("vector item " + xIo::xSdl::Quoted(name) + " is there twice");
        items.push_back({std::move(server), name, type, false});
        // The page refers to the element inside the list, so it must be made after push_back and
        // be gone before the next one, which may move the elements.
        eItemPage page(items.back());
        xService::Load(page, reader);
        reader.endb();
    }
}

// The vector's own parameters come first, then the items in list order. Items that are turned off
// are visited as well.
void eGenericVector::DDA_Handle() {
    eServer::DDA_Handle();
    for (eItem& item : m_items) {
        // A refused sub-level was not opened, so it must skip SublevelEnd too.
        if (!SublevelBegin(item.name)) continue;
        item.server->DDA_Handle();
        SublevelEnd();
    }
}

bool SublevelVector(std::string_view name, eGenericVector& vector) {
    eContext* context = eContext::current;
    // Outside a run there is no page to join, and the vector is left alone.
    if (!context || !context->Request()) return false;
    auto* load = dynamic_cast<eLoadRequest*>(context->Request());
    // A load runs the page once per stored item: the vector loads when its own block is the item.
    const bool matchedBefore = load && load->MatchedSublevel();
    if (!SublevelBegin(name)) return false;
    if (context->RequireStore()) {
        vector.StoreItems(*context->Writer());
    } else if (load) {
        // Only a match gained by this SublevelBegin counts. If the block had matched earlier, the
        // reader's content belongs to another sub-level and must not be consumed here.
        if (!matchedBefore && load->MatchedSublevel()) vector.LoadItems(*context->Reader(), context->Checking());
    } else {
        vector.DDA_Handle();
    }
    SublevelEnd();
    return true;
}

// The first registration of a name wins; a repeated one is ignored.
void eNamedVector::AddType(const string& name, eFactory factory) {
    for (const auto& [n, f] : m_types) {
        if (n == name) return;
    }
    m_types.emplace_back(name, factory);
}

std::vector<string> eNamedVector::Item_GetList() const {
    std::vector<string> names;
    for (const auto& [n, f] : m_types) names.push_back(n);
    return names;
}

// An unknown type gives null, which CreateItemByName passes on and LoadItems reports as a format
// error.
std::unique_ptr<eServer> eNamedVector::CreateItem(const string& type) const {
    for (const auto& [n, f] : m_types) {
        if (n == type) return f();
    }
    return nullptr;
}

}  // namespace xDda
