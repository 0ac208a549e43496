#pragma once
// The one object of a process-wide table, made on first use and destroyed at exit, with a reset
// for tests that starts the next use from a new object:
//   class FontsManager : public ProcessInstance<FontsManager> { ... };
//   FontsManager::Instance().GetFont("TEST8");
#include <memory>

namespace GUI {

template <class T>
class ProcessInstance {
public:
    static T& Instance() {
        std::unique_ptr<T>& slot = Slot();
        if (!slot) slot = std::make_unique<T>();
        return *slot;
    }
    // Deletes the object (tests); what it held goes with it.
    static void ResetForTests() { Slot().reset(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace GUI
