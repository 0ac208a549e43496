#pragma once
// What a type mismatch while unpacking a value does. With no bracket open, or inside a bracket of
// action 0, it is reported through xDebug::Error; inside a bracket of action 1 it is only
// remembered, and the caller asks IsError and reports in its own words (the script getters):
//
//     xDda::xCheckType::ErrorActionPush(1);
//     const char* text = value.UnpackStr();
//     const bool failed = xDda::xCheckType::IsError();
//     xDda::xCheckType::ErrorActionPop();
#include "engine/dda/Type.h"

namespace xDda::xCheckType {

enum : int { REPORT = 0, REMEMBER = 1 };

void ErrorActionPush(int action);
// Closes the innermost bracket (nothing happens with none open).
void ErrorActionPop();
// True when a mismatch happened since the innermost bracket was opened.
bool IsError();
// A value of type `have` was asked for as `want`.
void Mismatch(const eType* have, const eType* want);

}  // namespace xDda::xCheckType
