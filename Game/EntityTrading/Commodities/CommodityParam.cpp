/*
 * Defines how parameter values are read, written, shown and compared, for five plain types and for
 * a treasure keeper. The plain types share one macro that forwards to the xDda value functions,
 * while the keeper has its own text form, edit page and comparison. Two helpers tell a real edit
 * on the page from a request that loads or stores pages, which decides whether a parameter is
 * marked as overridden by the mission.
 */
#include "Game/EntityTrading/Commodities/CommodityParam.h"

#include <cmath>

#include "engine/dda/Context.h"
#include "engine/dda/Exchange.h"
#include "engine/dda/ValueIO.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

// With no current context there is no request at all, and the answer is false.
bool IsStoredPageRequest() {
    const xDda::eContext* context = xDda::eContext::current;
    return context && (context->Kind() == xDda::REQUEST_LOAD || context->Kind() == xDda::REQUEST_STORE);
}

// All three conditions must hold: a changed value alone is not enough, since loading stored pages
// changes values too and would otherwise mark them as mission overrides.
bool IsMissionEdit(bool changed) { return changed && !IsStoredPageRequest() && IsMissionTrading(); }

namespace {

// The plain values: read and written as one value of the {value ...} item.
template <class T>
void ReadPlain(xIo::xSdl::eReader& reader, T& value) {
    xDda::Load(reader, &value);
}
template <class T>
void WritePlain(xIo::xSdl::eWriter& writer, const T& value) {
    // The name goes first, then the value, then the line end; a float of 12.5 is thus stored under
    // "value", where the parameter's block expects it.
    writer["value"];
    xDda::Store(writer, value);
    writer << xIo::xSdl::endl;
}

}  // namespace

// Each use defines the four strategy functions for one type, so another plain type needs its own
// line before the #undef. Same compares with ==, so a float that is NaN differs even from itself.
#define TRADING_PLAIN_PARAM(T)                                                                                          \
    template <>                                                                                                         \
    void DefaultCommodityParamDDAStrategy<T>::Read(xIo::xSdl::eReader& reader, T& value) {                              \
        ReadPlain(reader, value);                                                                                       \
    }                                                                                                                   \
    template <>                                                                                                         \
    void DefaultCommodityParamDDAStrategy<T>::Write(xIo::xSdl::eWriter& writer, const T& value) {                       \
        WritePlain(writer, value);                                                                                      \
    }                                                                                                                   \
    template <>                                                                                                         \
    bool DefaultCommodityParamDDAStrategy<T>::Exchange(const std::string& caption, T& value, const xDda::eValueInfo& info) { \
        return xDda::Exchange(caption, value, info);                                                                    \
    }                                                                                                                   \
    template <>                                                                                                         \
    bool DefaultCommodityParamDDAStrategy<T>::Same(const T& a, const T& b) {                                            \
        return a == b;                                                                                                  \
    }

TRADING_PLAIN_PARAM(eTag)
TRADING_PLAIN_PARAM(float)
TRADING_PLAIN_PARAM(int)
TRADING_PLAIN_PARAM(bool)
TRADING_PLAIN_PARAM(string)

#undef TRADING_PLAIN_PARAM

// A keeper: its enabled kinds as "<kind>" <amount> lines, read back enabled.
template <>
void DefaultCommodityParamDDAStrategy<TreasureKeeper>::Read(xIo::xSdl::eReader& reader, TreasureKeeper& value) {
    // Amounts gather in a fresh keeper, so kinds absent from the block do not keep what the old
    // value held, and the target is replaced only after the loop.
    TreasureKeeper read;
    while (!reader.End()) {
        const std::string name = reader.GetString();
        const float amount = reader.GetFloat();
        const int kind = TreasureKeeper::KindByName(name);
        // Name and amount have both been consumed by now, so skipping an unknown kind leaves the
        // reader at the start of the next pair. Its amount is not checked.
        if (kind == TreasureKeeper::NO_KIND) continue;
        // Written as a negated comparison so that NaN is refused along with negative amounts.
        // Infinity passes this test and needs the next one.
        if (!(amount >= 0.0f)) reader.Fail("a price of " + name + " below 0");
        if (std::isinf(amount)) reader.Fail("a price of " + name + " without end");
        read.SetEnabled(kind, true);
        // If a kind appears twice, the later amount replaces the earlier one.
        read.SetAmount(kind, amount);
    }
    value = read;
}

template <>
void DefaultCommodityParamDDAStrategy<TreasureKeeper>::Write(xIo::xSdl::eWriter& writer, const TreasureKeeper& value) {
    writer.begb("value");
    // Disabled kinds are left out, so an amount held by one does not survive a save and load. An
    // enabled kind with amount 0 is written and comes back enabled.
    for (int kind = 0; kind < TreasureKeeper::KIND_COUNT; ++kind)
        if (value.IsEnabled(kind)) writer << TreasureKeeper::KindName(kind) << value.Get(kind) << xIo::xSdl::endl;
    writer.endbl();
}

template <>
bool DefaultCommodityParamDDAStrategy<TreasureKeeper>::Exchange(const std::string& caption, TreasureKeeper& value,
                                                                const xDda::eValueInfo&) {
    TreasureKeeper::EditPage(caption, value);
    // The result is true whether or not an amount was edited, so it cannot serve as proof of a
    // change; comparing the keeper before and after with Same can.
    return true;
}

template <>
bool DefaultCommodityParamDDAStrategy<TreasureKeeper>::Same(const TreasureKeeper& a, const TreasureKeeper& b) {
    // Amounts of disabled kinds count as well: two keepers with the same enabled kinds still
    // differ if a disabled kind holds 5 in one and 0 in the other.
    for (int kind = 0; kind < TreasureKeeper::KIND_COUNT; ++kind)
        if (a.IsEnabled(kind) != b.IsEnabled(kind) || a.Get(kind) != b.Get(kind)) return false;
    return true;
}

}  // namespace Game::Trading
