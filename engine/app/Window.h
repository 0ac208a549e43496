#pragma once
// The engine's window records, by name ("splash", "std" the main window): a handle, the text,
// two flags the engine keeps (minimised, active) and a settable style. Nothing is shown. The main
// window is the one whose handle the screen holds (Create("std") gives it to the screen).
// Event 18 (eActiveEventData) is sent whenever the main window's active flag changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventData.h"

namespace xApp {

constexpr int EV_MAIN_WINDOW_ACTIVE = 18;   // data: eActiveEventData
constexpr int EV_CLOSE_REQUESTED = 20;      // data: eCloseEventData
constexpr int EV_MAIN_WINDOW_DESTROYED = 24;

class eActiveEventData : public eEventData {
public:
    explicit eActiveEventData(uint8_t a) : active(a) {}
    const char* ClassName() const override { return "class xApp::eActiveEventData"; }
    uint8_t active;
};

// A handler that takes care of the close request sets handled.
class eCloseEventData : public eEventData {
public:
    const char* ClassName() const override { return "class xApp::eCloseEventData"; }
    bool handled = false;
};

namespace xMsw {

struct eWindow {
    int handle = 0;
    std::string name;
    std::string text;
    bool minimised = false;
    bool active = false;
    uint32_t style = 0;
};

// A new window record; "std" becomes the main window. Answers its handle (from 1 on).
int Create(const std::string& name);
// The record of a handle, or null.
eWindow* Find(int handle);
// The first record of a name, or null.
eWindow* FindByName(const std::string& name);
// Every record in the order made (callers may reserve room).
std::vector<std::unique_ptr<eWindow>>& All();
// Makes one window the active one (the others inactive).
void Activate(int handle);
// Sets one window's active flag (focus lost or gained).
void SetActive(int handle, bool active);
void SetMinimised(int handle, bool minimised);
void SetText(int handle, const std::string& text);
// Removes the record; the main window's handle leaves the screen.
void Destroy(int handle);
// Forgets every record (shut-down, tests).
void Reset();

}  // namespace xMsw
}  // namespace xApp
