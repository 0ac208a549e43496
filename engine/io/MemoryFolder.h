#pragma once
// A folder of files held in memory under a resource name of its own while the object lives: a
// stream opened on a name below it (GetStream) reads or writes those bytes, and
// xRepository::Exist finds them. Nothing of it reaches the disk. A running level kept aside for a
// load that may be refused is written here as a saved game is written into its folder, scene files
// and the files the scene's listeners write beside them alike, and is read back from here as a
// saved game is.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/Stream.h"

namespace xIo {

class eMemoryFolder {
public:
    eMemoryFolder();
    ~eMemoryFolder();
    eMemoryFolder(const eMemoryFolder&) = delete;
    eMemoryFolder& operator=(const eMemoryFolder&) = delete;

    // The folder's canonical resource name, ending in "/" (unique in the process).
    const std::string& Name() const { return m_name; }
    // Puts a file (a name inside the folder, "map.sav") with its bytes, replacing one of that name.
    void Put(std::string_view file, std::string bytes);

    // The living folder a canonical name lies in, or null.
    static eMemoryFolder* Covering(const std::string& canonical);
    // The bytes of the file of that canonical name, or null.
    const std::string* Find(const std::string& canonical) const;
    // A stream on the file of that canonical name: mode 1 reads it (null when absent), mode 6
    // writes it anew, its bytes in place once the stream is destroyed.
    std::unique_ptr<eStream> Open(const std::string& canonical, int mode);

private:
    std::string m_name;
    std::map<std::string, std::string> m_files;  // canonical name -> bytes
};

}  // namespace xIo
