#pragma once
// What a dialog asks about the key events that reach it: 2 for a key it took, 0 otherwise.
namespace GUI {

struct InputEvent;

class IHotKeyProcessor {
public:
    virtual ~IHotKeyProcessor() = default;
    virtual int ProcessHotKey(const InputEvent& event) = 0;
};

}  // namespace GUI
