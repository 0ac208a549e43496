#pragma once
// A parameter that holds a field, answered the usual way: action 1 gives the value (to the writer
// when storing, else packed, and as text when exporting); action 2 takes it (from the reader when
// loading, else unpacked, and packed back under 0x20000). True when a new value was taken.
// A check of stored data (0x80000) reads the value into a copy: the field keeps its own, and the
// answer is false, so what a handler does with a new value is not done.
//
//     void DDA_Handle() override { xDda::Exchange("Cost", m_cost); ... }
#include <string_view>

#include "engine/dda/Context.h"
#include "engine/dda/Declare.h"
#include "engine/dda/ValueIO.h"

namespace xDda {

// Exchange into `value`, which a check fills too: for a caller that hands in its own copy of the
// field and tests what was read before taking it (ExchangeWithin). True when `value` was given a
// new value.
template <class T>
bool ExchangeCopy(std::string_view name, T& value, const eValueInfo& info = eValueInfo::ZERO) {
    const int action = Param(name, Type<T>(), info);
    eContext* ctx = eContext::current;
    if (!ctx) return false;
    ctx->PrepareIO();
    if (action == ACTION_GET) {
        if (ctx->RequireStore()) {
            Store(*ctx->Writer(), value, ctx->info);
        } else {
            ctx->value.Set(value);
            if (ctx->Has(FLAG_EXPORT) && ctx->exportTarget) Export(value, *ctx->exportTarget, ctx->info);
        }
    } else if (action == ACTION_SET) {
        if (ctx->RequireLoad()) {
            Load(*ctx->Reader(), &value, ctx->info);
        } else {
            ctx->value.Get(value);
            if (ctx->Has(FLAG_PACK_BACK)) ctx->value.Set(value);
        }
    }
    return action == ACTION_SET;
}

template <class T>
bool Exchange(std::string_view name, T& field, const eValueInfo& info = eValueInfo::ZERO) {
    if (eContext::current && eContext::current->Checking()) {
        T copy = field;
        ExchangeCopy(name, copy, info);
        return false;
    }
    return ExchangeCopy(name, field, info);
}

}  // namespace xDda
