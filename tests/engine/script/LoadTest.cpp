/*
 * Tests how script text is compiled into atoms and what those atoms yield when evaluated: literal
 * types, built-in calls, error positions and the nesting bound. Compile builds the atom tree
 * without running it, and Run evaluates such a tree and reduces the result to a short string. What
 * zqX received is read back from the shared Calls list, which the fixture empties before each
 * test.
 */
#include "engine/script/Load.h"

#include <gtest/gtest.h>

#include "engine/dda/Type.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/script/Constant.h"
#include "engine/script/Evaluate.h"
#include "engine/script/ScriptFixture.h"

namespace {

class LoadTest : public ScriptTest::eFixture {
protected:
    std::unique_ptr<xScript::eAtom> Compile(const char* text) {
        auto reader = xIo::xSdl::eReader::FromText(text, "test");
        reader.NamesBlocks(false);  // as the script's own readers: calls, not blocks of data
        return xScript::LoadCall(reader, xScript::StaticBase());
    }
    // The result of a compiled call as "<type> <text>".
    string Run(const char* text) {
        auto atom = Compile(text);
        xDda::eValue result;
        EXPECT_EQ(xScript::Evaluate(*atom, result), 0);
        bool flag = false;
        // Only a bool shows its value; any other result comes back as its type name alone, so a
        // call that refused an argument reads "error".
        if (result.Get(flag)) return string("bool ") + (flag ? "1" : "0");
        return xDda::Typename(result.Type());
    }
};

TEST_F(LoadTest, LiteralsAreTypedAndEachOccurrenceIsItsOwnAtom) {
    auto atom = Compile("{zqX 0x10 -2.5e-1 Castle_A}");
    ASSERT_EQ(atom->Arguments().size(), 3u);
    EXPECT_EQ(atom->Name(), "zqX");
    // A literal's atom is named after the type it was read as, so the names show that 0x10 was
    // taken as an int.
    std::vector<string> names;
    for (const auto& argument : atom->Arguments()) names.push_back(argument->Name());
    EXPECT_EQ(names, (std::vector<string>{"int", "float", "string"}));
    xDda::eValue result;
    xScript::Evaluate(*atom, result);
    ASSERT_EQ(ScriptTest::Calls().size(), 1u);
    EXPECT_EQ(ScriptTest::Calls()[0].i, 16);
    EXPECT_EQ(ScriptTest::Calls()[0].f, -0.25f);
    EXPECT_EQ(ScriptTest::Calls()[0].s, "Castle_A");  // a bare word keeps its case
    EXPECT_STREQ(xDda::Typename(result.Type()), "error");  // commands produce no value

    // The first atom is still alive here, so differing addresses do prove two separate objects.
    auto second = Compile("{zqX 1 2 \"a\"}");
    EXPECT_NE(second.get(), atom.get());
}

TEST_F(LoadTest, ScriptTextKeepsBareTrueAsAStringAndConsoleTextReadsABool) {
    auto script = Compile("{zqX 1 2.0 true}");
    EXPECT_EQ(script->Arguments()[2]->Name(), "string");
    auto reader = xIo::xSdl::eReader::FromText("{zqX 1 {expr false} true}", "test");
    auto console = xScript::LoadCall(reader, xScript::StaticBase(), xScript::eLiterals::Console);
    EXPECT_EQ(console->Arguments()[2]->Name(), "bool");
    EXPECT_EQ(console->Arguments()[1]->Arguments()[0]->Name(), "bool") << "nested calls read as the outer one";
    EXPECT_EQ(Compile("{zqX 1 2.0 false}")->Arguments()[2]->Name(), "string") << "the next compilation is script text again";
}

TEST_F(LoadTest, FloatsReadBackBitExact) {
    for (const char* text : {"{zqX 1 0.1 \"\"}", "{zqX 1 3.4028235e38 \"\"}", "{zqX 1 1.0e-45 \"\"}"}) {
        SCOPED_TRACE(text);
        // Each pass must start empty for the count of 1 to hold, which also means the check after
        // the loop sees the last text's call.
        ScriptTest::Calls().clear();
        xDda::eValue result;
        xScript::Evaluate(*Compile(text), result);
        ASSERT_EQ(ScriptTest::Calls().size(), 1u);
    }
    EXPECT_EQ(ScriptTest::Calls()[0].f, 1.0e-45f);
}

TEST_F(LoadTest, EngineAtomsExprAndNot) {
    EXPECT_EQ(Run("{expr}"), "bool 1");
    EXPECT_EQ(Run("{expr 1 1 1}"), "bool 1");
    EXPECT_EQ(Run("{expr 1 0 1}"), "bool 0");
    EXPECT_EQ(Run("{! 0}"), "bool 1");
    // From the inside out: {! 1} is 0, so expr over 1 and 0 is 0, and negating that gives 1.
    EXPECT_EQ(Run("{! {expr 1 {! 1}}}"), "bool 1");
    // The upper-case name finds the same atom as "expr".
    EXPECT_EQ(Run("{EXPR {!  1}}"), "bool 0");
    EXPECT_TRUE(reports.Reports().empty());

    EXPECT_EQ(Run("{expr 1 \"yes\"}"), "error");
    EXPECT_EQ(reports.Warnings().at(0).text, "expr: type of expr2 is wrong <string> (req <bool>)");
}

TEST_F(LoadTest, ErrorsNameLineAndColumn) {
    struct eCase {
        const char* text;
        const char* what;
    };
    // Columns count from 1 and point at the token that broke the rule: with an argument too few
    // that is the closing brace, column 9 in the first text, and with one too many it is the extra
    // argument itself.
    const eCase cases[] = {
        {"{zqX 1 2}", "test(1,9): \"zqX\" takes 3 argument(s); found 2"},
        {"{zqX 1 2 \"a\" 4}", "test(1,14): \"zqX\" takes 3 argument(s); found more: \"4\""},
        {"{zqX 1 2\n {nope}}", "test(2,3): unknown command \"nope\""},
        {"{! 1.}", "test(1,4): bad number \"1.\""},
        {"{expr 1 2 3 4 5 6 7 8 9}", "test(1,23): \"expr\" takes 8 argument(s); found more: \"9\""},
        {"{}", "test(1,2): a script call must begin with a name, found \"}\""},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Compile(c.text);
            ADD_FAILURE() << "compiled";
        } catch (const xIo::xSdl::EFormat& e) {
            EXPECT_STREQ(e.what(), c.what);
        }
    }
}

// "{! {! ... 0}}": `depth` negations of 0.
string Negations(int depth) {
    // A depth of 2 gives "{! {! 0}}".
    string text;
    for (int i = 0; i < depth; ++i) text += "{! ";
    return text.append("0").append(static_cast<std::size_t>(depth), '}');
}

TEST_F(LoadTest, NestingIsBounded) {
    // At the bound a call compiles, evaluates and is freed.
    EXPECT_EQ(Run(Negations(xScript::MAX_NESTING).c_str()), "bool 0");
    struct eCase {
        string text;
        int line, column;
    };
    string deepOnLineTwo = "\n";
    // These calls are never closed, so the bound has to be reported on the way down, before the
    // end of the text is reached. Each opening takes six characters, which puts the 257th brace at
    // column 6 * 256 + 1 = 1537.
    for (int i = 0; i < 5000; ++i) deepOnLineTwo += "{expr ";
    const eCase cases[] = {
        {Negations(xScript::MAX_NESTING + 1), 1, 3 * xScript::MAX_NESTING + 1},  // at the "{" past the bound
        {deepOnLineTwo, 2, 6 * xScript::MAX_NESTING + 1},
    };
    for (const eCase& c : cases) {
        try {
            Compile(c.text.c_str());
            ADD_FAILURE() << "compiled";
        } catch (const xIo::xSdl::EFormat& e) {
            EXPECT_EQ(e.Message(), "script calls nested deeper than 256");
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_EQ(e.Column(), c.column);
        }
    }
    // A refused text leaves no depth behind.
    EXPECT_EQ(Run(Negations(xScript::MAX_NESTING - 1).c_str()), "bool 1");
}

TEST_F(LoadTest, LoadValueWithoutACallUsesTheScriptBase) {
    auto reader = xIo::xSdl::eReader::FromText("{! 1} 7", "test");
    EXPECT_EQ(xScript::LoadValue(reader)->Name(), "!");
    auto seven = xScript::LoadValue(reader);
    // Must stop the test on a mismatch, as the static_cast below relies on this type.
    ASSERT_NE(dynamic_cast<xScript::eAtomConstant*>(seven.get()), nullptr);
    int value = 0;
    EXPECT_TRUE(static_cast<xScript::eAtomConstant&>(*seven).Value().Get(value));
    EXPECT_EQ(value, 7);
}

}  // namespace
