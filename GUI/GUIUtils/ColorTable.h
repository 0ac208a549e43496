#pragma once
// Colour names from "colors.xml" and the colour text of component properties: a colour property
// holds a name ("red", any letter case) or a hexadecimal number of at least four characters
// ("0xFF00FF00", "ff00ff00"). The 32-bit value goes to the render interface unchanged.
//
// -2 marks a text that is no colour, in every operation (the colour whose bits read -2 cannot be
// told from it).
//
// Colours document: a root with one child per colour, attributes "name" and "value".
#include <map>
#include <string>
#include <vector>

namespace GUI {
class IFileStreamProvider;
}

namespace Dwcolors {

constexpr int NOT_A_COLOR = -2;

class ColorTable {
public:
    // Makes the process's table and loads the file (forced); a second Create fails a check and
    // keeps the first table. A file that cannot be opened is fatal.
    static ColorTable* Create(const std::string& fileName, GUI::IFileStreamProvider* provider);
    // The table; before Create a failed check and null.
    static ColorTable* Instance();
    // Deletes the table (at the interface's shut-down).
    static void Destroy();
    // Changes whenever the process's table is made, loads a file or goes; 0 while there is none.
    // A component that keeps a colour it looked up looks again when this moves.
    static unsigned Generation();

    ColorTable(GUI::IFileStreamProvider* provider) : m_provider(provider) {}

    // Adds the document's colours (a name already present keeps its first value). Reading the
    // file named last again is skipped unless forced. A document that cannot be opened or read
    // is the fatal error "Cannot open stream '<file>'".
    bool Load(const std::string& fileName, bool force);

    // The colour of a name (any case), else the colour the text denotes, else -2.
    int GetColor(const std::string& text) const;
    // Colour text to its value: at least 4 characters, an optional "0x" or "0X", then a
    // hexadecimal number (optionally signed) taken modulo 2^32; else -2.
    static int ParseColor(const std::string& text);
    // Lower-case hexadecimal digits of the 32 bits, without prefix or leading zeros.
    static std::string ColorToText(int colour);
    // Each of the four bytes the truncated average of the two colours' bytes, as ColorToText.
    static std::string BlendColors(int a, int b);

    bool HasValue(int colour) const;
    bool IsKnownColor(const std::string& text) const;
    // The first name in name order with that value; empty when none.
    std::string NameOf(int colour) const;
    // The name whose value differs least (as unsigned 32-bit numbers); the last in name order
    // among equals; empty for an empty table.
    std::string NearestName(int colour) const;
    std::vector<std::string> Names() const;
    const std::string& GetFileName() const { return m_fileName; }

private:
    // Names in lower case.
    std::map<std::string, int> m_colours;
    std::string m_fileName;
    GUI::IFileStreamProvider* m_provider;
};

// The colour of a text in the process's table (ColorTable::Instance, a failed check when there is
// none, and then the text's own value): a name, a colour text, else -2.
int LookUpColor(const std::string& text);

}  // namespace Dwcolors
