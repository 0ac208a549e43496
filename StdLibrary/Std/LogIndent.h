#pragma once
// The indentation of nested start-up lines: 4 spaces per level.

namespace StdLib {

void PushLogIndent();
// Never goes below level 0.
void PopLogIndent();
// The current indentation ("" at level 0).
const char* LogIndent();

}  // namespace StdLib
