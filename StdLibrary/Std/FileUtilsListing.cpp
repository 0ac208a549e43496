// Directory listings.
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "StdLibrary/Std/FileMaskFilter.h"
#include "StdLibrary/Std/FileSelector.h"
#include "StdLibrary/Std/FileUtils.h"
#include "StdLibrary/Std/Wildcard.h"

namespace FileUtils {
namespace {

enum class EntryKind { File, Folder, Other };

bool IsDotEntry(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

// The type readdir supplies decides without a system call; the rest go through stat, which follows
// links, so a link to a folder counts as a Folder and a dangling link as Other.
EntryKind KindOf(const std::string& hostFolder, const dirent& entry) {
    if (entry.d_type == DT_REG) return EntryKind::File;
    if (entry.d_type == DT_DIR) return EntryKind::Folder;
    // Links and file systems that do not fill in the type: ask for the target itself.
    struct stat info;
    // An empty folder must become ".", otherwise the path would be "/name" and stat would look in
    // the root.
    const std::string full = (hostFolder.empty() ? std::string(".") : hostFolder) + "/" + entry.d_name;
    if (stat(full.c_str(), &info) != 0) return EntryKind::Other;
    if (S_ISDIR(info.st_mode)) return EntryKind::Folder;
    return S_ISREG(info.st_mode) ? EntryKind::File : EntryKind::Other;
}

// Opens a folder for listing and closes it whatever way the listing ends.
class FolderSearch {
public:
    explicit FolderSearch(const std::string& hostFolder)
        : m_folder(hostFolder), m_dir(opendir(hostFolder.empty() ? "." : hostFolder.c_str())) {}
    ~FolderSearch() {
        if (m_dir) closedir(m_dir);
    }
    FolderSearch(const FolderSearch&) = delete;
    FolderSearch& operator=(const FolderSearch&) = delete;

    bool Started() const { return m_dir != nullptr; }
    // The next entry other than "." and ".."; null at the end or on an error (see Failed).
    const dirent* Next() {
        while (true) {
            // readdir returns null both at the end and on an error and leaves errno alone at the
            // end, so a stale value would be taken for a failure unless it is cleared before each
            // call.
            errno = 0;
            const dirent* entry = readdir(m_dir);
            if (!entry) {
                m_failed = errno != 0;
                return nullptr;
            }
            if (!IsDotEntry(entry->d_name)) return entry;
        }
    }
    bool Failed() const { return m_failed; }
    EntryKind Kind(const dirent& entry) const { return KindOf(m_folder, entry); }

private:
    std::string m_folder;
    DIR* m_dir;
    bool m_failed = false;
};

// The folder as a prefix for names: separator appended, "\" taken as the working folder.
std::string FolderPrefix(const std::string& folder) {
    // "Data" gives "Data/", "Data/" stays as it is, and "\" gives an empty prefix, so names under
    // it come out bare.
    if (folder.empty() || folder == "\\") return std::string();
    const char last = folder.back();
    return (last == '/' || last == '\\') ? folder : folder + "/";
}

// The folder as the masked listings take it: normalised with a trailing separator; empty stays
// the working folder.
std::string MaskFolder(const std::string& folder) {
    return folder.empty() ? std::string() : NormalizePath(folder, true);
}

// Trailing slashes go because KindOf and ListByMask put their own "/" before each name; a lone "/"
// is kept, since stripping it would turn the root into the working folder.
std::string HostFolder(const std::string& prefix) {
    std::string host = ToHostPath(prefix);
    while (host.size() > 1 && host.back() == '/') host.pop_back();
    return host;
}

// Appends matches to `result` as paths relative to the starting folder: `relative` is empty at the
// top and "a/" one level down, giving "a/b.txt". The mask is tested against the entry's own name,
// not that path. A folder that cannot be opened adds nothing and is not reported.
void ListByMask(const std::string& hostFolder, const std::string& relative, const std::string& mask,
                bool recursive, EntryKind wanted, std::vector<std::string>& result) {
    FolderSearch search(hostFolder);
    if (!search.Started()) return;
    while (const dirent* entry = search.Next()) {
        const EntryKind kind = search.Kind(*entry);
        if (kind == wanted && StdLib::WildcardMatch(entry->d_name, mask.c_str()))
            result.push_back(relative + entry->d_name);
        // Descent does not depend on the mask, so a folder whose name fails it is still searched.
        // When folders are wanted, a matching folder is listed before its contents.
        if (recursive && kind == EntryKind::Folder)
            ListByMask(hostFolder + "/" + entry->d_name, relative + entry->d_name + "/", mask, recursive,
                       wanted, result);
    }
}

}  // namespace

// Depth 0 visits this folder alone, depth 1 also its direct subfolders. The applier receives names
// that start with the folder as given, not its host form.
bool ListFiles(const std::string& folder, FileApplierInterface<std::string>& applier, int depth) {
    const std::string prefix = FolderPrefix(folder);
    FolderSearch search(HostFolder(prefix));
    if (!search.Started()) return false;
    bool complete = true;
    while (const dirent* entry = search.Next()) {
        const EntryKind kind = search.Kind(*entry);
        if (kind == EntryKind::File) {
            applier.Apply(prefix + entry->d_name);
        } else if (kind == EntryKind::Folder && depth > 0) {
            // A subfolder that fails is remembered, but the walk goes on, so the applier still
            // gets the remaining files.
            if (!ListFiles(prefix + entry->d_name, applier, depth - 1)) complete = false;
        }
    }
    // False therefore means an incomplete listing, not an empty one: files may already have been
    // applied.
    return complete && !search.Failed();
}

void ListFilesByMask(const std::string& folder, const std::string& mask, bool recursive,
                     std::vector<std::string>& result) {
    ListByMask(HostFolder(MaskFolder(folder)), std::string(), mask, recursive, EntryKind::File, result);
}

void ListFoldersByMask(const std::string& folder, const std::string& mask, bool recursive,
                       std::vector<std::string>& result) {
    ListByMask(HostFolder(MaskFolder(folder)), std::string(), mask, recursive, EntryKind::Folder,
               result);
}

void ListFilesWithExtension(const char* folder, const char* extension, bool recursive,
                            std::vector<std::string>& result) {
    FileSelector selector(new FileMaskFilter(extension ? extension : ""), folder, recursive);
    selector.Scan();
    // Replaces what `result` held, whereas the mask listings above append to it.
    result = selector.GetResults();
}

}  // namespace FileUtils
