#pragma once

#include <string>
#include <vector>

#include "platform/qd0/meta/MetaRegistry.hpp"
#include "platform/qd0_ti/Binding.hpp"
#include "platform/zobl/Package.hpp"
#include "platform/zobl/Script.hpp"
#include "tests/support/Errors.hpp"
#include "tests/support/ModelState.hpp"

namespace test {

using namespace zobl::script;

inline const std::string kUuid = "0123abcd-0123-4567-89ab-0123456789ab";

/// Loads the library as the host does. What the tests do goes through the script facade; only to check the outcome do
/// they look at the descriptions and the native model.
class HostTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(brokenLinkIn(nativeModel()), ""); }

    qd::zero::Model nativeModel() const { return qd::zero::ti::findModel(model.array()); }

    static qd::zero::meta::Class metaClassOf(std::string_view name) {
        return qd::zero::meta::Class(
            qd::zero::meta::MetaRegistry::getInstance()->getType(gw::i18n::utf8_to_ustring(name)));
    }

    /// In the order of their registration, and defined.
    static std::vector<zobl::ZOBClass*> hostClasses() {
        std::vector<zobl::ZOBClass*> classes;
        for (const char* name : {"ordalis", "ordalis.conditional"}) {
            for (const auto* entry : zobl::ZOBPackage::getPackage(zobl::internal::makeInterned(name))->getClasses()) {
                classes.push_back(zobl::ZOBClass::getClass(entry->getInternedName()));
            }
        }
        return classes;
    }

    static std::vector<std::string> concreteClasses() {
        std::vector<std::string> names;
        for (const auto* hostClass : hostClasses()) {
            const zobl::ZOBClassInfo& info = hostClass->getInfo();
            if (info.isHandleClass() && !info.isAbstract()) names.emplace_back(info.getQualifiedName());
        }
        return names;
    }

    /// A new object of the class or, if that is abstract, of a subclass.
    Value make(const std::string& className) const {
        if (className == "ordalis.Fault") return make("ordalis.VLFault");
        if (className == "ordalis.conditional.Symbol") return make("ordalis.conditional.ExpressionSymbol");
        return construct(className, model);
    }

    /// The key of the error that `work` raises, if any. An error must leave the model as it was.
    template <class Work>
    std::string refusalOf(const Work& work) const {
        const std::string before = stateOf(nativeModel());
        std::string key = errorOf(work);
        if (!key.empty()) {
            EXPECT_EQ(stateOf(nativeModel()), before);
        }
        return key;
    }

    const Library library{ORDALIS_LIBRARY, "ordalis_datamodel"};
    const Value model = construct("qd.zero.Model");
};

}  // namespace test

#define EXPECT_REFUSED(key, ...) EXPECT_EQ(refusalOf([&] { static_cast<void>(__VA_ARGS__); }), key)
