#pragma once
// The one message box of the system. There is no desktop here: a box is a request that an
// installed handler answers (tests), or that is printed to stderr and answered with its default.
#include <functional>
#include <string>

namespace xPlatform {

// Results as the boxes number them.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// OK/Cancel, exclamation icon, system-modal, top-most: the style of the assertion and fatal boxes.
constexpr unsigned MB_ASSERT_STYLE = 0x41031;
// A single OK button and no icon.
constexpr unsigned MB_OK_STYLE = 0x0;

enum class eBoxKind { Assertion, Fatal, Information };

struct eMessageBoxRequest {
    eBoxKind kind;
    std::string caption;
    std::string text;
    unsigned style;
};

using MessageBoxHandler = std::function<int(const eMessageBoxRequest&)>;

// Installs the handler that answers every box; an empty handler restores the default
// (print caption and text to stderr, answer OK).
void SetMessageBoxHandler(MessageBoxHandler handler);

// Shows a box and returns the button chosen (IDOK or IDCANCEL).
int ShowMessageBox(eBoxKind kind, const std::string& caption, const std::string& text, unsigned style);

// The mouse cursor's display count, as the boxes raise it before they show.
int ShowCursor(bool show);

}  // namespace xPlatform
