#pragma once
// The process-wide defaults of tagged text, read from "taggedText.xml" in the platform's
// "commonPath" at the library's start. The file is a TXML document with typed values:
//   <TaggedText>
//     <Defaults>   s_font_face, s_font_color, i_font_kerning, s_text_align (optional, "TAL_WIDTH"),
//                  i_text_indent, f_text_lineInterval, i_text_leftMargin, i_text_topMargin,
//                  i_text_rightMargin, i_text_bottomMargin
//     <StandardText> b_processStandardText, i_maxTextLength
//     <Editor>     b_useTestFile, b_debugDrawEnabled, s_fileName (read in edit mode only)
//   </TaggedText>
#include <string>

#include "GUI/GUIUtils/ProcessInstance.h"
#include "GUI/StdControls/TaggedText/TextStyle.h"

namespace TXML {
class Node;
}

namespace GUI {
class IFileStreamProvider;
}

namespace GUI::TaggedText {

// One per process (Instance), made on first use; ResetForTests starts again from the defaults.
class TaggedTextSettings : public ProcessInstance<TaggedTextSettings> {
public:
    // The initial style and paragraph settings of every tagged text.
    TextStyle style;
    ParagraphSettings paragraph;
    // Kept; nothing is loaded from it.
    std::string testFileName;
    // Only makes a label switching to tagged text report that test files are obsolete.
    bool useTestFile = false;
    // Outlines every block when it is drawn.
    bool debugDrawEnabled = false;
    // Captions that are not markup are wrapped into one block.
    bool processStandardText = false;
    // Characters kept of such a caption.
    int maxTextLength = 1024;

    // Reads the settings from the document's root. A missing "Defaults" or "StandardText" node or
    // value throws the document library's not-found exception; nothing changes then.
    void Load(const TXML::Node& root);
    // The start-up step: loads "taggedText.xml" of the folder. A file that cannot be loaded is
    // the fatal error "Cannot load file "<file>""; a missing node or value throws as Load does,
    // the message led by the file's name.
    static void LoadFile(IFileStreamProvider& provider, const std::string& folder);
};

}  // namespace GUI::TaggedText
