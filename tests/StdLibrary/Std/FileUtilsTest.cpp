/*
 * Checks path string functions, file masks and folder functions, the latter against real files in
 * a temporary folder. String rules are kept in one table of call, result and expected value; disk
 * tests build a small tree, call the function and compare what it reports or creates. Several
 * tests touch state of the whole process, such as environment variables and the working folder,
 * and put it back before they end. Directory listings come in no fixed order, so lists with
 * several entries are sorted before comparing.
 */
#include "StdLibrary/Std/FileUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "StdLibrary/Std/FileMaskFilter.h"
#include "support/BoxCapture.h"
#include "support/TempFolder.h"

namespace {

using namespace FileUtils;

// Turns a bool into text so that HasExtension can share the table with functions that return
// strings.
std::string Text(bool value) { return value ? "true" : "false"; }

// The label is only printed when a case fails. The result is computed while the table is built, so
// all calls have run before the first comparison.
struct PathCase {
    const char* call;
    std::string got;
    std::string want;
};

TEST(FileUtilsTest, PathStringsFollowTheSystemRules) {
    // HasExtension ignores case and leading dots of the wanted extension; an empty or null one
    // asks for a name without extension, which "unit." satisfies. NormalizePath turns runs of
    // separators into one backslash and keeps a closing one even when none is asked for.
    // ExtractRelativePath compares without regard to case or kind of separator, returns the rest
    // in its original spelling, and gives the path back unchanged when the base does not fit.
    const PathCase cases[] = {
        {"ExtractFileExt(readme)", ExtractFileExt(std::string("readme")), ""},
        {"ExtractFileExt(archive.tar.gz)", ExtractFileExt(std::string("archive.tar.gz")), "gz"},
        {"ExtractFileExt(x.)", ExtractFileExt(std::string("x.")), ""},
        {"ExtractFileExt(maps.old\\unit)", ExtractFileExt(std::string("maps.old\\unit")), "old\\unit"},
        {"ExtractFileExt(null)", ExtractFileExt(static_cast<const char*>(nullptr)), ""},

        {"ExtractFileName(C:\\data\\unit.xml)", ExtractFileName("C:\\data\\unit.xml", false), "unit"},
        {"ExtractFileName(C:\\data\\)", ExtractFileName("C:\\data\\", false), ""},
        {"ExtractFileName(unit.xml)", ExtractFileName("unit.xml", false), "unit"},
        {"ExtractFileName(C:\\data\\unit.xml, ext)", ExtractFileName("C:\\data\\unit.xml", true), "unit.xml"},
        {"ExtractFileName(C:/data/.ini)", ExtractFileName("C:/data/.ini", false), ""},
        {"ExtractFileName(.ini)", ExtractFileName(".ini", false), ""},
        {"ExtractFileName(a.b/c)", ExtractFileName("a.b/c", false), "c"},
        {"ExtractFileName(data/, ext)", ExtractFileName("data/", true), ""},
        {"ExtractFileName(null)", ExtractFileName(static_cast<const char*>(nullptr), true), ""},
        {"ExtractFileName(folder only)", ExtractFileName("C:\\data\\unit.xml", true, false), "C:\\data\\unit"},
        {"ExtractFileName(folder only, .ini)", ExtractFileName(".ini", true, false), ""},
        {"ExtractFileName(folder and ext)", ExtractFileName("C:\\d\\u.xml", true, true), "C:\\d\\u.xml"},

        {"ExtractFileTitle(C:\\maps\\castle.mi)", ExtractFileTitle("C:\\maps\\castle.mi"), "castle"},
        {"ExtractFileTitle(/map/Single_missions/a.b.xml)", ExtractFileTitle("/map/Single_missions/a.b.xml"), "a.b"},
        {"ExtractFileTitle(maps.old\\unit)", ExtractFileTitle("maps.old\\unit"), "unit"},
        {"ExtractFileTitle(mission)", ExtractFileTitle("mission"), "mission"},
        {"ExtractFileTitle(a/.hidden)", ExtractFileTitle("a/.hidden"), ""},
        {"ExtractFileTitle(folder/)", ExtractFileTitle("folder/"), ""},
        {"ExtractFileTitle('')", ExtractFileTitle(""), ""},

        {"ExtractFilePath(a/b\\c.txt)", ExtractFilePath(std::string("a/b\\c.txt")), "a/b"},
        {"ExtractFilePath(c.txt)", ExtractFilePath(std::string("c.txt")), ""},

        {"HasExtension(unit.XML, .xml)", Text(HasExtension("unit.XML", ".xml")), "true"},
        {"HasExtension(unit, '')", Text(HasExtension("unit", "")), "true"},
        {"HasExtension(unit, null)", Text(HasExtension("unit", nullptr)), "true"},
        {"HasExtension(unit., xml)", Text(HasExtension("unit.", "xml")), "false"},
        {"HasExtension(unit., '')", Text(HasExtension("unit.", "")), "true"},
        {"HasExtension(unit.xml, '')", Text(HasExtension("unit.xml", "")), "false"},
        {"HasExtension(unit.xml, ..xml)", Text(HasExtension("unit.xml", "..xml")), "true"},
        {"HasExtension(unit.xml, xm)", Text(HasExtension("unit.xml", "xm")), "false"},
        {"HasExtension('', '')", Text(HasExtension("", "")), "false"},

        {"ChangeFileExt(unit.xml, .bin)", ChangeFileExt("unit.xml", ".bin"), "unit.bin"},
        {"ChangeFileExt(unit, bin)", ChangeFileExt("unit", "bin"), "unit.bin"},
        {"ChangeFileExt('', bin)", ChangeFileExt("", "bin"), "bin"},
        {"ChangeFileExt(maps.old\\unit, bin)", ChangeFileExt("maps.old\\unit", "bin"), "maps.bin"},
        {"ChangeFileExt(unit.xml, '')", ChangeFileExt("unit.xml", ""), "unit.xml"},
        {"ChangeFileExt(unit, ..bin)", ChangeFileExt("unit", "..bin"), "unit.bin"},

        {"NormalizePath('', trailing)", NormalizePath("", true), "\\"},
        {"NormalizePath(null)", NormalizePath(static_cast<const char*>(nullptr), false), ""},
        {"NormalizePath(a//b/)", NormalizePath("a//b/", false), "a\\b\\"},
        {"NormalizePath(a//b/, trailing)", NormalizePath("a//b/", true), "a\\b\\"},
        {"NormalizePath(a, trailing)", NormalizePath("a", true), "a\\"},
        {"NormalizePath(\\/a, trailing)", NormalizePath("\\/a", false), "\\a"},

        {"ExtractRelativePath(c:\\game\\)", ExtractRelativePath("C:/Game/Data/x.xml", "c:\\game\\"), "Data/x.xml"},
        {"ExtractRelativePath(D:\\)", ExtractRelativePath("C:/Game/Data/x.xml", "D:\\"), "C:/Game/Data/x.xml"},
        {"ExtractRelativePath(empty base)", ExtractRelativePath("a/b", ""), "a/b"},
        {"ExtractRelativePath(empty path)", ExtractRelativePath("", "a"), ""},
        {"ExtractRelativePath(longer base)", ExtractRelativePath("a", "a/b"), "a"},
    };
    for (const PathCase& c : cases) EXPECT_EQ(c.got, c.want) << c.call;
}

// The wide version adds a dot only when the extension does not start with one, so "..bin" keeps
// both dots. The narrow version gives "unit.bin" for the same extension. They also differ for an
// empty name: ".bin" here, "bin" there.
TEST(FileUtilsTest, WideChangeFileExtDotsTheExtensionInsteadOfSkippingDots) {
    EXPECT_EQ(ChangeFileExt(L"unit.xml", L"bin"), L"unit.bin");
    EXPECT_EQ(ChangeFileExt(L"unit", L".bin"), L"unit.bin");
    EXPECT_EQ(ChangeFileExt(L"unit.xml", L"..bin"), L"unit..bin");
    EXPECT_EQ(ChangeFileExt(L"", L"bin"), L".bin");
    EXPECT_EQ(ExtractFileName(std::wstring(L"C:\\data\\unit.xml"), false), L"unit");
    EXPECT_EQ(NormalizePath(L"a//b", true), L"a\\b\\");
    EXPECT_TRUE(HasExtension(L"unit.XML", L"xml"));
}

TEST(FileUtilsTest, OverlongNameFailsTheCheckButStillGivesItsExtension) {
    TestSupport::ScopedProfileFolder profile;
    // Cancel lets the failed length check return, so the result after it can be examined.
    TestSupport::BoxCapture boxes(xPlatform::IDCANCEL);
    EXPECT_EQ(ExtractFileExt(std::string(1100, 'a') + ".xml"), "xml");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.find("(int)filename.length() < 1024"), std::string::npos);
    // 1023 characters is the longest name that passes the check, so the number of boxes stays at
    // one.
    EXPECT_EQ(ExtractFileExt(std::string(1023, 'a')), "");
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST(FileUtilsTest, FileMaskFilterDescribesAcceptsAndRenames) {
    const FileMaskFilter filter(".xml");
    EXPECT_EQ(filter.GetDescription(), "xml - files");
    EXPECT_TRUE(filter.Accept("a/b.XML"));
    EXPECT_FALSE(filter.Accept("a/b.txt"));
    std::string name = "unit.txt";
    filter.ApplyToName(name);
    EXPECT_EQ(name, "unit.xml");

    char buffer[32];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    // The entry is the description, a zero byte and the mask: 11 + 1 + 5 = 17. No terminator
    // follows the mask, as the untouched '#' behind it shows.
    EXPECT_EQ(filter.AppendSpecification(buffer, sizeof(buffer)), 17);
    EXPECT_EQ(std::string(buffer, 17), std::string("xml - files\0*.xml", 17));
    EXPECT_EQ(buffer[17], '#');

    // A short buffer gets a cut entry and nothing past its end.
    std::fill(std::begin(buffer), std::end(buffer), '#');
    // The return value is still the full length of 17 although only five characters were written,
    // so it cannot be used as the number of bytes stored.
    EXPECT_EQ(filter.AppendSpecification(buffer, 5), 17);
    EXPECT_EQ(std::string(buffer, 6), "xml -#");
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // The old value is copied before the change, because setenv may invalidate the pointer that
    // getenv returned. A null value removes the variable for the life of the object.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        const char* previous = std::getenv(name);
        m_had = previous != nullptr;
        if (previous) m_previous = previous;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    // A variable that did not exist before is removed again, not left behind as an empty one.
    ~ScopedEnv() {
        if (m_had) setenv(m_name, m_previous.c_str(), 1);
        else unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* m_name;
    std::string m_previous;
    // Tells a variable that was unset from one that was set to an empty string.
    bool m_had;
};

TEST(FileUtilsTest, UserFoldersComeFromTheHomeFolder) {
    // The closing slash must neither empty the profile name nor appear doubled in the documents
    // folder. With XDG_DOCUMENTS_DIR removed, the folder is derived from HOME.
    ScopedEnv home("HOME", "/home/hero/");
    ScopedEnv documents("XDG_DOCUMENTS_DIR", nullptr);
    std::string name = "unchanged";
    EXPECT_TRUE(GetProfileFolderName(name));
    EXPECT_EQ(name, "hero");
    std::string folder;
    EXPECT_TRUE(GetDocumentsFolder(folder));
    EXPECT_EQ(folder, "/home/hero/Documents");
}

class FileUtilsDiskTest : public ::testing::Test {
protected:
    std::string CurrentFolder() const { return std::filesystem::current_path().string(); }
    TestSupport::TempFolder temp;
};

// FileExists also answers true for folders, for paths with backslashes and for a mask that matches
// at least one file. DirectoryExists is true for the folder but not for the file.
TEST_F(FileUtilsDiskTest, ExistenceOfFilesAndFolders) {
    const std::string file = temp.Write("data/unit.xml", "<x/>");
    const std::string folder = temp / "data";
    EXPECT_TRUE(FileExists(file));
    EXPECT_TRUE(FileExists(folder));
    EXPECT_TRUE(FileExists(folder + "\\unit.xml"));
    EXPECT_TRUE(FileExists(folder + "/*.xml"));
    EXPECT_FALSE(FileExists(folder + "/*.txt"));
    EXPECT_FALSE(FileExists(temp / "missing"));
    EXPECT_FALSE(FileExists(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(FileExists(""));
    EXPECT_TRUE(DirectoryExists(folder));
    EXPECT_FALSE(DirectoryExists(file));
    EXPECT_FALSE(DirectoryExists(""));
}

// -1 means that the first file is older. A missing second file therefore gives -1, a missing first
// file 1, and two missing files count as equal.
TEST_F(FileUtilsDiskTest, CompareFileTimesTreatsAnUnreadableSideAsNewer) {
    const std::string older = temp.Write("older.txt", "a");
    const std::string newer = temp.Write("newer.txt", "b");
    // Two files written in quick succession may carry the same time, so the difference of ten
    // seconds is set explicitly.
    std::filesystem::last_write_time(older, std::filesystem::last_write_time(newer) - std::chrono::seconds(10));
    const std::string missing = temp / "missing.txt";
    EXPECT_EQ(CompareFileTimes(older.c_str(), newer.c_str()), -1);
    EXPECT_EQ(CompareFileTimes(newer.c_str(), older.c_str()), 1);
    EXPECT_EQ(CompareFileTimes(newer.c_str(), newer.c_str()), 0);
    EXPECT_EQ(CompareFileTimes(newer.c_str(), missing.c_str()), -1);
    EXPECT_EQ(CompareFileTimes(missing.c_str(), newer.c_str()), 1);
    EXPECT_EQ(CompareFileTimes(missing.c_str(), missing.c_str()), 0);
    std::int64_t time = 42;
    // A folder has no file time here: the call fails and sets the output to 0 instead of leaving
    // 42.
    EXPECT_FALSE(GetFileWriteTime(temp.Path().c_str(), time));
    EXPECT_EQ(time, 0);
}

TEST_F(FileUtilsDiskTest, ForceDirectoriesCreatesNestedFoldersWithoutMovingTheWorkingFolder) {
    const std::string before = CurrentFolder();
    // Mixed separators and a doubled one, as the system's own paths come.
    EXPECT_TRUE(ForceDirectories(temp.Path().string() + "\\a//b\\c"));
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "a" / "b" / "c"));
    EXPECT_EQ(CurrentFolder(), before);

    // All folders present: true, nothing new.
    EXPECT_TRUE(ForceDirectories(temp / "a/b"));
    // Counts every entry under the temporary folder. The three are a, a/b and a/b/c, so the second
    // call created nothing.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(temp.Path()),
                            std::filesystem::recursive_directory_iterator()),
              3);

    // A drive stands for the root, the only drive this host has.
    EXPECT_TRUE(ForceDirectories("C:" + temp.Path().string() + "/d/e"));
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "d" / "e"));

    // A file in the way.
    temp.Write("f", "x");
    // "f" is a regular file, so no folder can be made below it.
    EXPECT_FALSE(ForceDirectories(temp / "f/g"));
    EXPECT_FALSE(ForceDirectories(""));
    EXPECT_EQ(CurrentFolder(), before);
}

TEST_F(FileUtilsDiskTest, ForceDirectoriesTakesARelativePathFromTheWorkingFolder) {
    const std::string before = CurrentFolder();
    // The working folder belongs to the whole process. Results are therefore stored in locals, and
    // the old folder is restored before they are checked.
    ASSERT_EQ(chdir(temp.Path().c_str()), 0);
    const bool made = ForceDirectories("x\\y");
    const std::string during = CurrentFolder();
    ASSERT_EQ(chdir(before.c_str()), 0);
    EXPECT_TRUE(made);
    EXPECT_EQ(during, temp.Path().string());
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "x" / "y"));
}

// Takes its list by value, so the caller's list keeps its order.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(FileUtilsDiskTest, ListFilesWithExtensionIgnoresTheCaseOfTheExtension) {
    temp.Write("a.xml", "");
    temp.Write("b.XML", "");
    temp.Write("c.txt", "");
    temp.Write("sub/d.xml", "");
    const std::string folder = temp.Path().string();

    // The old entry must be gone after the call: the function replaces the list and does not
    // append to it.
    std::vector<std::string> found = {"stale"};
    ListFilesWithExtension(folder.c_str(), "xml", false, found);
    EXPECT_EQ(Sorted(found), (std::vector<std::string>{temp / "a.xml", temp / "b.XML"}));

    // The extension may be given with or without its dot. With the flag set, subfolders are
    // searched as well, and the results are full paths.
    ListFilesWithExtension(folder.c_str(), ".xml", true, found);
    EXPECT_EQ(Sorted(found), (std::vector<std::string>{temp / "a.xml", temp / "b.XML", temp / "sub/d.xml"}));

    // A missing folder is not an error here, it just leaves an empty list.
    ListFilesWithExtension((folder + "/missing").c_str(), "xml", true, found);
    EXPECT_TRUE(found.empty());
}

// Receives one call of Apply for each file that ListFiles visits and keeps the paths in that
// order.
class Collect : public FileApplierInterface<std::string> {
public:
    void Apply(const std::string& fullPath) override { paths.push_back(fullPath); }
    std::vector<std::string> paths;
};

TEST_F(FileUtilsDiskTest, ListFilesGoesDownToTheDepth) {
    temp.Write("top.txt", "");
    temp.Write("one/mid.txt", "");
    temp.Write("one/two/deep.txt", "");
    Collect shallow;
    // Depth 1 covers the folder itself and one level below, so one/two/deep.txt is left out.
    EXPECT_TRUE(ListFiles(temp.Path().string(), shallow, 1));
    EXPECT_EQ(Sorted(shallow.paths), (std::vector<std::string>{temp / "one/mid.txt", temp / "top.txt"}));

    Collect none;
    // A missing start folder gives false, and Apply is not called at all.
    EXPECT_FALSE(ListFiles(temp / "missing", none, 3));
    EXPECT_TRUE(none.paths.empty());
}

// The paths leave out the start folder and use forward slashes, unlike the full paths of
// ListFilesWithExtension. The flag decides whether subfolders are searched: "maps/c.xml" is found
// only with true.
TEST_F(FileUtilsDiskTest, ListByMaskGivesPathsRelativeToTheFolder) {
    temp.Write("a.xml", "");
    temp.Write("b.txt", "");
    temp.Write("maps/c.xml", "");
    temp.Write("other/d.txt", "");
    std::vector<std::string> files;
    ListFilesByMask(temp.Path().string(), "*.xml", true, files);
    EXPECT_EQ(Sorted(files), (std::vector<std::string>{"a.xml", "maps/c.xml"}));

    files.clear();
    ListFilesByMask(temp.Path().string(), "*.xml", false, files);
    EXPECT_EQ(files, std::vector<std::string>{"a.xml"});

    std::vector<std::string> folders;
    // The same kind of mask applied to folder names: "m*" fits "maps" but not "other", and files
    // are not listed.
    ListFoldersByMask(temp.Path().string(), "m*", true, folders);
    EXPECT_EQ(folders, std::vector<std::string>{"maps"});
}

}  // namespace
