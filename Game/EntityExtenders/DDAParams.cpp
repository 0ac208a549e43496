/*
 * Moves values between extender members and the data-definition request in the current context.
 * Thin typed functions bind the templates Param, Give and Read: Param declares a parameter and
 * answers a request for its value through Give, while its true result tells the caller to run the
 * matching Read. Give and Read each choose between the request's stream and the context's packed
 * value, and only the packed way also exports text. DDAFunction and DDAFunctionPopContext enclose
 * the parameters of one function in a context of its own.
 */
#include "Game/EntityExtenders/DDAParams.h"

#include "engine/core/Format.h"
#include "engine/dda/Declare.h"
#include "engine/dda/Request.h"
#include "engine/dda/ValueIO.h"

namespace Utility {
namespace {

xDda::eContext* Current() { return xDda::eContext::current; }

void ExportText(xDda::eContext& ctx, float value) {
    if (ctx.Has(xDda::FLAG_EXPORT) && ctx.exportTarget) DDAExportFloat(value, *ctx.exportTarget);
}
void ExportText(xDda::eContext& ctx, bool value) {
    if (ctx.Has(xDda::FLAG_EXPORT) && ctx.exportTarget) DDAExportBool(value, *ctx.exportTarget);
}
// For float and bool the plain overloads above win over this template, so those two get the fixed
// text forms and other types go through xDda::Export.
template <class T>
void ExportText(xDda::eContext& ctx, const T& value) {
    if (ctx.Has(xDda::FLAG_EXPORT) && ctx.exportTarget) xDda::Export(value, *ctx.exportTarget, ctx.info);
}

template <class T>
void Read(T* target) {
    xDda::eContext* ctx = Current();
    if (!ctx || !target) return;
    if (ctx->RequireLoad()) {
        xDda::Load(*ctx->Reader(), target, ctx->info);
        return;
    }
    // A value that cannot be unpacked ends the call here, so nothing is packed back or exported
    // for it.
    if (!ctx->value.Get(*target)) return;
    if (ctx->Has(xDda::FLAG_PACK_BACK)) ctx->value.Set(*target);
    ExportText(*ctx, *target);
}

template <class T>
void Give(const T* value) {
    xDda::eContext* ctx = Current();
    if (!ctx || !value) return;
    if (ctx->RequireStore()) {
        xDda::Store(*ctx->Writer(), *value, ctx->info);
        return;
    }
    ctx->value.Set(*value);
    ExportText(*ctx, *value);
}

template <class T>
bool Param(std::string_view name, T* value, const xDda::eValueInfo& info) {
    const int action = xDda::Param(name, xDda::Type<T>(), info);
    xDda::eContext* ctx = Current();
    if (!ctx) return false;
    // Must come before Give and before the caller's Read, since both may use the context's reader
    // or writer.
    ctx->PrepareIO();
    if (action == xDda::ACTION_GET) Give(value);
    // The new value is only announced here; the target keeps its old content until the caller
    // reads it.
    return action == xDda::ACTION_SET;
}

}  // namespace

bool DDAParamFloat(std::string_view name, float* value) { return Param(name, value, xDda::eValueInfo::Default()); }
bool DDAParamFloat(std::string_view name, float* value, const xDda::eValueInfo& info) { return Param(name, value, info); }
bool DDAParamBool(std::string_view name, bool* value) {
    // A null pointer is declared with the info for false instead of being dereferenced.
    return Param(name, value, xDda::eValueInfo::ForBool(value && *value));
}
bool DDAParamInt(std::string_view name, int* value, const xDda::eValueInfo& info) { return Param(name, value, info); }
bool DDAParamString(std::string_view name, string* value, const xDda::eValueInfo& info) {
    return Param(name, value, info);
}
bool DDAParamTag(std::string_view name, eTag* value, const xDda::eValueInfo& info) { return Param(name, value, info); }

bool DDAParamVec2(std::string_view name, Vec2* value, const xDda::eValueInfo& info) { return Param(name, value, info); }
bool DDAParamVec3(std::string_view name, Vec3* value, const xDda::eValueInfo& info) { return Param(name, value, info); }

bool DDA_StringParam(std::string_view name, const string& value) {
    // Param wants a pointer to a mutable string, so it gets a local copy; the caller's `value` is
    // never changed by this call.
    string shown = value;
    return Param(name, &shown, xDda::eValueInfo::WithFlag(1, !value.empty()));
}

string DDA_GetStringValue() {
    string value;
    // Without a context, or when the value cannot be taken, the string stays empty.
    Read(&value);
    return value;
}

void DDAReadFloat(float* target) { Read(target); }
void DDAReadBool(bool* target) { Read(target); }
void DDAReadInt(int* target) { Read(target); }
void DDAReadString(string* target) { Read(target); }
void DDAReadVec2(Vec2* target) { Read(target); }
void DDAReadVec3(Vec3* target) { Read(target); }

void DDAReadTag(eTag* target) {
    xDda::eContext* ctx = Current();
    // Only a packed text takes this path; a load, or a value of another type, goes to the plain
    // Read below. Under FLAG_PACK_BACK the context then holds a tag where it held a string.
    if (ctx && target && !ctx->RequireLoad() && ctx->value.Type() == xDda::Type<string>()) {
        *target = eTag(ctx->value.UnpackStr());
        if (ctx->Has(xDda::FLAG_PACK_BACK)) ctx->value.Set(*target);
        ExportText(*ctx, *target);
        return;
    }
    Read(target);
}

float DDAGetFloat() {
    float value = 0.0f;
    DDAReadFloat(&value);
    return value;
}

void DDAStoreInt(const int* value) { Give(value); }
void DDAStoreBool(const bool* value) { Give(value); }
void DDAStoreFloat(const float* value) { Give(value); }
void DDAStoreString(const string* value) { Give(value); }
void DDAStoreTag(const eTag* value) { Give(value); }

void DDAExportBool(bool value, string& target) { target = value ? "1" : "0"; }

void DDAExportFloat(float value, string& target) { target = format("%.4f", static_cast<double>(value)).str(); }

bool DDACloseIfDone() {
    xDda::eContext* ctx = Current();
    // The answer is also false without a context, so a page that returns on false skips its
    // function section outside a request.
    if (!ctx || !ctx->Has(xDda::FLAG_FUNCTIONS) || ctx->Has(xDda::FLAG_STORED)) return false;
    ctx->Close();
    return true;
}

// The class declares m_context before m_answer, so the context is already constructed when
// FunctionEx receives it. Swapping the two members would break this.
DDAFunction::DDAFunction(std::string_view name, const xDda::eType* result)
    : m_context(nullptr, true), m_answer(xDda::FunctionEx(name, result, m_context)) {}

// Call it after DDAFunctionPopContext: before the pop the current context is still the function's
// own, and the answer would go there instead of to the call.
void DDAReturnString(const string& answer) {
    if (xDda::eContext* ctx = Current()) ctx->value.Set(answer);
}

void DDAReturnBool(bool answer) {
    if (xDda::eContext* ctx = Current()) ctx->value.Set(answer);
}

bool DDAFunctionPopContext() {
    xDda::eContext::Pop();
    // Read after the pop, so the kind tested is that of the context beneath the function's own.
    const xDda::eContext* ctx = Current();
    return ctx && ctx->Kind() == xDda::REQUEST_CALL;
}

}  // namespace Utility
