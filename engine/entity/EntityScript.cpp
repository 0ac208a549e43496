/*
 * Turns the items of a scripts block into records and keeps the one runner, shared by the whole
 * program, that is to execute them. ReadEntityScripts walks the block and rebuilds the parameters
 * as text through ValueText, so they can be parsed again later. Nothing here calls the runner; it
 * stays null until SetScriptRunner is called.
 */
#include "engine/entity/EntityScript.h"

#include "engine/io/Sdl/Reader.h"

namespace xEntity {

namespace {

eScriptRunner g_runner = nullptr;

// The next value as the text that reads back as the same value.
string ValueText(xIo::xSdl::eReader& reader) {
    const int type = reader.Peek();
    if (type == 2) {
        string text = reader.GetString();
        string quoted = "\"";
        // Quotes and backslashes get a backslash in front, so a"b is written as "a\"b" and reads
        // back unchanged.
        for (char c : text) {
            if (c == '"' || c == '\\') quoted += '\\';
            quoted += c;
        }
        return quoted + "\"";
    }
    if (type == 1 || type == 3) {
        // Copied before SkipBlock moves the reader past the value.
        const string text(reader.PeekLexeme().text);
        reader.SkipBlock(true);
        return text;
    }
    reader.Fail("scripts: a parameter holds plain values only");
}

}  // namespace

std::vector<eEntityScript> ReadEntityScripts(xIo::xSdl::eReader& reader) {
    std::vector<eEntityScript> scripts;
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        if (it.Token() != "on") reader.Fail("scripts: \"on\" expected, found \"" + it.Token() + "\"");
        eEntityScript script;
        script.notification = reader.GetString();
        script.function = reader.GetString();
        reader.Walk([&](xIo::xSdl::eReaderIterator& param) {
            if (param.First() || param.Last()) return;
            if (!param.Named()) reader.Fail("scripts: a parameter of \"" + script.function + "\" must be a named item");
            // The item is rebuilt with its name quoted: {entity "blood_splash"} becomes {"entity"
            // "blood_splash"}, one item to a line.
            string item = "{\"" + param.Token() + "\"";
            while (!reader.End()) item += " " + ValueText(reader);
            script.parameters += item + "}\n";
        });
        scripts.push_back(std::move(script));
    });
    return scripts;
}

void SetScriptRunner(eScriptRunner runner) { g_runner = runner; }
eScriptRunner ScriptRunner() { return g_runner; }

}  // namespace xEntity
