#pragma once
// Stored data of a server tree (the ".set" files of data definitions, settings and mission items).
// A page is stored as its parameters in page order, each a named item {"<name>" value}, and each
// sub-level as a named block {"<sub-level>" ...}; keys are written lower-case and matched without
// regard to case. Loading goes item by item in stored order, so keys may come in any order,
// unknown keys are passed over and a missing key leaves its parameter as it was.
//
//     {                                    <- a ".set" file is one unnamed block
//         {cost 2.5}
//         {"production time" 30}
//         {"per day" {gold 10} {wood 2.0}}
//     }
//
// A vector of servers (eGenericVector, Vector.h) is stored whole: its items in order, each a block
// named by the item holding its type and its page.
//
// Single values are read and written by path: the sub-levels and the parameter's name joined with
// "/" ("video/screen/resolution" on the option registry, eOptions in Options.h). A path names the
// first parameter whose sub-levels and name match, without regard to case.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/String.h"
#include "engine/dda/Value.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace xDda {
class eServer;
}

namespace xDda::xService {

// Writes the page into the writer's current block.
void Store(eServer& server, xIo::xSdl::eWriter& writer);
// Reads the items of the reader's current block up to its end (the reader stays in the block).
// A malformed item throws xIo::xSdl::EFormat; the items before it are loaded.
void Load(eServer& server, xIo::xSdl::eReader& reader);
// Reads them the same way, refusing what Load refuses, but takes no value: the parameters read
// theirs into copies (a check request, flag 0x80000: xDda::Exchange and its kin), and a vector
// keeps its content. A page whose handler reads a value by hand takes it all the same.
void Check(eServer& server, xIo::xSdl::eReader& reader);

// A resource holding one unnamed block; the old file stays in place when writing fails.
// Errors are reported (xDebug::Error, naming the resource) and answered false. A load is all or
// nothing: the file is checked whole first (Check), and loaded only when nothing in it was
// refused, so a bad file (a player's options, say) changes no value and sets off nothing a new
// value would; values a page read by hand before the refusal are put back as they were.
bool Store(eServer& server, std::string_view resourceName);
bool Load(eServer& server, std::string_view resourceName);
// The same load of a file's text already read (`name` names it in the reports); `playersFile`:
// read by the rules of a player's file (ReadAsPlayersFile).
bool LoadText(eServer& server, const std::string& text, const std::string& name, bool playersFile);
// The same for a player's own file (a profile's options), which may be missing: another run on the
// same profile folder may delete and write it anew at any moment. The file is opened without a look
// first and read from what was opened, so one that goes before its opening is never taken for an
// error: when there is none to open, `found` is false and nothing is loaded or reported. One gone
// at the opening and there right after was written anew between the two and is opened once more;
// one that is there but cannot be opened twice is reported as Load does. It is read by the rules
// of a player's file (ReadAsPlayersFile). A file refused again with the same text (read at every
// switch of profile) is not reported again, unless it was taken between the two.
bool LoadIfPresent(eServer& server, std::string_view resourceName, bool& found);
// The largest player's file read: the game writes a few kilobytes; a larger one is refused unread,
// as a damaged one is ("<file>: <n> bytes, more than a player's file holds (16777216)").
constexpr std::size_t MAX_PLAYERS_FILE_BYTES = 16u << 20;
// The rules of a player's file for the reader over it: each key comes once in its level (the
// reader's key-once rule), but a name the page declares more than once there, whose items are a
// list, and a name the page does not take, which is passed over; and every float is a finite
// number. Either refused is an EFormat naming the file, line,
// column and block path.
void ReadAsPlayersFile(xIo::xSdl::eReader& reader);

// The value of the parameter at `path`; a path that names none is reported as
// GetItemNotFoundMsg("Property", path) and answered false.
bool Get(eServer& server, std::string_view path, eValue& value);
// The same, unpacked into `out` (false, reported through xCheckType, for a value of another type).
template <class T>
bool Get(eServer& server, std::string_view path, T& out) {
    eValue value;
    return Get(server, path, value) && value.Get(out);
}
// Gives the parameter at `path` a new value. On the option registry only the owning group's page
// runs (its parameters' Update), and the value is in force at once. A path that names none is
// reported like Get's; a value of another type (32-bit integers and enumerations take one
// another) is reported and refused. True when the parameter took it.
bool Update(eServer& server, std::string_view path, const eValue& value);

// The same on the engine's option registry (eOptions::Engine()).
bool Get(std::string_view path, eValue& value);
template <class T>
bool Get(std::string_view path, T& out) {
    eValue value;
    return Get(path, value) && value.Get(out);
}
bool Update(std::string_view path, const eValue& value);

// A parameter of some server's page named by its path (the scene view's "shutter/on").
class eProperty {
public:
    eProperty(eServer& server, std::string_view path) : m_server(&server), m_path(path) {}
    eServer& Server() const { return *m_server; }
    const string& Path() const { return m_path; }

private:
    eServer* m_server;
    string m_path;
};
// Gives the property a new value; false, without a report (the caller reports it, with
// GetItemNotFoundMsg), when no parameter there takes it.
bool Set(const eProperty& property, const eValue& value);

}  // namespace xDda::xService
