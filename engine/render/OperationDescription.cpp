/*
 * Keeps the option bits of operation records and passes registration, removal and lookup on to the
 * shared registry.
 */
#include "engine/render/OperationDescription.h"

#include "engine/render/Operation.h"

namespace xRender {

void eOperationDescription::Setup() {
    // Starting from zero keeps bits of an earlier run from surviving a repeated registration.
    m_options = 0;
    if (m_setup) m_setup(*this);
}

void eOperationDescription::SetOption(int bit, bool on) {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such
    // positions, -1 among them, are ignored.
    if (bit < 0 || bit > 31) return;
    if (on) {
        m_options |= 1u << bit;
    } else {
        m_options &= ~(1u << bit);
    }
}

bool eOperationDescription::HasOption(int bit) const {
    return bit >= 0 && bit <= 31 && (m_options & (1u << bit)) != 0;
}

void RegisterOperation(eOperationDescription& description) {
    eOperationRegistry::Get().Append(description);
    description.Setup();
}

void UnregisterOperation(eOperationDescription& description) { eOperationRegistry::Get().Remove(description); }

eOperationDescription* FindOperation(const std::string& name) { return eOperationRegistry::Get().Find(name); }

void eLayer2d::SetupDesc(eOperationDescription& description) { description.SetOption(OPF_2D); }

}  // namespace xRender
