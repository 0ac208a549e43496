#pragma once
// A data-definition server as the game writes them: parameters answered the way the game's shared
// parameter helpers answer them, a sub-level, a placeholder, a read-only row and a function
// section. It records what each request looked like so tests can check the engine's values.
#include <vector>

#include "engine/core/Colors.h"
#include "engine/core/Tag.h"
#include "engine/dda/Context.h"
#include "engine/dda/Declare.h"
#include "engine/dda/Server.h"
#include "engine/dda/ValueIO.h"

namespace DdaTest {

// Answers one parameter: action 1 gives the value (to the writer when storing, else packed, and
// as text when exporting); action 2 takes it (from the reader when loading, else unpacked and
// packed back under 0x20000). True when a new value was taken.
template <class T>
bool Exchange(const char* name, T& field, const xDda::eValueInfo& info = xDda::eValueInfo::ZERO) {
    const int action = xDda::Param(name, xDda::Type<T>(), info);
    xDda::eContext* ctx = xDda::eContext::current;
    ctx->PrepareIO();
    if (action == xDda::ACTION_GET) {
        if (ctx->RequireStore()) {
            xDda::Store(*ctx->Writer(), field, ctx->info);
        } else {
            ctx->value.Set(field);
            if (ctx->Has(xDda::FLAG_EXPORT) && ctx->exportTarget) xDda::Export(field, *ctx->exportTarget, ctx->info);
        }
    } else if (action == xDda::ACTION_SET) {
        if (ctx->RequireLoad()) {
            xDda::Load(*ctx->Reader(), &field, ctx->info);
        } else {
            ctx->value.Get(field);
            if (ctx->Has(xDda::FLAG_PACK_BACK)) ctx->value.Set(field);
        }
    }
    return action == xDda::ACTION_SET;
}

inline const xDda::eEnumType& KindType() {
    static const xDda::eEnumType type("WorkshopKind", {"Weapon", "Armor", "Potion"});
    return type;
}

struct eSeen {
    int kind;
    unsigned flags;
    int action;  // of the parameter "Cost"
};

class Workshop : public xDda::eServer {
public:
    float cost = 12.5f;
    string name = "Smithy \"North\"";
    bool enabled = true;
    int kind = 1;  // Armor
    eTag tag = eTag("Smith");
    eRGBAColor color = 0xFF102030u;
    int id = 7;  // shown read-only
    int gold = 10;
    float wood = 2.25f;
    int guard[2] = {3, 4};  // two parameters of the same name

    // What each request looked like, and what the functions did.
    std::vector<eSeen> seen;
    int resets = 0;
    int calledKind = -1;  // the kind of the current context after Pop, in a called function

    string DDA_Name() const override { return "Workshop"; }

    void DDA_Handle() override {
        xDda::eServer::DDA_Handle();
        xDda::eContext* root = xDda::eContext::current;
        Exchange("Cost", cost);
        seen.push_back({root->Kind(), root->Flags(), root->action});
        Exchange("Name", name);
        xDda::eValueInfo kindInfo;
        kindInfo.names = &KindType();
        Exchange("Kind", kind, kindInfo);
        Exchange("Enabled", enabled, xDda::eValueInfo::ForBool(enabled));
        Exchange("Tag", tag);
        Exchange("Color", color);
        Exchange("Id", id, xDda::eValueInfo::WithFlag(0, true));
        xDda::ParamDummy(true);
        if (xDda::SublevelBegin("Per day")) {
            Exchange("Gold", gold);
            Exchange("Wood", wood);
            xDda::SublevelEnd();
        }
        Exchange("guard", guard[0]);
        Exchange("guard", guard[1]);
        // The function section follows only for editor pages and calls (0x800 without 0x10000).
        if (!(root->Has(xDda::FLAG_FUNCTIONS) && !root->Has(xDda::FLAG_STORED))) return;
        root->Close();
        Functions();
    }

private:
    void Functions() {
        {
            xDda::eContext ctx(nullptr, true);
            if (xDda::FunctionEx("Reset", xDda::Type<void>(), ctx)) {
                xDda::eContext::Pop();
                if (xDda::eContext::current->Kind() == xDda::REQUEST_CALL) {
                    ++resets;
                    cost = 0.0f;
                }
            }
        }
        {
            xDda::eContext ctx(nullptr, true);
            if (xDda::FunctionEx("Scale", xDda::Type<float>(), ctx)) {
                float factor = 1.0f;
                int offset = 0;
                Exchange("factor", factor);
                Exchange("offset", offset);
                xDda::eContext::Pop();
                calledKind = xDda::eContext::current->Kind();
                if (calledKind == xDda::REQUEST_CALL) {
                    const float result = cost * factor + static_cast<float>(offset);
                    xDda::eContext::current->value.Set(result);
                }
            }
        }
        {
            // A second function of the same name is never answered: one answer per request.
            xDda::eContext ctx(nullptr, true);
            if (xDda::FunctionEx("Scale", xDda::Type<float>(), ctx) == xDda::FUNCTION_CALLED) ++resets;
        }
    }
};

}  // namespace DdaTest
