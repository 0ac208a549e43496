/*
 * Drives a sequence of atoms by an index into the code, one step at a time. Step pairs Reach,
 * which makes the current atom's data, with Leave, which destroys it; a wait returns between the
 * two, so index and data carry over to the next step. SetCode, Stop, Load and the destructor go
 * through Leave as well, while the index still names the atom that owns the data.
 */
#include "engine/script/Stack.h"

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/script/Atom.h"
#include "engine/script/Base.h"
#include "engine/script/Evaluate.h"
#include "engine/script/Instance.h"

namespace xScript {

namespace {
class eRunningStack {
public:
    // Steps nest when an atom runs another stack; the saved pointer gives the outer stack back,
    // also when an exception unwinds.
    explicit eRunningStack(eStack* running) : m_previous(stack) { stack = running; }
    ~eRunningStack() { stack = m_previous; }
    eRunningStack(const eRunningStack&) = delete;
    eRunningStack& operator=(const eRunningStack&) = delete;

private:
    eStack* m_previous;
};
}  // namespace

std::unique_ptr<eStack> eStack::Create(eInstance* instance) { return std::make_unique<eStack>(instance); }

eStack::eStack(eInstance* instance) : m_instance(instance) {}

eStack::~eStack() { Leave(); }

void eStack::SetCode(eAtom* atom) { SetCode(atom ? std::vector<eAtom*>{atom} : std::vector<eAtom*>{}); }

void eStack::SetCode(std::vector<eAtom*> code) {
    // Leave finds the data's atom through the old code and index, so it must come before both are
    // replaced.
    Leave();
    m_code = std::move(code);
    m_at = 0;
}

const eBase& eStack::Base() const { return m_instance ? m_instance->Base() : StaticBase(); }

void eStack::Reach() {
    if (m_hasData || Ended()) return;
    m_data = m_code[m_at]->DataCreate();
    // A flag of its own, since a null from DataCreate still counts as data and is handed to
    // DataDestroy.
    m_hasData = true;
}

void eStack::Leave() {
    if (m_hasData && !Ended()) m_code[m_at]->DataDestroy(m_data);
    m_data = nullptr;
    m_hasData = false;
    m_waiting = false;
}

void eStack::Stop() {
    Leave();
    m_at = m_code.size();
}

void eStack::Suspend(int action) {
    if (action == 1 || action == 2) m_suspend = action;
}

bool eStack::Step() {
    eRunningStack running(this);
    while (!Ended()) {
        Reach();
        // Clears the previous request; left over, a 1 would hold an atom that never asked to wait.
        m_suspend = 0;
        try {
            ExecuteWithData(*m_code[m_at], m_result, m_data);
        } catch (...) {
            Stop();
            throw;
        }
        if (m_suspend == 1) {
            m_waiting = true;
            return true;
        }
        // With three atoms, a yield from index 2 moves the index to 3 and answers true; the next
        // Step skips the loop and answers false.
        Leave();
        ++m_at;
        // A yield holds the stack for this step even after its last atom: it ends on the next.
        if (m_suspend == 2) return true;
    }
    return false;
}

void eStack::Store(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    // Written first because LoadItems refuses {data} until it has read {at}.
    writer["at"] << static_cast<int>(m_at) << endl;
    if (m_waiting) writer.begb("waiting").endbl();
    if (m_hasData) {
        writer.begb("data");
        m_code[m_at]->DataStore(writer, m_data);
        writer.endbl();
    }
}

void eStack::Load(xIo::xSdl::eReader& reader) {
    eRunningStack running(this);  // the data made here is this stack's
    try {
        LoadItems(reader);
    } catch (...) {
        Stop();
        throw;
    }
}

void eStack::LoadItems(xIo::xSdl::eReader& reader) {
    Leave();
    m_at = m_code.size();
    std::size_t at = 0;
    bool atRead = false, waiting = false;
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN) reader.Fail("a saved stack holds named items only");
        const std::string name = reader.EnterBlock();
        if (name == "at") {
            const int index = reader.GetInt();
            if (index < 0 || static_cast<std::size_t>(index) >= m_code.size())
                reader.Fail("a saved stack past its commands: at " + std::to_string(index) + " of " +
                            std::to_string(m_code.size()));
            at = static_cast<std::size_t>(index);
            atRead = true;
        } else if (name == "waiting") {
            waiting = true;
        } else if (name == "data") {
            if (!atRead) reader.Fail("a saved stack's {data} comes after its {at}");
            if (m_hasData) reader.Fail("a saved stack holds one {data}");
            m_at = at;
            m_data = m_code[m_at]->DataCreate();
            // Set before DataLoad, so that if that throws, the Stop in Load destroys the half-read
            // data.
            m_hasData = true;
            m_code[m_at]->DataLoad(reader, m_data);
        } else {
            reader.Fail("unknown item \"" + name + "\" in a saved stack");
        }
        reader.endb();
    }
    if (!atRead) reader.Fail("a saved stack without {at}");
    m_at = at;
    m_waiting = waiting;
}

}  // namespace xScript
