/*
 * Checks that modules are declared by group and name, made group by group and destroyed in
 * reverse. Each test module writes its making and destruction to one shared trace, which is
 * compared as a whole at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GlobalModule.h"

namespace {
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// The number makes each instantiation a type of its own and marks its lines in the trace.
template <int N>
class Module : public eGlobalModule {
public:
    Module() { Trace().push_back("make " + std::to_string(N)); }
    ~Module() override { Trace().push_back("destroy " + std::to_string(N)); }
    static std::unique_ptr<eGlobalModule> Create() { return std::make_unique<Module>(); }
};

class GlobalModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        eGlobalModule::ResetForTests();
        // Cleared after the reset, so nothing a leftover module writes while going can reach the
        // next trace.
        Trace().clear();
    }
    void TearDown() override { eGlobalModule::ResetForTests(); }
};
}  // namespace

TEST_F(GlobalModuleTest, GroupsAreMadeInOrderAndDestroyedInReverse) {
    eGlobalModule::Declare("app", "one", &Module<1>::Create);
    eGlobalModule::Declare("mod", "two", &Module<2>::Create);
    eGlobalModule::Declare("app", "three", &Module<3>::Create);
    // The first declaration of a name wins: "make 4" never shows up in the expected trace.
    eGlobalModule::Declare("app", "one", &Module<4>::Create);  // declared already

    GlobalCreate("app");
    GlobalCreate("app");  // made already
    EXPECT_NE(nullptr, eGlobalModule::GM_Get<Module<1>>("one"));
    // Declared, but its group has not been created yet.
    EXPECT_EQ(nullptr, eGlobalModule::GM_Get("two"));
    GlobalCreate("mod");
    EXPECT_NE(nullptr, eGlobalModule::GM_Get("two"));

    GlobalDestroy("mod");
    GlobalDestroy("app");
    EXPECT_EQ(nullptr, eGlobalModule::GM_Get("one"));
    const std::vector<std::string> expected = {"make 1", "make 3", "make 2", "destroy 2", "destroy 3", "destroy 1"};
    EXPECT_EQ(expected, Trace());
}
