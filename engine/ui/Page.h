#pragma once
// Pages: full-desktop dialogs registered as dialog classes by name (RegisterDialog with
// "main_page", "pg_editor_main"). Show creates the page on the desktop the first time, shows it
// and hides the other pages; Close destroys it.
#include <string>

#include "engine/ui/Dialog.h"

namespace xUi {

class ePage : public eDialog {
public:
    using eDialog::eDialog;
};

namespace xPage {

// The page shown (created from its registered class when not open; modal as asked), or null
// with a warning when no page class has that name or the desktop does not exist.
eDialog* Show(const std::string& name, bool modal);
// Destroys the open page of that name; false when none is open.
bool Close(const std::string& name);
// The open page of that name; with create, made (hidden) from its class when not open.
eDialog* Get(const std::string& name, bool create);
// The page shown last and still open, or null.
eDialog* Current();

}  // namespace xPage
}  // namespace xUi
