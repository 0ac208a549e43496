/*
 * Pins the exact text of the TXML exceptions. Most tests here differ in what they feed in: tables
 * of MessageCase pair an action that throws with the message expected, and ExpectMessages runs
 * each one and compares what(). Messages follow the pattern node, method, reason, with names cut
 * when they are very long. The remaining tests cover a message joined to that of an inner
 * exception, and copies read through the standard base class.
 */
#include "txml/TXMLException.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "txml/Node.h"
#include "txml/Value.h"

namespace {

// raise is a std::function because the lambdas capture different things, and some capture nothing.
// They capture by reference, so the nodes and values must live until ExpectMessages has run.
struct MessageCase {
    const char* label;
    std::function<void()> raise;
    std::string expected;
};

// Taking the array by reference lets the compiler deduce N, so a case added to a table is run
// without a count to update.
template <size_t N>
void ExpectMessages(const MessageCase (&cases)[N]) {
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            c.raise();
            // FAIL returns from this function, so a case that throws nothing ends the table and
            // later cases are not run. A wrong message is only recorded, and the loop goes on.
            FAIL() << "nothing thrown";
        } catch (const TXML::TXMLException& e) {
            EXPECT_EQ(c.expected, e.what());
        }
    }
}

TEST(TXMLExceptionTest, EverySubclassBuildsItsMessage) {
    const TXML::Node root("root");
    const TXML::Node unit("unit");
    const TXML::Value level{"level", TXML::TYPE_INT};
    // An undefined type and a number that is no known type are both legal to build, and each has a
    // text of its own in the message: <undefined> and <invalid type>.
    const TXML::Value blank{"blank", TXML::TYPE_UNDEFINED};
    const TXML::Value odd{"odd", 42};

    const MessageCase cases[] = {
        {"argument text", [&] { throw TXML::EInvalidArgument(root, "AddNode", "node name must be non-empty string"); },
         "TXML::Node(root)->AddNode(): node name must be non-empty string"},
        {"argument index", [&] { throw TXML::EInvalidArgument(root, "GetNode", 3, 3); },
         "TXML::Node(root)->GetNode(): Invalid index 3 (container.count=3)"},
        {"argument finished", [] { throw TXML::EInvalidArgument("as given"); }, "as given"},
        {"type", [&] { throw TXML::EInvalidType(unit, level, TXML::TYPE_FLOAT, "GetFloat"); },
         "TXML::Node(unit)->GetFloat(): 'level' with type [float] but value type is [int]"},
        {"type undefined", [&] { throw TXML::EInvalidType(unit, blank, TXML::TYPE_RECT, "GetRect"); },
         "TXML::Node(unit)->GetRect(): 'blank' with type [Rect] but value type is [<undefined>]"},
        {"type invalid", [&] { throw TXML::EInvalidType(unit, odd, TXML::TYPE_BYTEARRAY, "GetByteArray"); },
         "TXML::Node(unit)->GetByteArray(): 'odd' with type [ByteArray] but value type is [<invalid type>]"},
        {"value", [&] { throw TXML::EValueNotFound(unit, "hp", "GetInt"); },
         "TXML::Node(unit)->GetInt(): cannot find value 'hp'"},
        {"node", [&] { throw TXML::ENodeNotFound(root, "item", "GetExistingNode"); },
         "TXML::Node(root)->GetExistingNode(): cannot find node 'item'"},
        {"name check", [&] { throw TXML::ENodeNameCheckFailed(root, "Campaign"); },
         "TXML::Node(root): node name is 'root' but 'Campaign' required"},
        {"syntax", [] { throw TXML::ESyntaxError("a.xml: incomplete comment"); }, "a.xml: incomplete comment"},
        {"file", [] { throw TXML::EFileIOException("Cannot open TXML file 'x.xml'"); },
         "Cannot open TXML file 'x.xml'"},
    };

    ExpectMessages(cases);
}

// Node and value names come from files: each is quoted cut to 256 bytes.
TEST(TXMLExceptionTest, HugeNamesAreQuotedCut) {
    const std::string big(70000, 'n');
    // 256 bytes of the name are kept and the dots come on top, so the quoted text is 259 bytes
    // long.
    const std::string cut = big.substr(0, 256) + "...";
    const TXML::Node huge(big);
    const TXML::Value value{big, TXML::TYPE_INT};

    // Each name is cut on its own, so a message with two or three of them stays bounded. The
    // attribute case goes through FindExistingNode itself, and there the whole description is cut
    // once: "with [id]=[" takes 11 bytes, which leaves 256 - 11 = 245 for the value and drops the
    // closing bracket.
    const MessageCase cases[] = {
        {"argument text", [&] { throw TXML::EInvalidArgument(huge, "AddNode", "node name must be non-empty string"); },
         "TXML::Node(" + cut + ")->AddNode(): node name must be non-empty string"},
        {"argument index", [&] { throw TXML::EInvalidArgument(huge, "GetNode", 3, 3); },
         "TXML::Node(" + cut + ")->GetNode(): Invalid index 3 (container.count=3)"},
        {"type", [&] { throw TXML::EInvalidType(huge, value, TXML::TYPE_FLOAT, "GetFloat"); },
         "TXML::Node(" + cut + ")->GetFloat(): '" + cut + "' with type [float] but value type is [int]"},
        {"value", [&] { throw TXML::EValueNotFound(huge, big.c_str(), "GetInt"); },
         "TXML::Node(" + cut + ")->GetInt(): cannot find value '" + cut + "'"},
        {"node", [&] { throw TXML::ENodeNotFound(huge, big.c_str(), "GetExistingNode"); },
         "TXML::Node(" + cut + ")->GetExistingNode(): cannot find node '" + cut + "'"},
        {"by attribute", [&] { huge.FindExistingNode("id", big.c_str(), true); },
         "TXML::Node(" + cut + ")->FindExistingNode(): cannot find node 'with [id]=[" + big.substr(0, 245) + "...'"},
        {"name check", [&] { throw TXML::ENodeNameCheckFailed(huge, big.c_str()); },
         "TXML::Node(" + cut + "): node name is '" + cut + "' but '" + cut + "' required"},
    };
    ExpectMessages(cases);
}

TEST(TXMLExceptionTest, InnerExceptionTextIsAppended) {
    const std::runtime_error inner("disk full");
    // The two texts are joined with nothing in between, so the first must bring its own colon and
    // blank.
    const TXML::TXMLException e("Cannot save: ", inner);
    EXPECT_STREQ("Cannot save: disk full", e.what());
}

TEST(TXMLExceptionTest, CopiesKeepTheMessageAndTheStandardBase) {
    // The node is a temporary that dies at the end of this statement, so the message must not
    // depend on it later.
    const TXML::ENodeNotFound original(TXML::Node("root"), "item", "GetExistingNode");
    const TXML::ENodeNotFound copy = original;
    // A reference does not slice the object, so what() still gives the full message through the
    // base.
    const std::exception& asStandard = copy;
    EXPECT_STREQ(original.what(), asStandard.what());
}

}  // namespace
