#include "engine/script/Load.h"

#include "engine/io/Sdl/Reader.h"
#include "engine/script/Base.h"
#include "engine/script/Constant.h"
#include "engine/script/Quoted.h"

namespace xScript {
namespace {
const eBase* g_loadingBase = nullptr;       // the base of the compilation in progress
eLiterals g_literals = eLiterals::Script;   // how the compilation in progress reads bare words
int g_depth = 0;                            // the calls being compiled, one inside the other

// One call being compiled: its base serves the names of its arguments.
class eLoading {
public:
    eLoading(const eBase& base, eLiterals literals) : m_previous(g_loadingBase), m_previousLiterals(g_literals) {
        g_loadingBase = &base;
        g_literals = literals;
        ++g_depth;
    }
    ~eLoading() {
        g_loadingBase = m_previous;
        g_literals = m_previousLiterals;
        --g_depth;
    }
    eLoading(const eLoading&) = delete;
    eLoading& operator=(const eLoading&) = delete;

private:
    const eBase* m_previous;
    eLiterals m_previousLiterals;
};

std::string Describe(const xIo::xSdl::eLexeme& lex) {
    switch (lex.type) {
        case xIo::xSdl::LEX_END: return "the end of the text";
        case xIo::xSdl::LEX_CLOSE: return "\"}\"";
        default: return Quoted(lex.text);
    }
}
}  // namespace

std::unique_ptr<eAtom> LoadValue(xIo::xSdl::eReader& reader) {
    using namespace xIo::xSdl;
    const eLexeme& lex = reader.PeekLexeme();
    switch (lex.type) {
        case LEX_OPEN: return LoadCall(reader, g_loadingBase ? *g_loadingBase : StaticBase(), g_literals);
        case LEX_NUMBER:
            if (lex.isFloat) return std::make_unique<eAtomConstant>(xDda::eValue::Of(reader.GetFloat()));
            return std::make_unique<eAtomConstant>(xDda::eValue::Of(reader.GetInt()));
        case LEX_STRING: return std::make_unique<eAtomConstant>(xDda::eValue::Of(reader.GetString()));
        case LEX_IDENTIFIER: {
            // A bare word is a string as written; the reader would lower-case it. Console text
            // reads the bare words true and false as bools.
            string text(lex.text);
            reader.GetString();
            if (g_literals == eLiterals::Console && (text == "true" || text == "false"))
                return std::make_unique<eAtomConstant>(xDda::eValue::Of(text == "true"));
            return std::make_unique<eAtomConstant>(xDda::eValue::Of(text));
        }
        default: reader.Fail("an argument expected, found " + Describe(lex));
    }
}

std::unique_ptr<eAtom> LoadCall(xIo::xSdl::eReader& reader, const eBase& base, eLiterals literals) {
    using namespace xIo::xSdl;
    // Compiling, evaluating and freeing a call recurse into its arguments: the bound keeps every
    // one of them within the stack, whatever the text.
    if (g_depth >= MAX_NESTING) reader.Fail("script calls nested deeper than " + std::to_string(MAX_NESTING));
    eLoading loading(base, literals);
    reader.begb();
    const eLexeme& lex = reader.PeekLexeme();
    if (lex.type != LEX_IDENTIFIER && lex.type != LEX_STRING)
        reader.Fail("a script call must begin with a name, found " + Describe(lex));
    const string name = lex.type == LEX_STRING ? Unescape(lex) : string(lex.text);
    std::unique_ptr<eAtom> atom = base.Create(name);
    if (!atom) reader.Fail("unknown command " + Quoted(name));
    reader.NextIdentifier();
    atom->LoadArguments(reader);
    // (The reader itself names a call that the text ends inside.)
    if (reader.Peek() != LEX_CLOSE) {
        const eLexeme& extra = reader.PeekLexeme();
        reader.Fail("\"" + atom->Name() + "\" takes " + std::to_string(atom->Arguments().size()) +
                    " argument(s); found more: " + Describe(extra));
    }
    reader.endb();
    return atom;
}

}  // namespace xScript
