/*
 * Checks the registry of named, typed variables: registration, lookup, change signals, conversion
 * from text, and resetting. Registering returns a reference to the one variable of that name,
 * which other callers then share. Variables stay registered from test to test, so each test uses
 * names of its own.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/RegisterCore.h"
#include "engine/core/SetRegistry.h"

TEST(SetRegistry, RegistersWithDefaultsAndFindsByNameAndType) {
    xSet::eFloat& coefficient = xSet::RegisterFloat("test_zqResurrectCostCoefficient_2", 0.5f);
    xSet::eBool& flag = xSet::RegisterBool("test_zqShowBuildingValue", false, "Check city value");
    EXPECT_EQ(0.5f, coefficient.Get());
    EXPECT_EQ("Check city value", flag.Description());

    EXPECT_EQ(&coefficient, xSet::Search("test_zqResurrectCostCoefficient_2", xSet::eType::Float));
    // Search wants both name and type to match, whereas Find goes by name alone.
    EXPECT_EQ(nullptr, xSet::Search("test_zqResurrectCostCoefficient_2", xSet::eType::Int));
    EXPECT_EQ(&coefficient, xSet::Find("TEST_ZQRESURRECTCOSTCOEFFICIENT_2"));  // console names ignore case
    EXPECT_EQ(nullptr, xSet::Find("test_no_such_variable"));
}

TEST(SetRegistry, RegisteringAgainGivesTheSameVariable) {
    xSet::eInt& first = xSet::RegisterInt("test_zqRecordVideoFPS", 0);
    first.Set(25);
    xSet::eInt& second = xSet::RegisterInt("test_zqRecordVideoFPS", 0);
    EXPECT_EQ(&first, &second);
    // The second registration finds the variable and leaves its value at 25, not the default 0.
    EXPECT_EQ(25, second.Get());
    // A name keeps the type it was first registered with; asking for another type throws.
    EXPECT_THROW(xSet::RegisterBool("test_zqRecordVideoFPS", false), std::logic_error);
}

TEST(SetRegistry, SetAssignsOnlyADifferentValueAndSignalsIt) {
    xSet::eString& name = xSet::RegisterString("test_lastSingleSaveName", "");
    int signals = 0;
    // The listener refers to a local counter, so it has to be taken off by its handle before the
    // test ends.
    const int handle = name.Listen([&](xSet::eAbstract&) { ++signals; });
    EXPECT_TRUE(name.Set("save1"));
    EXPECT_FALSE(name.Set("save1"));
    EXPECT_EQ(1, signals);
    name.Assign("save2");  // the caller signals itself
    EXPECT_EQ(1, signals);
    name.OnChanged();
    EXPECT_EQ(2, signals);
    name.Unlisten(handle);
    name.Set("save3");
    EXPECT_EQ(2, signals);
}

TEST(SetRegistry, TextOfEachType) {
    struct Case {
        xSet::eAbstract* variable;
        const char* text;
        bool accepted;
        const char* after;
    };
    xSet::eBool& b = xSet::RegisterBool("test_text_bool", false);
    xSet::eInt& i = xSet::RegisterInt("test_text_int", 3);
    xSet::eFloat& f = xSet::RegisterFloat("test_text_float", 1.0f);
    xSet::eString& s = xSet::RegisterString("test_text_string", "zq");
    // Rows run in order on the same variables, so a refused text must leave what the row before it
    // set: "7x" and "" both leave the 7 from "+7". The value read back has one normal form, so
    // "true" reads as "1" and "2" as "2.0" for a float.
    const std::vector<Case> cases = {
        {&b, "true", true, "1"},   {&b, "0", true, "0"},       {&b, "yes", false, "0"},
        {&i, "-12", true, "-12"},  {&i, "+7", true, "7"},      {&i, "7x", false, "7"},   {&i, "", false, "7"},
        {&f, "2", true, "2.0"},    {&f, "0.25", true, "0.25"}, {&f, "nan", false, "0.25"},
        {&f, "abc", false, "0.25"}, {&s, "rts camera", true, "rts camera"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable->Name()) + " <- " + c.text);
        EXPECT_EQ(c.accepted, c.variable->SetText(c.text));
        EXPECT_EQ(c.after, c.variable->Text());
    }
    // The default text stays as registered, though the value is now 7.
    EXPECT_EQ("3", i.DefaultText());
    EXPECT_EQ(xSet::eType::String, s.Type());
}

TEST(SetRegistry, ResetAllRestoresEveryDefault) {
    xSet::eFloat& f = xSet::RegisterFloat("test_reset_float", 3.0f);
    xSet::eString& s = xSet::RegisterString("test_reset_string", "zq");
    f.Set(9.0f);
    s.Set("other");
    // This reaches every registered variable, including those left by other tests, so no test may
    // count on an earlier one's values.
    xSet::ResetAll();
    EXPECT_EQ(3.0f, f.Get());
    EXPECT_EQ("zq", s.Get());
}

TEST(RegisterCore, RegistersTheEngineOwnedVariablesOnce) {
    xCore::RegisterCore();
    // Repeating the call must be harmless, as several tests in one process register the core.
    xCore::RegisterCore();
    xSet::eAbstract* splash = xSet::Search("g_splash_name", xSet::eType::String);
    ASSERT_NE(nullptr, splash);
    // The variable exists with an empty text until something sets it.
    EXPECT_EQ("", splash->Text());
}
