// Each of these tests is the first to load the library in its process.
#include <dlfcn.h>
#include <optional>

#include "platform/qd0_ti/EmptyParentPackage.hpp"
#include "platform/qd0_ti/EnumArrays.hpp"
#include "platform/zobl/Object.hpp"
#include "platform/zobl/Script.hpp"
#include "tests/support/Errors.hpp"
#include "tests/support/Race.hpp"

namespace {

using namespace zobl;
using namespace zobl::script;
using qd::zero::ti::EmptyParentPackage;

ZOBPackage* package(const char* name) { return ZOBPackage::getPackage(internal::makeInterned(name)); }

Library load() { return {ORDALIS_LIBRARY, "ordalis_datamodel"}; }

TEST(Loading, RegistersThePackagesOnce) {
    if (package("ordalis") != nullptr) GTEST_SKIP() << "needs a process of its own, as CTest gives it";
    // RTLD_NOLOAD yields a handle only for a library that is already in the process, so null
    // proves that nothing has loaded it yet.
    EXPECT_EQ(dlopen(ORDALIS_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr) << "this program must not be linked to it";
    EXPECT_RAISES("UnknownName", construct("ordalis.Trigger"));
    EXPECT_RAISES("UnknownName", qd::zero::ti::createEnumArray("ordalis.RelOp", std::array{1}));

    const Library first = load();
    const ZOBClass* trigger = ZOBClass::getClass(internal::makeInterned("ordalis.Trigger"));
    const Library second = load();
    // The same address means that the second load kept the registered class, so pointers held from
    // the first stay valid.
    EXPECT_EQ(ZOBClass::getClass(internal::makeInterned("ordalis.Trigger")), trigger);
    EXPECT_STREQ(package("ordalis.conditional")->getInfo()->getName(), "conditional");
}

TEST(Loading, InPxrModeRegistersThemAnewAndOldObjectsGoOnWorking) {
    // The flag is global to the process. It is set around both loads and cleared before the
    // checks, so that it does not affect later ones.
    vkSetZoblUsingPXR(true);
    const Library first = load();
    const Value model = construct("qd.zero.Model");
    const Value oldTrigger = construct("ordalis.Trigger", model);
    const Library second = load();
    vkSetZoblUsingPXR(false);

    const Value newTrigger = construct("ordalis.Trigger", model);
    // Compares the addresses of the classes: the second load registered a new class under the same
    // name.
    EXPECT_NE(&vkGetArrayElement(oldTrigger.array(), 0)->getClass(),
              &vkGetArrayElement(newTrigger.array(), 0)->getClass());
    oldTrigger.set("type", "TIMED");
    const Value fault = construct("ordalis.KDFault", model);
    // An object of the new registration must accept one from the old, as both live in the same
    // model.
    fault.set("triggerOn", oldTrigger);
    EXPECT_EQ(fault.get("triggerOn").get("type").call("getLiteral").text(), "TIMED");
}

TEST(Loading, LeavesObjectsUsableAfterTheLibraryIsClosedAndUntilExit) {
    // Static, so that the values outlive the library object in the block below and are only
    // destroyed at exit. The optionals let them be filled after loading.
    static std::optional<Value> model;
    static std::optional<Value> fault;
    {
        const Library library = load();
        model = construct("qd.zero.Model");
        fault = construct("ordalis.KDFault", *model);
    }
    fault->set("probability", 0.5);
    EXPECT_EQ(fault->get("probability").number(), 0.5);
}

TEST(Loading, SaysWhyItFails) {
    EXPECT_RAISES("LibraryNotLoaded", Library("/no/such/library.so", "x"));
    // The file itself can be loaded, so here the name alone causes the failure.
    EXPECT_RAISES("LibraryNotLoaded", Library(ORDALIS_LIBRARY, "another_name"));
}

TEST(Loading, MakesMissingParentPackages) {
    EmptyParentPackage::registerPackage(std::make_unique<EmptyParentPackage>("one.two.three"));
    EXPECT_TRUE(package("one") && package("one.two") && package("one.two.three"));
    // The leading dot leaves the first part of the name empty, so there is no parent to make.
    EXPECT_RAISES("UnknownName",
                  EmptyParentPackage::registerPackage(std::make_unique<EmptyParentPackage>(".odd.name")));
}

TEST(Threads, RaceToTheEntryPoint) {
    void* library = dlopen(ORDALIS_LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr);
    const auto initialize = reinterpret_cast<void (*)()>(dlsym(library, "TKInitialize_ordalis_datamodel"));
    test::race([&](std::size_t) { initialize(); });
    // The exact count shows that racing initializers register each class once.
    EXPECT_EQ(package("ordalis")->getClasses().size(), 12U);
}

}  // namespace
