/*
 * Exchanges named values with the current data-definition context. An enumeration travels as its
 * pair's text in stored data and as its position in the table otherwise; its exchange calls Param
 * itself and acts on the returned action. Texts, ints and floats go through the engine's Exchange,
 * and the text version then checks the result and puts the old value back when a script could not
 * hold the new one.
 */
#include "Game/Utility/DDATemplatedParam.h"

#include <map>
#include <memory>

#include "engine/core/ConsoleWriter.h"
#include "engine/dda/Context.h"
#include "engine/dda/Declare.h"
#include "engine/dda/Exchange.h"
#include "engine/dda/Request.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Utility {

const xDda::eEnumType* EnumTypeOf(const xEnumWithNames::ePair* table) {
    // Keyed by the table's address, so a table has to stay where it is. Entries are not removed,
    // which keeps the returned pointers valid as the map grows.
    static std::map<const xEnumWithNames::ePair*, std::unique_ptr<xDda::eEnumType>> types;
    std::unique_ptr<xDda::eEnumType>& type = types[table];
    if (!type) type = std::make_unique<xDda::eEnumType>("enum", xEnumWithNames::Names(table));
    return type.get();
}

bool ExchangeEnum(std::string_view name, int& value, const xEnumWithNames::ePair* table) {
    return ExchangeEnum(name, value, table, xDda::eValueInfo::Default());
}

bool ExchangeEnum(std::string_view name, int& value, const xEnumWithNames::ePair* table, const xDda::eValueInfo& shown) {
    xDda::eValueInfo info = shown;
    info.names = EnumTypeOf(table);
    const int action = xDda::Param(name, xDda::Type<int>(), info);
    xDda::eContext* ctx = xDda::eContext::current;
    if (!ctx) return false;
    if (action == xDda::ACTION_GET) {
        if (ctx->RequireStore()) {
            *ctx->Writer() << string(xEnumWithNames::NameOf(table, value));
        } else {
            ctx->value.Set(xEnumWithNames::PositionOf(table, value));
            if (ctx->Has(xDda::FLAG_EXPORT) && ctx->exportTarget) *ctx->exportTarget = xEnumWithNames::NameOf(table, value);
        }
    } else if (action == xDda::ACTION_SET) {
        if (ctx->RequireLoad()) {
            value = xEnumWithNames::ValueOf(table, ctx->Reader()->GetString());
        } else {
            int position = -1;
            // A value that cannot be read as an int leaves the enumeration untouched and reports
            // no change.
            if (!ctx->value.Get(position)) return false;
            value = xEnumWithNames::ValueAt(table, position);
            // The position is worked out again from the value taken, so the caller gets back what
            // was kept and not what it sent.
            if (ctx->Has(xDda::FLAG_PACK_BACK)) ctx->value.Set(xEnumWithNames::PositionOf(table, value));
        }
    }
    // True after a set even when the new value equals the old one.
    return action == xDda::ACTION_SET;
}

bool BreaksScriptText(std::string_view text) { return text.find_first_of("\"}") != std::string_view::npos; }

bool ExchangeScriptText(std::string_view name, string& value, const xDda::eValueInfo& info) {
    // Copied first because the exchange overwrites value, and both the message and the restore
    // need the old text.
    const string before = value;
    if (!xDda::Exchange(name, value, info)) return false;
    xDda::eContext* ctx = xDda::eContext::current;
    // A mission file's text is kept as it stands: its trigger refuses to compile it, naming it.
    if (ctx && ctx->RequireLoad()) return true;
    if (!BreaksScriptText(value)) return true;
    xConsole::eWriter(xConsole::MODE_ERROR) << "\"" << name << "\": a text holding '\"' or '}' cannot go into a script; \""
                                            << before << "\" is kept" << xConsole::endl;
    value = before;
    // The context gets the kept text as well, so a caller reading it back does not see the refused
    // one.
    if (ctx && ctx->Has(xDda::FLAG_PACK_BACK)) ctx->value.Set(value);
    return false;
}

bool ExchangeInt(std::string_view name, int& value, const xDda::eValueInfo& info) { return xDda::Exchange(name, value, info); }

bool ExchangeFloat(std::string_view name, float& value, const xDda::eValueInfo& info) { return xDda::Exchange(name, value, info); }

}  // namespace Utility
