/*
 * Runs an atom together with the tree of its arguments, by recursion. Evaluate makes the atom's
 * data before the arguments are evaluated, and two scope objects undo their work on every way out,
 * exceptions included: eData destroys the data and eCurrent restores the current atom.
 */
#include "engine/script/Evaluate.h"

#include <vector>

#include "engine/dda/Type.h"

namespace xScript {
namespace {
const eAtom* g_current = nullptr;

class eCurrent {
public:
    // Remembering the previous atom lets calls nest: when an Execute evaluates another atom, the
    // outer one is current again afterwards.
    explicit eCurrent(const eAtom& atom) : m_previous(g_current) { g_current = &atom; }
    ~eCurrent() { g_current = m_previous; }
    eCurrent(const eCurrent&) = delete;
    eCurrent& operator=(const eCurrent&) = delete;

private:
    const eAtom* m_previous;
};

class eData {
public:
    explicit eData(eAtom& atom) : m_atom(atom), m_data(atom.DataCreate()) {}
    ~eData() { m_atom.DataDestroy(m_data); }
    eData(const eData&) = delete;
    eData& operator=(const eData&) = delete;
    void* Get() const { return m_data; }

private:
    eAtom& m_atom;
    void* m_data;
};
}  // namespace

int ExecuteWithData(eAtom& atom, xDda::eValue& result, void* data) {
    std::vector<xDda::eValue> values(atom.Arguments().size());
    for (std::size_t i = 0; i < values.size(); ++i) Evaluate(*atom.Arguments()[i], values[i]);
    // A result the atom leaves alone is void.
    result.Pack(nullptr, xDda::Type<void>(), 0);
    // Set only after the arguments are done, since each of them is current during its own Execute.
    eCurrent current(atom);
    return atom.Execute(result, values, data);
}

int Evaluate(eAtom& atom, xDda::eValue& result) {
    eData data(atom);
    return ExecuteWithData(atom, result, data.Get());
}

const eAtom* CurrentAtom() { return g_current; }

}  // namespace xScript
