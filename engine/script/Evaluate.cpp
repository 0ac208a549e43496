#include "engine/script/Evaluate.h"

#include <vector>

#include "engine/dda/Type.h"

namespace xScript {
namespace {
const eAtom* g_current = nullptr;

class eRunning {
public:
    eRunning(eAtom& atom) : m_atom(atom), m_previous(g_current), m_data(atom.DataCreate()) { g_current = &atom; }
    ~eRunning() {
        g_current = m_previous;
        m_atom.DataDestroy(m_data);
    }
    eRunning(const eRunning&) = delete;
    eRunning& operator=(const eRunning&) = delete;
    void* Data() const { return m_data; }

private:
    eAtom& m_atom;
    const eAtom* m_previous;
    void* m_data;
};
}  // namespace

int Evaluate(eAtom& atom, xDda::eValue& result) {
    std::vector<xDda::eValue> values(atom.Arguments().size());
    for (std::size_t i = 0; i < values.size(); ++i) Evaluate(*atom.Arguments()[i], values[i]);
    // A result the atom leaves alone is void.
    result.Pack(nullptr, xDda::Type<void>(), 0);
    eRunning running(atom);
    return atom.Execute(result, values, running.Data());
}

const eAtom* CurrentAtom() { return g_current; }

}  // namespace xScript
