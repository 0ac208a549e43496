#pragma once
// The engine cursor, as a record: its show mode (0 visible, 1 the program's cursor, 2 hidden)
// and the named cursor it is locked to ("cursor_magic", HOLD for the busy cursor).
#include <string>

namespace xUi::xCursor {

inline constexpr const char* HOLD = "hold";

void Show(int mode);
int Mode();
// Locks the cursor to a named cursor until Unlock.
void Lock(const std::string& name);
void Unlock();
// The name it is locked to ("" when free).
const std::string& Locked();
// Mode 0, free (tests, Done).
void Reset();

}  // namespace xUi::xCursor
