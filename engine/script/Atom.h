#pragma once
// The script atom: one node of compiled script text, the base of every console command and
// mission-script atom. Each occurrence of a name in a compiled script (or a console line) is its
// own atom object, made by the factory registered under that name (Base.h); it lives as long as
// the compiled script, so state an atom keeps lasts across runs.
//
// A command reads its fixed number of arguments when it is loaded and acts when it is executed:
//
//     class eAtom_zqMoveCamera : public xScript::eAtom {
//         void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 3); }
//         int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override {
//             xScript::SetErr(result);
//             float x, y, z;
//             if (!xScript::GetFloatArgument(x, args[0], "1") || !xScript::GetFloatArgument(y, args[1], "2") ||
//                 !xScript::GetFloatArgument(z, args[2], "3"))
//                 return 0;
//             ...
//             return 0;
//         }
//     };
//
// The machine evaluates the argument atoms, in order, before it calls Execute with their values.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/String.h"
#include "engine/dda/Value.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace xScript {

class eBase;

// The most arguments an atom takes.
constexpr int MAX_ARGUMENTS = 8;

class eAtom {
public:
    eAtom() = default;
    virtual ~eAtom();
    eAtom(const eAtom&) = delete;
    eAtom& operator=(const eAtom&) = delete;

    // Reads the atom's arguments from compiled text (LoadArgumentAtoms with the atom's fixed
    // count). The base reads none.
    virtual void LoadArguments(xIo::xSdl::eReader& reader);
    // Writes and reads the atom's running data, in a block "atom". The base has none: it writes
    // an empty block and skips one.
    virtual void SerializeAtom(xIo::xSdl::eWriter& writer);
    virtual void DeserializeAtom(xIo::xSdl::eReader& reader);
    // Whether the atom holds running data of its own now, which SerializeAtom writes (a started
    // days counter's count): a caller saving the atoms below a call's root one by one saves these
    // only. The base holds none.
    virtual bool KeepsAtomData() const;
    // The name the atom was registered under ("" for an atom made directly).
    virtual const string& Name() const { return m_name; }
    // Gives the atom a value; only literal atoms take one.
    virtual void SetValue(const xDda::eValue& value);
    // Acts. `result` is the atom's value (SetErr(result) first: "no value"), `args` the values
    // of the argument atoms in order, `data` the atom's per-stack data (DataCreate). Returns 0.
    virtual int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) = 0;
    // Whether the atom runs again and again while its script runs; the base does not.
    virtual bool IsCyclic() const;

    // Per-stack data: made when a stack reaches the atom, destroyed when it leaves it, stored and
    // loaded with the script's state. The base has none (null).
    virtual void* DataCreate();
    virtual void* DataGet(void* data);
    virtual void DataDestroy(void* data);
    virtual void DataLoad(xIo::xSdl::eReader& reader, void* data);
    virtual void DataStore(xIo::xSdl::eWriter& writer, void* data);

    // The argument atoms in order.
    const std::vector<std::unique_ptr<eAtom>>& Arguments() const { return m_arguments; }
    void AddArgument(std::unique_ptr<eAtom> argument);
    // Reads `count` arguments with xScript::LoadValue and appends them.
    void LoadArgumentAtoms(xIo::xSdl::eReader& reader, int count);

private:
    friend class eBase;
    string m_name;
    std::vector<std::unique_ptr<eAtom>> m_arguments;
};

}  // namespace xScript
