#pragma once
// Writes the nested sections and attributes of an XGML file, one line each, indented with tabs:
//
//     <section name="node">
//         <attribute key="id" type="int">2</attribute>
//     </section>
//
// Every section opened must be closed by name, in reverse order, before the writer goes.
#include <ostream>
#include <vector>

#include "engine/core/String.h"

namespace GameStates {

class SectionTree {
public:
    SectionTree(std::ostream& out, int depth);
    ~SectionTree();
    SectionTree(const SectionTree&) = delete;
    SectionTree& operator=(const SectionTree&) = delete;

    void PushSection(const string& name);
    void PopSection(const string& name);

    void Attribute(const string& key, int value);                 // type "int", decimal
    void Attribute(const string& key, double value);              // type "double", 6 significant digits
    void Attribute(const string& key, const string& value);       // type "String", as is
    void Attribute(const string& key, const char* value) { Attribute(key, string(value)); }
    void BooleanAttribute(const string& key, bool value);         // type "boolean", 1 or 0

    // The indentation of the next line.
    int Depth() const { return static_cast<int>(m_indent.size()); }
    // True when no section is open.
    bool CheckEmpty() const { return m_pushed.empty(); }

private:
    void Line(const string& text);
    void Value(const string& key, const char* type, const string& value);

    std::ostream& m_out;
    string m_indent;
    std::vector<string> m_pushed;
};

}  // namespace GameStates
