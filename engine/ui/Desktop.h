#pragma once
// The widget layer's life: Init makes the desktop (the root dialog, the size of the screen) with
// its "console" dialog (disabled until the console is opened), Update runs once per frame (a
// screen that took another size resizes the desktop: 12050, then 11021), Done destroys the
// desktop with every dialog on it.
#include "engine/ui/Dialog.h"

namespace xUi {

void Init();
void Done();
void Update();
bool Initialized();
// Update calls since Init.
int Updates();

// The desktop, or null outside Init ... Done.
eDialog* GetDesktop();
// The desktop's size (the screen's).
void DesktopSize(int& width, int& height);

// The name of the console dialog.
inline constexpr const char* CONSOLE_DIALOG = "console";

}  // namespace xUi
