// The pattern every mission-script family follows: parameters compiled as atom arguments and
// exchanged with the editor and the mission file, enumerations by their name tables, the "type"
// selector with its variants, the editor's menus of items, and the comparisons the checks share.
#include <gtest/gtest.h>

#include "Game/TriggersSystem/FindRegistrationByName.h"
#include "Game/TriggersSystem/SC_Item.h"
#include "Game/TriggersSystem/SC_Variants.h"
#include "Game/Utility/CompareByOperation.h"
#include "Game/Utility/TriggerParams.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/dda/Service.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/scene/ScriptCompiler.h"
#include "engine/scene/ScriptItems.h"

namespace {

using namespace Game::TriggerSystem;

// Builds small parameter lists, pages and terms from the mission-script templates and checks them
// from each side that uses them. The name structs serve as template arguments, the aliases combine
// them into parameter types, and a page class exposes the list to the editor service. Three
// helpers show the results: one gives the compiled script text, one the stored file text, and one
// loads file text back. The selector tests put two variants behind one term, and the last tests
// cover the registry of terms and the shared comparison. The fixture has to install the
// enumeration's name table before a page or term uses it.
struct TagName {
    static constexpr const char* Name() { return "Tag"; }
};
// The editor shows this name as written, while the file uses it in lower case: "Count" is stored
// as {count 4}.
struct CountName {
    static constexpr const char* Name() { return "Count"; }
};
struct ZoneName {
    static constexpr const char* Name() { return "Zone"; }
};
struct UnitName {
    static constexpr const char* Name() { return "Unit"; }
};
struct ScaleName {
    static constexpr const char* Name() { return "Scale"; }
};
struct KindName {
    static constexpr const char* Name() { return "Kind"; }
};
struct KeyName {
    static constexpr const char* Name() { return "Key"; }
};
struct KeyDialog {
    static constexpr const char* Name() { return "key_box"; }
};

// The tests compare the address of this function with the one in the editor's row, to see that the
// parameter passes its list of choices on.
void Choices(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) { items = {"a", "b"}; }

// Values that are not positions: the stored value of "raw" is 2 though it comes first.
enum class CheckKind { Raw = 2, Tag = 1, Name = 0 };
// The pair with a null name ends the table. Position and value differ on purpose: position 0 is
// value 2 and position 2 is value 0, so mixing them up shows.
const xEnumWithNames::ePair CHECK_KINDS[] = {{"raw", 2}, {"tag", 1}, {"name", 0}, {nullptr, 0}};

using Tag = DDATemplatedSelectParam<string, TagName, &Choices>;
using Count = DDATemplatedParam<int, CountName, Utility::initial_value_ex<int, 1>>;
using Zone = DDATemplatedSelectParam<string, ZoneName, &Choices>;
using Units = DDATemplatedSetParam<string, UnitName, &Choices>;
using Scale = DDATemplatedParam<float, ScaleName>;
using Kind = DDATemplatedParam<CheckKind, KindName, Utility::initial_value_ex<CheckKind, CheckKind::Raw>>;
using Key = DDATemplatedBrowserParam<string, KeyName, KeyDialog>;

// A text, an int and two texts, then an enumeration and a float.
using Params = TriggerParamsList<Tag, TriggerParamsList<Count, TriggerParamsList<Zone, TriggerParamsList<Units, TriggerParamsList<Kind, Scale>>>>>;

// Each parameter is a base class with its own Value(), so callers have to name the one they mean,
// as in page.Count::Value().
class Page : public xDda::eServer, public Params {
public:
    void DDA_Handle() override { Params::HandleDDA(); }
};

// The template parameter hides the alias of the same name and is deduced from the argument, so a
// whole Page can be passed as well.
template <class Params>
string Compiled(const Params& params) {
    xHelper::eCompiler compiler;
    params.StoreParams(compiler);
    return compiler.Text();
}

string Stored(xDda::eServer& server) {
    return xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& writer) { xDda::xService::Store(server, writer); });
}

// Loads into the object as it stands, so a test can load several texts in turn into one page and
// watch a value change.
void LoadPage(xDda::eServer& server, const string& text) {
    auto reader = xIo::xSdl::eReader::FromText(text, "page");
    xDda::xService::Load(server, reader);
}

class ItemFrameworkTest : public ::testing::Test {
protected:
    void SetUp() override { xEnumWithNames::eTable<CheckKind>::Set(CHECK_KINDS); }
    // The table pointer is shared by the whole process, so it is cleared again and no later test
    // depends on this one's names.
    void TearDown() override { xEnumWithNames::eTable<CheckKind>::Set(nullptr); }
};

TEST_F(ItemFrameworkTest, AListCompilesItsParametersInDeclarationOrder) {
    Page page;
    // Each argument is preceded by a blank. The 1 and the 2 are the initial values given in the
    // aliases for Count and Kind; the float, which has none, starts at 0.0.
    EXPECT_EQ(Compiled(page), R"( "" 1 "" "" 2 0.0)") << "initial values; an empty text is a blank and two quotes";
    page.Tag::Value() = "guards";
    page.Count::Value() = -3;
    page.Zone::Value() = "yard";
    page.Units::Value() = "a b";
    // The value is held as the enumeration's number, not as the position in the table, and that
    // number is what goes into the script.
    page.Kind::Value() = 0;
    page.Scale::Value() = 2.5f;
    EXPECT_EQ(Compiled(page), R"( "guards" -3 "yard" "a b" 0 2.5)");
}

TEST_F(ItemFrameworkTest, TheEditorShowsEachParameterWithWhatItNeeds) {
    Page page;
    page.Tag::Value() = "guards";
    const xDda::ePage shown = xDda::ShowPage(page);
    // The rows follow the declaration order, so 0 is Tag, 2 is Zone, 3 is Units and 4 is Kind in
    // the checks below.
    ASSERT_EQ(shown.rows.size(), 6u);
    EXPECT_EQ(shown.rows[0].name, "Tag");
    EXPECT_EQ(shown.rows[0].info.browse, &Choices);
    // word1 tells whether the text holds anything: 1 for "guards", 0 for the zone that was left
    // empty.
    EXPECT_EQ(shown.rows[0].info.word1, 1u) << "a text that is not empty";
    EXPECT_EQ(shown.rows[2].info.word1, 0u);
    EXPECT_EQ(shown.rows[3].info.kind, Units::MULTIPLE_CHOICE);
    EXPECT_EQ(shown.rows[0].info.kind, 0);
    // The enumeration: its names in table order, its value shown as the position of its pair.
    ASSERT_NE(shown.rows[4].info.names, nullptr);
    EXPECT_EQ(shown.rows[4].info.names->Names(), (std::vector<string>{"raw", "tag", "name"}));
    // Kind starts as Raw, whose value is 2, but its pair comes first in the table, so the row
    // shows 0.
    EXPECT_EQ(shown.rows[4].value, xDda::eValue::Of(0));

    Key key;
    key.Display() = "Hello";
    // A parameter on its own is no server, so this wrapper lends it a page. It keeps a reference,
    // and the key has to outlive it.
    class KeyPage : public xDda::eServer {
    public:
        explicit KeyPage(Key& k) : key(k) {}
        void DDA_Handle() override { key.HandleDDA(); }
        Key& key;
    } keyPage(key);
    const xDda::ePage browsed = xDda::ShowPage(keyPage);
    ASSERT_EQ(browsed.rows.size(), 1u);
    EXPECT_EQ(browsed.rows[0].info.name, "key_box");
    EXPECT_EQ(browsed.rows[0].info.browseContext, &key.Value()) << "the dialog writes the chosen key into the parameter";
}

TEST_F(ItemFrameworkTest, AnEnumerationTakesPositionsInTheEditorAndTextsInTheFile) {
    Page page;
    // The editor sends a position and the parameter turns it into the value of that pair; the file
    // then gets the pair's name.
    ASSERT_TRUE(xDda::EditValue(page, xDda::MakePath({"Kind"}), xDda::eValue::Of(2)));
    EXPECT_EQ(page.Kind::Value(), 0) << "position 2 is \"name\", value 0";
    EXPECT_NE(Stored(page).find("{kind \"name\"}"), string::npos) << Stored(page);
    // The table has positions 0 to 2, so 7 finds no pair and the value becomes -1 instead of
    // keeping the earlier 0.
    xDda::EditValue(page, xDda::MakePath({"Kind"}), xDda::eValue::Of(7));
    EXPECT_EQ(page.Kind::Value(), -1) << "a position past the table";
    EXPECT_NE(Stored(page).find("{kind \"\"}"), string::npos) << "a value without a pair stores an empty text";

    // A bare word is read like a quoted text. The stored name is then looked up among the pairs,
    // and "tag" gives 1.
    LoadPage(page, "{kind tag}");
    EXPECT_EQ(page.Kind::Value(), 1);
    LoadPage(page, "{kind \"raw\"}");
    EXPECT_EQ(page.Kind::Value(), 2);
    // The value was 2 before this load, so the -1 shows that an unmatched text replaces the old
    // value.
    LoadPage(page, "{kind \"Raw\"}");
    EXPECT_EQ(page.Kind::Value(), -1) << "texts are compared exactly";
    LoadPage(page, "{kind sideways}");
    EXPECT_EQ(page.Kind::Value(), -1);
}

TEST_F(ItemFrameworkTest, APageStoresAndLoadsByEditorName) {
    Page page, again;
    page.Tag::Value() = "guards";
    page.Count::Value() = 4;
    page.Units::Value() = "a b";
    page.Scale::Value() = 0.1f;
    const string stored = Stored(page);
    // The names are in lower case, the kind is written as its text, and 0.1f comes out as 0.1 and
    // not with the digits of its nearest binary value.
    EXPECT_EQ(stored, "{tag \"guards\"}\n{count 4}\n{zone \"\"}\n{unit \"a b\"}\n{kind \"raw\"}\n{scale 0.1}\n");
    LoadPage(again, stored);
    EXPECT_EQ(Stored(again), stored);
}

class BrowsedKeyPage : public xDda::eServer, public Key {
public:
    void DDA_Handle() override { Key::HandleDDA(); }
};

TEST_F(ItemFrameworkTest, ABrowsedKeyIsStoredAsItselfAndShownOnThePageAsItsText) {
    BrowsedKeyPage page;
    // Loading sets two things: the key exactly as written, and the text shown for it, from which
    // the "<i>" markup is removed.
    LoadPage(page, "{key \"#advisor<i>\"}");
    EXPECT_EQ(page.Value(), "#advisor<i>");
    EXPECT_EQ(page.Display(), "#advisor") << "a key without text shows itself, without its markup";
    // Storing writes the key and not the shown text; otherwise the markup would be lost at the
    // first save.
    EXPECT_EQ(Stored(page), "{key \"#advisor<i>\"}\n");

    const xDda::ePage shown = xDda::ShowPage(page);
    ASSERT_EQ(shown.rows.size(), 1u);
    EXPECT_EQ(shown.rows[0].value, xDda::eValue::Of(string("#advisor"))) << "the page shows the key's text";
    EXPECT_EQ(shown.rows[0].info.browseContext, &page.Value()) << "the dialog stays on the key";
    // The dialog writes the key it chose and hands its text back to the page.
    page.Value() = "#title";
    // The steps copy what the dialog does: the key is written directly through the context
    // pointer, then the edit changes only the shown text.
    ASSERT_TRUE(xDda::EditValue(page, xDda::MakePath({"Key"}), xDda::eValue::Of(string("The title"))));
    EXPECT_EQ(page.Display(), "The title");
    EXPECT_EQ(page.Value(), "#title") << "the page's text never becomes the key";
}

TEST_F(ItemFrameworkTest, AnEditedTextThatWouldBreakTheScriptKeepsTheOldValue) {
    Page page;
    page.Tag::Value() = "guards";
    xConsole::eCapture console;
    // Inside a script a quote would end the text early and a closing brace could end the block, so
    // both are refused. An opening brace is accepted further down.
    for (const char* text : {"a\"b", "a}", "}"}) {
        SCOPED_TRACE(text);
        // Fails only if the edit reports success and the value has also changed; the return value
        // for a refused edit is left open.
        EXPECT_FALSE(xDda::EditValue(page, xDda::MakePath({"Tag"}), xDda::eValue::Of(string(text))) && page.Tag::Value() != "guards");
        EXPECT_EQ(page.Tag::Value(), "guards");
    }
    // One line for each refused text. The message names the parameter and the value that is kept,
    // so the user can see which field did not change.
    ASSERT_EQ(console.Lines().size(), 3u);
    EXPECT_EQ(console.Lines()[1], R"("Tag": a text holding '"' or '}' cannot go into a script; "guards" is kept)");
    EXPECT_EQ(console.Pieces()[0].mode, xConsole::MODE_ERROR);
    ASSERT_TRUE(xDda::EditValue(page, xDda::MakePath({"Tag"}), xDda::eValue::Of(string("a{b"))));
    EXPECT_EQ(page.Tag::Value(), "a{b");
}

// A term with a selector over the check kinds: "raw" and "tag" have variants, "name" has none.
constexpr char RAW_ATOM[] = "t_raw";
// A named array because a string literal cannot be a template argument. Its text becomes the first
// word of the compiled block, as in {t_tag "guards" 3}.
constexpr char TAG_ATOM[] = "t_tag";

class RawVariant : public SC_Variant<RAW_ATOM, Tag> {
public:
    void Describe(string& label) override { label = "R: " + Value(); }
};
// With two parameters the variant has two Value() members, so the tag's has to be named; the
// variant above has one and needs no qualifier.
class TagVariant : public SC_Variant<TAG_ATOM, TriggerParamsList<Tag, Count>> {
public:
    void Describe(string& label) override { label = "T: " + Tag::Value(); }
};

class SelectorTerm : public SC_Item<xHelper::eScriptTerm> {
public:
    // Variants are added under the enumeration's values, not its positions, and the selector takes
    // ownership of them. Value 0 gets none, which a test below relies on.
    SelectorTerm() {
        variants.Add(2, std::make_unique<RawVariant>());
        variants.Add(1, std::make_unique<TagVariant>());
    }
    const eInfo& IR_Info() const override {
        // One static registration shared by all objects of the class. Its factory returns a plain
        // pointer from new, so whoever calls it owns the term.
        static eInfo info("Selector term", [] { return static_cast<xHelper::eScriptTerm*>(new SelectorTerm); });
        return info;
    }
    void Store(xHelper::eCompiler& compiler) override { variants.Store(compiler); }
    string DDA_Export() const override { return variants.Describe(); }
    void HandleFields() override { variants.HandleDDA("type"); }

    // Reads the name table when the term is constructed, so a term has to be created after SetUp
    // has installed it. The 2 selects the raw variant at the start.
    SC_Variants variants{xEnumWithNames::eTable<CheckKind>::Get(), 2};
};

TEST_F(ItemFrameworkTest, TheSelectorChoosesTheVariantShownCompiledAndDescribed) {
    SelectorTerm term;
    xHelper::eCompiler compiler;
    term.Store(compiler);
    EXPECT_EQ(compiler.Text(), R"({t_raw ""})");

    // The type chooses variant 1, and the tag and count that follow belong to that variant's own
    // parameters.
    LoadPage(term, R"({properties {type tag} {tag "guards"} {count 3}})");
    EXPECT_EQ(term.variants.Selector(), 1);
    EXPECT_EQ(term.DDA_Export(), "T: guards");
    // The compiler is used a second time, so it is emptied first and the next comparison sees the
    // second term alone.
    compiler.Clear();
    term.Store(compiler);
    EXPECT_EQ(compiler.Text(), R"({t_tag "guards" 3})");
    EXPECT_EQ(Stored(term), "{properties\n\t{type \"tag\"}\n\t{tag \"guards\"}\n\t{count 3}\n}\n");
    // Each variant keeps its own values.
    ASSERT_TRUE(xDda::EditValue(term, xDda::MakePath({"properties", "type"}), xDda::eValue::Of(0)));
    EXPECT_EQ(term.variants.Selector(), 2);
    // Both variants have a Tag parameter, yet "guards" does not appear here, because each holds
    // its own copy.
    EXPECT_EQ(term.DDA_Export(), "R: ");
    term.variants.Select(1);
    EXPECT_EQ(term.DDA_Export(), "T: guards");
}

TEST_F(ItemFrameworkTest, ASelectorWithoutAVariantShowsTheTypeAloneAndCompilesNothing) {
    // Two ways to end up without a variant: "sideways" is not in the table at all, while "name" is
    // there with value 0 but has no variant added.
    for (const char* type : {"{type sideways}", "{type name}"}) {
        SCOPED_TRACE(type);
        SelectorTerm term;
        // The tag has no parameter to go to, and loading has to pass over it without failing.
        LoadPage(term, string("{properties ") + type + " {tag \"lost\"}}");
        EXPECT_EQ(term.variants.Selected(), nullptr);
        const xDda::ePage shown = xDda::ShowPage(term);
        ASSERT_EQ(shown.rows.size(), 1u);
        EXPECT_EQ(shown.rows[0].name, "type");
        EXPECT_EQ(term.DDA_Export(), "");
        xHelper::eCompiler compiler;
        term.Store(compiler);
        EXPECT_EQ(compiler.Text(), "");
    }
}

TEST_F(ItemFrameworkTest, TheTermMenuListsADottedNameAsASubMenuAndCreatesItBack) {
    // Static, because the registry links this object itself; it is removed again at the end so
    // that other tests see the menu as it was.
    static xHelper::eScriptTerm::eInfo dotted("a.b", [] { return static_cast<xHelper::eScriptTerm*>(new SelectorTerm); });
    xHelper::eScriptTerm::Registry().Append(dotted);
    xHelper::eTermList list;
    const std::vector<string> menu = list.Item_GetList();
    // The dot separates menu levels, so "a.b" is listed as "a/b", and the same spelling has to
    // lead back to the registration when an item is created.
    EXPECT_NE(std::find(menu.begin(), menu.end(), "a/b"), menu.end());
    EXPECT_EQ(std::find(menu.begin(), menu.end(), "a.b"), menu.end());
    EXPECT_NE(xHelper::eTermList().CreateItemByName("a/b"), nullptr);
    EXPECT_EQ(xHelper::eTermList().CreateItemByName("a.c"), nullptr);
    xHelper::eScriptTerm::Registry().Remove(dotted);
}

TEST_F(ItemFrameworkTest, ARegistrationIsFoundByItsExactNameBetweenTheGivenNodes) {
    using Info = xHelper::eScriptTerm::eInfo;
    // An entry without a name sits in the list to show that the walk steps over it instead of
    // comparing a null text.
    static Info unnamed(nullptr, [] { return static_cast<xHelper::eScriptTerm*>(new SelectorTerm); });
    static Info building("Tower exist", [] { return static_cast<xHelper::eScriptTerm*>(new SelectorTerm); });
    static Info later("Tower exist", [] { return static_cast<xHelper::eScriptTerm*>(new SelectorTerm); });
    auto& registry = xHelper::eScriptTerm::Registry();
    for (Info* info : {&unnamed, &building, &later}) registry.Append(*info);
    Info* const first = registry.First();
    using Game::TriggerSystem::FindRegistrationByName;
    EXPECT_EQ(FindRegistrationByName(first, static_cast<Info*>(nullptr), "Tower exist"), &building) << "the first of two";
    EXPECT_EQ(FindRegistrationByName(first, static_cast<Info*>(nullptr), "tower exist"), nullptr);
    EXPECT_EQ(FindRegistrationByName(first, static_cast<Info*>(nullptr), "Tower exist "), nullptr);
    EXPECT_EQ(FindRegistrationByName(first, static_cast<Info*>(nullptr), "Tower"), nullptr);
    // A null name matches nothing, not even the entry that has no name itself.
    EXPECT_EQ(FindRegistrationByName(first, static_cast<Info*>(nullptr), nullptr), nullptr);
    // The end node is both the limit and the answer for "not found", so a caller compares the
    // result with the end it passed in, which is null for a walk over the whole list.
    EXPECT_EQ(FindRegistrationByName(first, &later, "tower exist"), &later) << "no match answers the end";
    EXPECT_EQ(FindRegistrationByName(&unnamed, &later, "Tower exist"), &building);
    // Starting at the second of two equal names finds that one, so the start node is included in
    // the search.
    EXPECT_EQ(FindRegistrationByName(&later, static_cast<Info*>(nullptr), "Tower exist"), &later);
    EXPECT_EQ(xHelper::FindTermRegistration("Tower exist"), &building) << "the engine's look-up is the same walk";
    for (Info* info : {&unnamed, &building, &later}) registry.Remove(*info);
}

TEST(CompareByOperationTest, OperatorsWithADoubledLessThan) {
    struct eCase {
        const char* operation;
        int actual, expected;
        bool holds;
    };
    // The type is spelled out because a nested braced list has no type of its own to loop over. A
    // single "<" is not an operator here: 1 "<" 2 is false while 1 "<<" 2 is true, and "<=", "="
    // and an empty text do not hold either.
    for (const eCase& c : std::initializer_list<eCase>{
             {"==", 2, 2, true}, {"==", 1, 2, false}, {"!=", 1, 2, true}, {"!=", 2, 2, false},
             {"<<", 1, 2, true}, {"<<", 2, 2, false}, {"<", 1, 2, false}, {"<=", 1, 2, false},
             {"<<=", 2, 2, true}, {"<<=", 3, 2, false}, {">", 3, 2, true}, {">", 2, 2, false},
             {">=", 2, 2, true}, {">=", 1, 2, false}, {"", 1, 1, false}, {"=", 1, 1, false}}) {
        EXPECT_EQ(Utility::CompareByOperation(c.operation, c.actual, c.expected), c.holds)
            << c.actual << " " << c.operation << " " << c.expected;
    }
}

}  // namespace
