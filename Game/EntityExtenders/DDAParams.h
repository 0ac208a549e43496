#pragma once
// The data-definition pages of the game's extenders: one handler (DDA_Handle) answers the editor's
// property page, the store and load of definitions and saved pages, text export and script calls,
// reading the current context (xDda::eContext::current). These helpers answer a parameter the
// same way on every page:
//
//     void Mana::DDA_Handle() {
//         xDda::eServer::DDA_Handle();
//         if (Utility::DDAParamFloat("Mana", &m_mana)) Utility::DDAReadFloat(&m_mana);
//         if (!Utility::DDACloseIfDone()) return;          // the function section follows
//         if (Utility::DDAFunction f("Refill", xDda::Type<int>()); f) {
//             float amount = 0;
//             if (Utility::DDAParamFloat("amount", &amount)) Utility::DDAReadFloat(&amount);
//             if (Utility::DDAFunctionPopContext()) Refill(amount);   // only when it is called
//         }
//     }
//
// DDAParamX declares the parameter and, when the engine wants the value (action 1), gives it
// (DDAStoreX); it answers true when the engine gives a new value (action 2), which DDAReadX then
// takes. Outside a request nothing is declared and nothing is read.
#include <string_view>

#include "engine/core/String.h"
#include "engine/core/Tag.h"
#include "engine/dda/Context.h"
#include "engine/dda/Type.h"
#include "engine/dda/ValueInfo.h"
#include "engine/geometry/Vec2.h"
#include "engine/geometry/Vec3.h"

namespace Utility {

// --- parameters ------------------------------------------------------------------------------------
// Declared with the default value info unless one is given (bools with xDda::eValueInfo::ForBool
// of the current value).
bool DDAParamFloat(std::string_view name, float* value);
bool DDAParamFloat(std::string_view name, float* value, const xDda::eValueInfo& info);
bool DDAParamBool(std::string_view name, bool* value);
bool DDAParamInt(std::string_view name, int* value, const xDda::eValueInfo& info = xDda::eValueInfo::ZERO);
bool DDAParamString(std::string_view name, string* value, const xDda::eValueInfo& info = xDda::eValueInfo::ZERO);
bool DDAParamTag(std::string_view name, eTag* value, const xDda::eValueInfo& info = xDda::eValueInfo::ZERO);
// A 2-D point (a centre, a position on the ground).
bool DDAParamVec2(std::string_view name, Vec2* value, const xDda::eValueInfo& info = xDda::eValueInfo::ZERO);
// A 3-D vector (a force, a position in the air).
bool DDAParamVec3(std::string_view name, Vec3* value, const xDda::eValueInfo& info = xDda::eValueInfo::ZERO);
// A string parameter showing a copy of `value` (value flag 1 tells whether it is not empty); true
// when the editor gives a new value, which DDA_GetStringValue then reads (the attachment pages).
bool DDA_StringParam(std::string_view name, const string& value);
string DDA_GetStringValue();

// --- taking a new value (action 2) -----------------------------------------------------------------
// Loads read the stored item with the context's value info; other requests unpack the context's
// value, pack it back under 0x20000 and write its text form under 0x40000. A value of another type
// leaves the target as it was.
void DDAReadFloat(float* target);
void DDAReadBool(bool* target);
void DDAReadInt(int* target);
void DDAReadString(string* target);
void DDAReadVec2(Vec2* target);
void DDAReadVec3(Vec3* target);
// A tag parameter also takes a text (scripts pass class names as strings).
void DDAReadTag(eTag* target);
// DDAReadFloat into a local.
float DDAGetFloat();

// --- giving the value (action 1) ---------------------------------------------------------------------
// Stores write the item with the context's value info; other requests pack the value into the
// context and write its text form under 0x40000.
void DDAStoreInt(const int* value);
void DDAStoreBool(const bool* value);
void DDAStoreFloat(const float* value);
void DDAStoreString(const string* value);
void DDAStoreTag(const eTag* value);

// --- text forms --------------------------------------------------------------------------------------
// "1" or "0".
void DDAExportBool(bool value, string& target);
// Four decimals: "2.5000".
void DDAExportFloat(float value, string& target);

// --- functions ---------------------------------------------------------------------------------------
// Closes the current context when the request lets the function section follow (0x800 without
// 0x10000); true when it closed.
bool DDACloseIfDone();

// One data-definition function: opens the function's own context (made current) and declares the
// function; it is active (true) when the engine lists it or calls it. Declare its parameters, then
// call DDAFunctionPopContext. The context goes with the object, at the end of the if-statement
// that holds it.
class DDAFunction {
public:
    DDAFunction(std::string_view name, const xDda::eType* result);
    DDAFunction(const DDAFunction&) = delete;
    DDAFunction& operator=(const DDAFunction&) = delete;

    explicit operator bool() const { return m_answer == 1 || m_answer == 2; }
    // 0 not offered, 1 declared (listed), 2 called.
    int Answer() const { return m_answer; }

private:
    xDda::eContext m_context;
    int m_answer;
};

// The answer of a called function that answers with a text: packed into the call's context.
void DDAReturnString(const string& answer);
// The answer of a called function that answers yes or no.
void DDAReturnBool(bool answer);

// Pops the function's context; true when the function is being called (the current context is
// then the call's, of kind 67852: read the parameters, act, pack the result into its value).
bool DDAFunctionPopContext();

}  // namespace Utility
