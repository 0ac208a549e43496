/*
 * Keeps a process-wide list of living folders and finds the one for a canonical name by its
 * prefix. A folder joins the list when constructed and leaves it when destroyed. Reading streams
 * are made from the stored bytes, while a writing stream gathers its own and hands them to Put()
 * from its destructor.
 */
#include "engine/io/MemoryFolder.h"

#include <algorithm>
#include <vector>

#include "engine/io/GetStream.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Repository.h"

namespace xIo {

namespace {

std::vector<eMemoryFolder*>& Living() {
    static std::vector<eMemoryFolder*> folders;
    return folders;
}

// Written bytes take their place when the stream goes, as a file's replace the old file then. The
// folder is looked up again: one gone meanwhile takes nothing.
class eMemoryWriteStream : public eMemoryStream {
public:
    explicit eMemoryWriteStream(std::string canonical) : m_canonical(std::move(canonical)) {}
    ~eMemoryWriteStream() override {
        if (eMemoryFolder* folder = eMemoryFolder::Covering(m_canonical))
            folder->Put(std::string_view(m_canonical).substr(folder->Name().size()), Take());
    }

private:
    std::string m_canonical;
};

}  // namespace

eMemoryFolder::eMemoryFolder() {
    static unsigned next = 0;
    // The closing slash keeps the prefixes apart: "/memory~1/" doesn't match a name inside
    // "/memory~12/".
    m_name = "/memory~" + std::to_string(++next) + "/";
    Living().push_back(this);
}

eMemoryFolder::~eMemoryFolder() { std::erase(Living(), this); }

void eMemoryFolder::Put(std::string_view file, std::string bytes) {
    const std::string canonical = xRepository::Name(m_name + std::string(file));
    // A name that no longer lies in this folder once made canonical is dropped silently, so each
    // key in m_files begins with m_name.
    if (!canonical.starts_with(m_name)) return;
    m_files[canonical] = std::move(bytes);
}

eMemoryFolder* eMemoryFolder::Covering(const std::string& canonical) {
    for (eMemoryFolder* folder : Living())
        if (canonical.starts_with(folder->m_name)) return folder;
    return nullptr;
}

const std::string* eMemoryFolder::Find(const std::string& canonical) const {
    const auto found = m_files.find(canonical);
    return found == m_files.end() ? nullptr : &found->second;
}

std::unique_ptr<eStream> eMemoryFolder::Open(const std::string& canonical, int mode) {
    std::unique_ptr<eStream> stream;
    if (mode == 0 || mode == STREAM_READ) {
        if (const std::string* bytes = Find(canonical)) stream = std::make_unique<eBufferStream>(*bytes);
    } else if (mode == STREAM_WRITE) {
        // The stored file stays unchanged while this stream lives, so opening the name for reading
        // meanwhile gives the old bytes, or null.
        stream = std::make_unique<eMemoryWriteStream>(canonical);
    }
    if (stream) stream->SetName(canonical);
    return stream;
}

}  // namespace xIo
