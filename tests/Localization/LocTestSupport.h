#pragma once
// Shared pieces of the localization tests: the sample folders, localizers filled from them,
// small tables written on the fly, and a message-box handler under which fatal errors throw.
#include "support/MessageOf.h"
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Localization/LocalizerText.h"
#include "Localization/STDLocFileSystem.h"
#include "Localization/TextReplace.h"
#include "engine/platform/MessageBox.h"
#include "support/TempFolder.h"

namespace LocTest {

// The keys of the sample's listed tables: every interface text added to the sample adds one.
constexpr int kSampleKeys = 294;

inline std::string SampleRoot() {
    const char* root = std::getenv("TARVANE_SAMPLE_DATA");
    return root ? root : "data/sample";
}
inline std::string SampleSource() { return SampleRoot() + "/resource.src/localization/"; }
inline std::string SampleColumns() { return SampleRoot() + "/localization/texts/"; }

// A fatal error ends the process; under this handler it throws instead, and assertion boxes
// are answered Cancel (continue) and recorded.
struct FatalBox : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Boxes {
public:
    Boxes() {
        xPlatform::SetMessageBoxHandler([this](const xPlatform::eMessageBoxRequest& request) -> int {
            if (request.kind == xPlatform::eBoxKind::Fatal) throw FatalBox(request.text);
            assertions.push_back(request.text);
            return xPlatform::IDCANCEL;
        });
    }
    ~Boxes() { xPlatform::SetMessageBoxHandler({}); }
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;

    std::vector<std::string> assertions;
};

using TestSupport::MessageOf;

// A strict localizer on plain files with the sample's replacement table.
struct SampleLocalizer {
    explicit SampleLocalizer(bool reference = false) {
        localizer->SetStrict(true);
        replace.Load(SampleSource() + "Styles/style.xml", 0, 1);
        if (reference)
            localizer->UseReferenceTexts(SampleSource(), &replace, SampleColumns());
        else
            localizer->UseLocalizedTexts(SampleSource(), &replace, SampleColumns(), nullptr);
    }

    std::string Key(const std::string& key) {
        std::string text;
        localizer->LocalizeKey(key.c_str(), static_cast<int>(key.size()), text);
        return text;
    }

    xConsole::STDLocFileSystem files;
    std::unique_ptr<Localization::LocalizerText> localizer = std::make_unique<Localization::LocalizerText>(&files);
    Localization::TextReplace replace{localizer.get(), true};
};

// ---- tables written on the fly ----

inline std::string CellXml(const std::string& text, const std::string& attributes = "") {
    if (text.empty()) return "<Cell" + attributes + "/>";
    return "<Cell" + attributes + "><Data ss:Type=\"String\">" + text + "</Data></Cell>";
}

inline std::string RowXml(const std::vector<std::string>& cells) {
    std::string row = "<Row>";
    for (const std::string& cell : cells) row += cell;
    return row + "</Row>";
}

// A row of plain cells: key, tag, text, comment.
inline std::string KeyRow(const std::string& key, const std::string& text, const std::string& comment = "",
                          const std::string& tag = "") {
    return RowXml({CellXml(key), CellXml(tag), CellXml(text), CellXml(comment), CellXml(text)});
}

inline std::string WorkbookXml(const std::string& sheetName, const std::vector<std::string>& rows) {
    std::string xml =
        "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet ss:Name=\"" +
        sheetName + "\"><Table>";
    for (const std::string& row : rows) xml += row;
    return xml + "</Table></Worksheet></Workbook>";
}

// An authoring folder with the sample's columns file and the given tables (file name, content),
// listed in that order.
class TableFolder {
public:
    explicit TableFolder(const std::vector<std::pair<std::string, std::string>>& tables) {
        std::string list = "<?xml version=\"1.0\"?>\n<LocTablesList><CommonTables>";
        for (const auto& [name, content] : tables) {
            folder.Write("src/" + name, content);
            list += "<s_table>" + name + "</s_table>";
        }
        folder.Write("src/LocTablesList.xml", list + "</CommonTables></LocTablesList>");
        folder.Write("src/Credits.loctable.xml", WorkbookXml("Credits", {}));
        folder.Write("out/texts/LocColumns.xml", TestSupport::TempFolder::Read(SampleColumns() + "LocColumns.xml"));
    }

    std::string Source() const { return folder / "src/"; }
    std::string Columns() const { return folder / "out/texts/"; }
    std::string File(const std::string& name) const { return Source() + name; }

    TestSupport::TempFolder folder;
};

}  // namespace LocTest
