#pragma once
// A parameter that holds a field, answered the usual way: action 1 gives the value (to the writer
// when storing, else packed, and as text when exporting); action 2 takes it (from the reader when
// loading, else unpacked, and packed back under 0x20000). True when a new value was taken.
//
//     void DDA_Handle() override { xDda::Exchange("Cost", m_cost); ... }
#include <string_view>

#include "engine/dda/Context.h"
#include "engine/dda/Declare.h"
#include "engine/dda/ValueIO.h"

namespace xDda {

template <class T>
bool Exchange(std::string_view name, T& field, const eValueInfo& info = eValueInfo::ZERO) {
    const int action = Param(name, Type<T>(), info);
    eContext* ctx = eContext::current;
    if (!ctx) return false;
    ctx->PrepareIO();
    if (action == ACTION_GET) {
        if (ctx->RequireStore()) {
            Store(*ctx->Writer(), field, ctx->info);
        } else {
            ctx->value.Set(field);
            if (ctx->Has(FLAG_EXPORT) && ctx->exportTarget) Export(field, *ctx->exportTarget, ctx->info);
        }
    } else if (action == ACTION_SET) {
        if (ctx->RequireLoad()) {
            Load(*ctx->Reader(), &field, ctx->info);
        } else {
            ctx->value.Get(field);
            if (ctx->Has(FLAG_PACK_BACK)) ctx->value.Set(field);
        }
    }
    return action == ACTION_SET;
}

}  // namespace xDda
