/*
 * Writes lists of script items as nested named blocks and rebuilds the lists from such blocks.
 * Store and Load are recursive templates shared by term and command lists; both go item by item,
 * handling a condition's sub-terms before the item's own page. Load expects the parts in the order
 * Store writes them: type, off, terms, page. SublevelItems chooses between storing, loading and
 * showing by the current context's request.
 */
#include "engine/scene/ScriptItemIO.h"

#include "engine/dda/Context.h"
#include "engine/dda/Declare.h"
#include "engine/dda/LoadRequest.h"

#include "engine/dda/Service.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xHelper {

namespace {

// Null for an item that is not a condition, a null item included, since dynamic_cast of null gives
// null.
eTermList* SubTerms(xDda::eServer* item) {
    auto* condition = dynamic_cast<eScriptCondition*>(item);
    return condition ? &condition->Terms() : nullptr;
}

template <class List>
void Store(const List& list, xIo::xSdl::eWriter& writer) {
    using xIo::xSdl::endl;
    for (int i = 0; i < list.Count(); ++i) {
        xDda::eServer* item = list.Item(i);
        writer.begb(list.Item_Name(i));
        writer["type"] << list.Item_Type(i) << endl;
        // Written only for an item turned off, so a block without it leaves the item as it was
        // created.
        if (!list.Item_Turn(i)) writer["off"] << true << endl;
        if (const eTermList* terms = SubTerms(item); terms && terms->Count() > 0) {
            writer.begb("terms");
            Store(*terms, writer);
            writer.endbl();
        }
        xDda::xService::Store(*item, writer);
        writer.endbl();
    }
}

template <class List>
void Load(List& list, xIo::xSdl::eReader& reader) {
    list.Clear();
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN) reader.Fail("a script item block {\"<name>\" {type ...} ...} expected");
        const std::string name = reader.EnterBlock();
        if (reader.PeekBlockName() != "type") reader.Fail("script item \"" + name + "\": {type \"<display name>\"} expected first");
        reader.EnterBlock();
        const std::string type = reader.GetString();
        reader.endb();
        if (list.Item_Find(name) >= 0) reader.Fail("script item \"" + name + "\" is there twice");
        xDda::eServer* item = list.CreateItemByName(type, -1, name);
        // Fail must not return here: item is used below without another null test.
        if (!item) reader.Fail("script item \"" + name + "\": unknown item \"" + type + "\"");
        // The item was appended (position -1), so it is the last one.
        const int index = list.Count() - 1;
        if (reader.PeekBlockName() == "off") {
            reader.EnterBlock();
            bool off = false;
            reader >> off;
            reader.endb();
            list.Item_Turn(index, !off);
        }
        if (reader.PeekBlockName() == "terms") {
            eTermList* terms = SubTerms(item);
            if (!terms) reader.Fail("script item \"" + name + "\" holds {terms} but is no condition");
            reader.EnterBlock();
            // The recursion clears and refills the sub-list, and stops at the end of the terms
            // block, where endb is due.
            Load(*terms, reader);
            reader.endb();
        }
        xDda::xService::Load(*item, reader);
        reader.endb();
    }
}

}  // namespace

void StoreScriptItems(const eTermList& list, xIo::xSdl::eWriter& writer) { Store(list, writer); }
void StoreScriptItems(const eCommandList& list, xIo::xSdl::eWriter& writer) { Store(list, writer); }
void LoadScriptItems(eTermList& list, xIo::xSdl::eReader& reader) { Load(list, reader); }
void LoadScriptItems(eCommandList& list, xIo::xSdl::eReader& reader) { Load(list, reader); }

namespace {

template <class List>
bool SublevelItems(std::string_view name, List& list) {
    xDda::eContext* context = xDda::eContext::current;
    if (!context || !context->Request()) return false;
    auto* load = dynamic_cast<xDda::eLoadRequest*>(context->Request());
    // A load runs the page once per stored item: the list loads when its own block is the item.
    const bool matchedBefore = load && load->MatchedSublevel();
    // Nothing was opened, so SublevelEnd must not run.
    if (!xDda::SublevelBegin(name)) return false;
    if (context->RequireStore()) {
        StoreScriptItems(list, *context->Writer());
    } else if (load) {
        // Reads only if this SublevelBegin made the match. With matchedBefore true the matched
        // block belongs to another sub-level, and loading here would clear the list and read
        // foreign content.
        if (!matchedBefore && load->MatchedSublevel()) LoadScriptItems(list, *context->Reader());
    } else {
        list.DDA_Handle();
    }
    xDda::SublevelEnd();
    return true;
}

}  // namespace

bool SublevelScriptItems(std::string_view name, eTermList& list) { return SublevelItems(name, list); }
bool SublevelScriptItems(std::string_view name, eCommandList& list) { return SublevelItems(name, list); }

}  // namespace xHelper
