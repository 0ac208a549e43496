/*
 * Reads the default style, paragraph values and text limits of tagged text from an XML file into
 * the shared settings object. LoadFile opens the document and passes its root to Load.
 * TaggedTextBase::Parse copies its style from that same object, so a text parsed before loading
 * does not pick up the new defaults.
 */
#include "GUI/StdControls/TaggedText/TaggedTextSettings.h"

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"
#include "GUI/SystemLevel/BaseManagers/NamedDocumentError.h"
#include "StdLibrary/Std/Assert.h"
#include "txml/Document.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace GUI::TaggedText {

void TaggedTextSettings::Load(const TXML::Node& root) {
    // Everything is read into a copy and assigned at the end, so an exception on the way leaves
    // the current settings whole. Starting from the current values also keeps the editor fields as
    // they were outside edit mode.
    TaggedTextSettings read = *this;
    const TXML::Node& defaults = root.GetExistingNode("Defaults");
    read.style.face = defaults.GetString("font_face");
    read.style.colour = defaults.GetString("font_color");
    read.style.kerning = defaults.GetInt("font_kerning");
    // Alignment is the one value of this group with a fallback given here.
    read.paragraph.align = defaults.GetString("text_align", std::string("TAL_WIDTH"));
    read.paragraph.indent = defaults.GetInt("text_indent");
    read.paragraph.lineInterval = defaults.GetFloat("text_lineInterval");
    read.paragraph.leftMargin = defaults.GetInt("text_leftMargin");
    read.paragraph.topMargin = defaults.GetInt("text_topMargin");
    read.paragraph.rightMargin = defaults.GetInt("text_rightMargin");
    read.paragraph.bottomMargin = defaults.GetInt("text_bottomMargin");

    const TXML::Node& standard = root.GetExistingNode("StandardText");
    read.processStandardText = standard.GetBool("processStandardText");
    read.maxTextLength = standard.GetInt("maxTextLength");

    if (Application::Instance().IsEditMode()) {
        // A missing node reads as the empty one, so its values take their defaults.
        const TXML::Node& editor = root.FindNode("Editor");
        read.useTestFile = editor.GetBool("useTestFile", false);
        read.debugDrawEnabled = editor.GetBool("debugDrawEnabled", false);
        read.testFileName = editor.GetString("fileName", std::string());
    }
    *this = read;
}


void TaggedTextSettings::LoadFile(IFileStreamProvider& provider, const std::string& folder) {
    // The folder is joined as it stands, so it must end with a separator.
    const std::string file = folder + "taggedText.xml";
    TXML::Document document;
    if (!provider.OpenTXML(document, file, TXML::Document::FormatAuto))
        StdLib::FatalError("Cannot load file \"%s\"", file.c_str());
    NamingDocumentErrors(file, [&] { Instance().Load(document.GetRoot()); });
}

}  // namespace GUI::TaggedText
