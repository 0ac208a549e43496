#pragma once
// A registered render operation: its name, the function that creates its object (a layer) and
// the set-up that fills in its options. Registration functions append the static records to
// the registry; a render context that is given the name creates the object from the record.
//
//     static xRender::eOperationDescription gui_video("gui_video", &CreateGuiVideoLayer, &SetupGuiVideo);
//     xRender::RegisterOperation(gui_video);
//
// Options are bit positions (OPF_...); a position of -1 means the engine has no such option and
// setting it changes nothing.
#include <cstdint>
#include <string>

#include "engine/core/IntrusiveRegistrator.h"

namespace xRender {

class eOperation;

inline constexpr int OPF_CANT_DISABLE = 0;  // cannot be switched off
inline constexpr int OPF_HAZE_OFF = 1;      // drawn without haze
inline constexpr int OPF_2D = 2;            // a 2-D operation

class eOperationDescription {
public:
    using eKey = std::string;
    using eCreate = eOperation* (*)();
    using eSetup = void (*)(eOperationDescription&);

    eOperationDescription(const char* name, eCreate create, eSetup setup = nullptr)
        : m_name(name), m_create(create), m_setup(setup) {}
    eOperationDescription(const eOperationDescription&) = delete;
    eOperationDescription& operator=(const eOperationDescription&) = delete;

    const std::string& Key() const { return m_name; }
    const std::string& Name() const { return m_name; }
    eCreate Creator() const { return m_create; }
    // A new object, or null without a creation function.
    eOperation* Create() const { return m_create ? m_create() : nullptr; }
    // Runs the set-up (again from no options).
    void Setup();

    void SetOption(int bit, bool on = true);
    bool HasOption(int bit) const;
    uint32_t Options() const { return m_options; }

    eOperationDescription* Next() const { return m_next; }

private:
    friend class eIntrusiveChain<eOperationDescription>;
    std::string m_name;
    eCreate m_create;
    eSetup m_setup;
    uint32_t m_options = 0;
    eOperationDescription* m_next = nullptr;
};

using eOperationRegistry = eIntrusiveRegistrator<eOperationDescription, eOperation>::eDef;

// Appends the record (once) and runs its set-up.
void RegisterOperation(eOperationDescription& description);
// Takes the record out again (the game unlinks its records at exit).
void UnregisterOperation(eOperationDescription& description);
// The record of that name, or null.
eOperationDescription* FindOperation(const std::string& name);

}  // namespace xRender
