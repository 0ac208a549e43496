#pragma once
// The value names of trees built by hand, each kept once for the whole process. Code that builds
// a tree (a save, a converter) uses a small fixed set of names, over and over: a value that
// refers to the kept name needs no allocation of its own, where a copy per value would cost one
// each time.
//
// Only short names are kept, and only so many: the table never grows past a fixed size, however
// many distinct names pass by (a copy of a loaded document brings its file's names), and a name
// it does not keep is simply owned by its value. Kept names live until the process ends. Looking
// up a name already kept takes no lock, so any thread may build trees.
#include <string>
#include <string_view>

namespace TXML {

struct CommonNames {
    // The kept text equal to `name`, kept now if need be; null when the name is too long or the
    // table is full.
    static const std::string* Find(std::string_view name);
    // The kept text equal to `name`, else a copy of it that the caller owns (`owned` says which).
    static const std::string* KeepOrCopy(std::string_view name, bool& owned);
};

}  // namespace TXML
