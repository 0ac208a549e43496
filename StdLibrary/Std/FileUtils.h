#pragma once
// Files and folders: path strings, the real disk, and directory listings.
//
// Path strings follow the system's own rules whatever the host: '\' is the separator, '/' is
// accepted wherever a path is split, and a drive ("C:") is a path component of its own. Every
// operation that touches the disk first turns '\' into '/' so that paths the system builds
// ("maps\unit.xml") reach the same files on this host; the disk itself keeps the host's rules
// (names are case-sensitive, a leading '/' is the root).
#include <cstdint>
#include <string>
#include <vector>

#include "StdLibrary/Std/FileApplierInterface.h"

namespace FileUtils {

// --- the disk -----------------------------------------------------------------------------

// The name as the host's disk functions want it: '\' becomes '/', a drive at the start
// ("C:", "C:\...") stands for the root, which is the only drive this host has.
std::string ToHostPath(const std::string& path);

// The running executable (not this library), and its folder (up to its last separator).
std::string GetExecutablePath();
std::string GetExecutableFolder();

// False for a null or empty name.
bool DirectoryExists(const char* name);
bool DirectoryExists(const std::string& name);
// True when anything answers to the name: a file, a folder, or any match of a wildcard name.
bool FileExists(const char* name);
bool FileExists(const std::string& name);

// The last-write time of a file that can be opened for reading, in nanoseconds since the epoch;
// false and 0 when it cannot.
bool GetFileWriteTime(const char* name, std::int64_t& time);
// -1 when the first is older, 0 when equal, 1 when newer; when only one time can be read the
// readable one counts as older (-1 when it is the first); 0 when neither.
int CompareFileTimes(const char* first, const char* second);

// The user's documents folder ($XDG_DOCUMENTS_DIR, else ~/Documents) and the name of the user's
// own folder (the last part of the home folder). False, with the string unchanged, only when the
// home folder is unknown.
bool GetDocumentsFolder(std::string& folder);
bool GetProfileFolderName(std::string& name);

// Creates every missing folder of the path; true when all of them exist afterwards. The
// process's working folder is never changed: relative paths are made absolute first.
bool ForceDirectories(const char* path);
bool ForceDirectories(const std::string& path);

// --- path strings (8-bit and wide) -------------------------------------------------------

// The text before the last '\' or '/'; empty when there is none.
std::string ExtractFilePath(const std::string& path);
std::wstring ExtractFilePath(const std::wstring& path);

// The file name, with or without its folder and its extension.
std::string ExtractFileName(const char* path, bool keepFolder, bool keepExtension);
std::string ExtractFileName(const std::string& path, bool keepFolder, bool keepExtension);
std::wstring ExtractFileName(const std::wstring& path, bool keepFolder, bool keepExtension);
std::string ExtractFileName(const char* path, bool keepExtension);
std::string ExtractFileName(const std::string& path, bool keepExtension);
std::wstring ExtractFileName(const std::wstring& path, bool keepExtension);

// The file name without its folder (the text after the last '\' or '/') and without its
// extension (cut before the last '.' of that name).
std::string ExtractFileTitle(const std::string& path);

// The text after the last '.' of the whole name; empty when there is none.
std::string ExtractFileExt(const char* filename);
std::string ExtractFileExt(const std::string& filename);
std::wstring ExtractFileExt(const std::wstring& filename);

// Whether the name has the extension (leading dots of the extension ignored, case ignored);
// a name without an extension has the empty one.
bool HasExtension(const char* name, const char* extension);
bool HasExtension(const std::string& name, const std::string& extension);
bool HasExtension(const wchar_t* name, const wchar_t* extension);
bool HasExtension(const std::wstring& name, const std::wstring& extension);

// The name with its extension replaced (or added); the last '.' of the whole text counts.
std::string ChangeFileExt(const char* name, const char* extension);
std::string ChangeFileExt(const std::string& name, const std::string& extension);
std::wstring ChangeFileExt(const wchar_t* name, const wchar_t* extension);
std::wstring ChangeFileExt(const std::wstring& name, const std::wstring& extension);

// '/' and '\' written as '\', runs of separators made one, a trailing '\' added on request.
std::string NormalizePath(const char* path, bool addTrailingSeparator);
std::string NormalizePath(const std::string& path, bool addTrailingSeparator);
std::wstring NormalizePath(const wchar_t* path, bool addTrailingSeparator);
std::wstring NormalizePath(const std::wstring& path, bool addTrailingSeparator);

// The path after the base when the base begins it (case ignored, '/' equal to '\'); the whole
// path otherwise.
std::string ExtractRelativePath(const char* path, const char* base);
std::string ExtractRelativePath(const std::string& path, const std::string& base);
std::wstring ExtractRelativePath(const wchar_t* path, const wchar_t* base);
std::wstring ExtractRelativePath(const std::wstring& path, const std::wstring& base);

// --- listing ---------------------------------------------------------------------------

// Calls the applier with folder + name of every file of the folder, and of its subfolders down
// to the depth. True when every search ran to its end. An empty folder (or "\") is the working
// folder.
bool ListFiles(const std::string& folder, FileApplierInterface<std::string>& applier, int depth);

// Appends the files (or folders) whose names match the wildcard mask, as paths relative to the
// folder; recursive enters every subfolder, matching or not.
void ListFilesByMask(const std::string& folder, const std::string& mask, bool recursive,
                     std::vector<std::string>& result);
void ListFoldersByMask(const std::string& folder, const std::string& mask, bool recursive,
                       std::vector<std::string>& result);

// Replaces the result by the full paths of the files with the extension (case ignored), down
// to ten levels of subfolders when recursive. A null extension is the empty one.
void ListFilesWithExtension(const char* folder, const char* extension, bool recursive,
                            std::vector<std::string>& result);

}  // namespace FileUtils
