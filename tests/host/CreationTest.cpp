/*
 * Creates elements by name through the host facade, with constructors, createInto methods and
 * nested initializers, and checks the result or the error. The tests work on the fixture's model
 * and share kUuid, so the loops destroy an element made with that UUID before using it again.
 * wrongValues supplies unusable inputs, and kContainments supplies the owners, methods and
 * children. One test goes past the facade and invokes the registered methods directly.
 */
#include <functional>

#include "platform/qd0/ModelListener.hpp"
#include "tests/support/HostFixture.hpp"

namespace test {
namespace {

class Creation : public HostTest {
protected:
    // An initializer whose metaClass field names the class to create, which a containment of an
    // abstract type needs.
    static Value ofClass(const char* name) { return record({{"metaClass", name}}); }

    /// One value of each kind that is no model, initializer or UUID.
    std::vector<Value> wrongValues() const {
        const Value dead = make("ordalis.Trigger");
        model.call("destroyElement", dead);
        const Value closed = construct("qd.zero.Model");
        closed.call("close");
        return {Value(), 7, "text", cell({1}), record({{"colour", 1}}), make("ordalis.Trigger"), dead, closed};
    }
};

TEST_F(Creation, ConstructsEveryClassWithEveryMixOfInitializerAndUuid) {
    for (const std::string& name : concreteClasses()) {
        SCOPED_TRACE(name);
        const auto properties = propertiesOf(metaClassOf(name));
        // The first String property is the field that the initializer sets, so the loop relies on
        // every concrete class having one.
        const auto isText = [](const auto& property) { return property->getType()->getQualifiedName8() == "String"; };
        const std::string field = gw::i18n::ustring_to_utf8((*std::ranges::find_if(properties, isText))->getName());
        const Value init = record({{field, "given"}});
        // Destroying the object at the end keeps two live elements from sharing kUuid and lets the
        // model be empty after the loop. An object made without a UUID must report some other one.
        const auto expect = [&](const Value& object, bool initialized, bool identified) {
            EXPECT_EQ(object.className(), name);
            EXPECT_EQ(object.get(field).text(), initialized ? "given" : "");
            EXPECT_EQ(object.call("getUuid").text() == kUuid, identified);
            model.call("destroyElement", object);
        };
        expect(construct(name, model), false, false);
        expect(construct(name, model, init), true, false);
        expect(construct(name, model, kUuid), false, true);
        expect(construct(name, model, init, kUuid), true, true);
        // Initializer and UUID are accepted in either order, whereas two of the same kind are
        // refused in the next test.
        expect(construct(name, model, kUuid, init), true, true);
    }
    EXPECT_EQ(model.call("size").number(), 0);
}

TEST_F(Creation, ConstructorsRefuseWhatTheyCannotUse) {
    const std::vector<Value> wrong = wrongValues();
    for (const std::string& name : concreteClasses()) {
        SCOPED_TRACE(name);
        EXPECT_REFUSED("CannotCreateWithoutModel", construct(name));
        EXPECT_REFUSED("InvalidValue", construct(name, model, kUuid, kUuid));
        EXPECT_REFUSED("InvalidValue", construct(name, model, record({}), record({})));
        EXPECT_REFUSED("WrongInputCount", construct(name, model, record({}), kUuid, 4));
        for (const Value& value : wrong) {
            // A struct is read as an initializer, so its unknown field 'colour' is what gets
            // reported; the other values are neither initializer nor UUID.
            const char* key = value.className() == "struct" ? "InvalidInitializerField" : "InvalidValue";
            EXPECT_REFUSED("CannotCreateWithoutModel", construct(name, value, value));
            EXPECT_REFUSED(key, construct(name, model, value));
            EXPECT_REFUSED(key, construct(name, model, kUuid, value));
        }
    }
    EXPECT_REFUSED("AbstractClass", construct("ordalis.Fault", model));
    EXPECT_REFUSED("InvalidValue", construct("ordalis.KDFault", model, ofClass("ordalis.Trigger")));
    EXPECT_REFUSED("InvalidValue", construct("ordalis.KDFault", model, ofClass("ordalis.Fault")));
}

TEST_F(Creation, AConstructorThatFailsAfterBindingLeavesNoElementBehind) {
    /// Fails the commit that ends the construction, the last of those that it makes.
    struct LastCommitFails : qd::zero::ModelListener {
        void transactionCommitted(const boost::optional<qd::zero::Value>& /*result*/) override {
            // While failing is 0 nothing is thrown, because commits is at least 1 here.
            if (++commits == failing) throw std::runtime_error("refused");
        }
        int commits = 0;
        int failing = 0;
    } listener;
    const auto constructTree = [&] {
        return construct("ordalis.FaultContainerSet", model, record({{"faultContainers", record({})}}), kUuid);
    };
    nativeModel()->setListener(&listener);
    model.call("destroyElement", constructTree());
    // If the first run made 4 commits, 3 belong to the construction: failing becomes 3 and commits
    // restarts at 0, so the second run throws at its third. Both runs must use the same arguments,
    // which constructTree ensures.
    listener.failing = std::exchange(listener.commits, 0) - 1;  // Destroying made one of them.
    EXPECT_THROW(constructTree(), std::runtime_error);
    // The listener is local to this test, so the model has to drop its pointer before the body
    // ends.
    nativeModel()->setListener(nullptr);

    EXPECT_EQ(model.call("size").number(), 0);
    EXPECT_EQ(constructTree().call("getUuid").text(), kUuid);
}

TEST_F(Creation, InitializersDescribeWholeTreesAndNameABadField) {
    const Value loose = make("ordalis.Fault");
    const Value mode = construct("ordalis.FailureMode", model, record({{"associatedFaults", cell({loose})}}));
    const auto container = [&](const Value& type) {
        const Value byMetaClass = record({{"metaClass", callStatic("ordalis.TVFault", "StaticMetaClass")},
                                          {"failureMode", mode},
                                          {"triggerOn", record({{"type", type}})}});
        return construct("ordalis.FaultContainer", model,
                         record({{"faults", cell({ofClass("ordalis.KDFault"), byMetaClass})}}));
    };
    const Value second = container("TIMED").get("faults").call("at", 1);
    // The initializer sets no domain, so this is the value that a new TVFault starts with.
    EXPECT_EQ(second.get("domain").call("getLiteral").text(), "TORVIK");
    EXPECT_EQ(second.get("triggerOn").get("type").call("getLiteral").text(), "TIMED");
    // Setting failureMode on the fault also adds it to the other end, associatedFaults, after the
    // loose fault at index 0.
    EXPECT_EQ(mode.get("associatedFaults").call("indexOf", second).number(), 1);

    EXPECT_REFUSED("InvalidInitializerField", container("SOMETIMES"));
    // The number 3 is refused although TIMED has that value, and the message lists the fields from
    // the outermost to the innermost.
    EXPECT_THAT([&] { container(3); },
                testing::ThrowsMessage<std::exception>(testing::ContainsRegex("'faults'.*'triggerOn'.*'type'")));
    // In turn: no class for a containment whose type is abstract, an element class that is no
    // fault, an enumeration, and an existing element in place of a record.
    for (const Value& child : {record({}), ofClass("ordalis.Trigger"), ofClass("ordalis.RelOp"), loose}) {
        EXPECT_REFUSED("InvalidInitializerField",
                       construct("ordalis.FaultContainer", model, record({{"faults", child}})));
    }
}

TEST_F(Creation, BadInputIsRefusedWithAClearErrorAndChangesNothing) {
    const Value fault = make("ordalis.KDFault");
    // Copied out within the same statement, because the record that owns it is a temporary.
    const qaArray_tag::Record empty = record({}).array()->as<qaArray_tag::Records>()->front();
    const Value twoRecords(qaArray_tag{qaArray_tag::Records{empty, empty}});
    const Value twoTimes(qaArray_tag{qaArray_tag::DateTimes{{}, {}}});
    std::string underscored = kUuid;
    // Index 8 is the first hyphen of the 8-4-4-4-12 form; the length stays right, so only the
    // character can give the text away.
    underscored[8] = '_';
    const struct {
        const char* input;
        std::function<void()> use;
        const char* key;
        const char* says;
    } kCases[] = {
        {"a UUID with another character for a hyphen", [&] { fault.set("resyncUUID", underscored); }, "InvalidValue",
         "not valid"},
        {"the same, to create with", [&] { construct("ordalis.Trigger", model, underscored); }, "InvalidValue",
         "not valid"},
        {"two records as one initializer", [&] { construct("ordalis.Trigger", model, twoRecords); }, "InvalidValue",
         "not valid"},
        {"two time stamps for a single date-time", [&] { fault.set("lastUpdated", twoTimes); },
         "CannotCastIncompatibleTypes", "type 'datetime'"},
        {"the same, in an initializer",
         [&] {
             construct("ordalis.KDFault", model, record({{"lastUpdated", twoTimes}}));
         },
         "InvalidInitializerField", "Field 'lastUpdated'"},
        {"several children for a single containment",
         [&] {
             construct("ordalis.KDFault", model, record({{"triggerOn", twoRecords}}));
         },
         "InvalidInitializerField", "Field 'triggerOn'"},
        {"an unknown initializer field",
         [&] {
             construct("ordalis.Trigger", model, record({{"bogus", 1}}));
         },
         "InvalidInitializerField", "Class 'ordalis.Trigger' has no property 'bogus'"},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.input);
        // The call runs twice, once for the key and once for the message, so a refused attempt
        // must leave the next one to fail in the same way.
        EXPECT_REFUSED(row.key, row.use());
        EXPECT_THAT(row.use, testing::ThrowsMessage<std::exception>(testing::HasSubstr(row.says)));
    }
}

TEST_F(Creation, AModelDestroysOnlyItsOwnElements) {
    const Value other = construct("qd.zero.Model");
    const Value foreign = construct("ordalis.Trigger", other);
    EXPECT_REFUSED("ElementOfAnotherModel", model.call("destroyElement", foreign));
    // The refusal must leave the element alive; its own model can still destroy it, and the handle
    // answers isValid even after that.
    EXPECT_TRUE(foreign.call("isValid").logical());
    other.call("destroyElement", foreign);
    EXPECT_FALSE(foreign.call("isValid").logical());
}

// One containment, with the createInto method that fills it. The child is a concrete class that
// fits; isAbstract says that the declared type is abstract, so the caller has to name a class.
struct Containment {
    const char* owner;
    const char* method;
    const char* property;
    const char* child;
    bool isAbstract = false;
};

// triggerOn holds a single child and the others hold many. TVFault gets its method from
// ordalis.Fault, which covers a call through a subclass.
constexpr Containment kContainments[] = {
    {"ordalis.FailureModeContainer", "createIntoFailureModes", "failureModes", "ordalis.FailureMode"},
    {"ordalis.FaultContainerSet", "createIntoFaultContainers", "faultContainers", "ordalis.FaultContainer"},
    {"ordalis.FaultContainerSet", "createIntoConditionals", "conditionals", "ordalis.conditional.Conditional"},
    {"ordalis.FaultContainer", "createIntoFaults", "faults", "ordalis.VLFault", true},
    {"ordalis.TVFault", "createIntoTriggerOn", "triggerOn", "ordalis.Trigger"},
    {"ordalis.conditional.Conditional", "createIntoSymbols", "symbols", "ordalis.conditional.ModelElementSymbol", true},
};

TEST_F(Creation, CreatesIntoEveryContainment) {
    for (const Containment& row : kContainments) {
        SCOPED_TRACE(row.method);
        const Value owner = make(row.owner);
        // A new child is the last of a sequence, at index 0 when the size is 1, or else the
        // property's value itself. Only a child with kUuid is destroyed; the others stay, so a
        // later child of triggerOn has to take the place of the earlier one.
        const auto expectAttached = [&](const Value& child, bool identified) {
            const Value held = owner.get(row.property);
            const bool isMany = held.className() == "qd.zero.Sequence";
            EXPECT_TRUE(child.isSameObject(isMany ? held.call("at", held.call("size").number() - 1) : held));
            EXPECT_EQ(child.className(), row.child);
            EXPECT_EQ(child.call("getUuid").text() == kUuid, identified);
            if (identified) model.call("destroyElement", child);
        };
        expectAttached(owner.call(row.method, ofClass(row.child)), false);
        expectAttached(owner.call(row.method, ofClass(row.child), kUuid), true);
        if (row.isAbstract) {
            EXPECT_REFUSED("InvalidValue", owner.call(row.method));
            EXPECT_REFUSED("InvalidValue", owner.call(row.method, record({})));
        } else {
            expectAttached(owner.call(row.method), false);
            expectAttached(owner.call(row.method, kUuid), true);
        }
    }
}

TEST_F(Creation, CreateIntoRefusesWhatItCannotUseAndLeavesNoStrayElement) {
    const std::vector<Value> wrong = wrongValues();
    for (const Containment& row : kContainments) {
        SCOPED_TRACE(row.method);
        const Value owner = make(row.owner);
        const Value init = ofClass(row.child);
        owner.call(row.method, init);
        EXPECT_REFUSED("InvalidValue", owner.call(row.method, ofClass("ordalis.FaultContainerSet")));
        EXPECT_REFUSED("InvalidValue", owner.call(row.method, kUuid, kUuid));
        for (const Value& value : wrong) {
            // Called as a static method, the wrong value itself takes the place of the owner.
            EXPECT_REFUSED("InvalidHandle", callStatic(row.owner, row.method, value, init));
            // The key may differ with the value, so only the presence of an error is checked.
            EXPECT_NE(refusalOf([&] { owner.call(row.method, value); }), "");
            EXPECT_NE(refusalOf([&] { owner.call(row.method, init, value); }), "");
        }
        model.call("destroyElement", owner);
        EXPECT_REFUSED("InvalidHandle", owner.call(row.method, init));
    }
}

// The facade checks every signature first; a host need not.
TEST_F(Creation, MethodsCopeWithCallsThatNoSignatureHasChecked) {
    // Calls a registered method without checkCall and returns the number of outputs it reports.
    // The array pointers are borrowed from the inputs, which outlive the call.
    const auto invoke = [](const char* className, const char* method, qaArray_tag** outputs,
                           const std::vector<Value>& inputs) {
        std::vector<qaArray_tag*> arrays(inputs.size());
        std::ranges::transform(inputs, arrays.begin(),
                               [](const Value& input) { return const_cast<qaArray_tag*>(input.array()); });
        int produced = 0;
        zobl::ZOBClass::requireClass(zobl::internal::makeInterned(className))
            .requireMethod(method)
            .invoke(0, &produced, outputs, static_cast<int>(arrays.size()), arrays.data());
        return produced;
    };
    const Value fault = make("ordalis.Fault");
    // Passes one input more than the signature allows and no place for the output; the method
    // still creates the child and reports one output.
    EXPECT_EQ(invoke("ordalis.Fault", "createIntoTriggerOn", nullptr, {fault, record({}), kUuid, "ignored"}), 1);
    EXPECT_EQ(fault.get("triggerOn").call("getUuid").text(), kUuid);
    EXPECT_REFUSED("InvalidValue", invoke("ordalis.Fault", "createIntoTriggerOn", nullptr, {fault, kUuid, record({})}));

    for (const Value& value : wrongValues()) {
        // The facade refuses the value by signature, while the method called directly returns an
        // empty array for it.
        EXPECT_REFUSED("WrongType", callStatic("ordalis.RelOp", "getLiteral", value));
        qaArray_tag* slot = nullptr;
        invoke("ordalis.RelOp", "getLiteral", &slot, {value});
        EXPECT_TRUE(qaIsEmpty(qaArrayPtr(slot).get()));
    }
    qaArray_tag* slot = nullptr;
    EXPECT_EQ(invoke("ordalis.RelOp", "getValue", &slot, {}), 1);
    EXPECT_EQ(slot, nullptr) << "the value 0, for want of an object";
}

TEST_F(Creation, AChildThatAProxyRefusesStaysAtTheTopLevel) {
    const Value proxy = model.call("createProxy", callStatic("ordalis.FaultContainer", "StaticMetaClass"), kUuid);
    EXPECT_REFUSED("CannotModifyProxy", proxy.get("faults"));
    EXPECT_REFUSED("CannotModifyProxy", proxy.set("isEnabled", false));
    // The child is created before the proxy refuses to hold it, so this call does leave something
    // behind, unlike the two above.
    EXPECT_RAISES("CannotModifyProxy", proxy.call("createIntoFaults", ofClass("ordalis.KDFault")));
    // The proxy and the KDFault that could not be attached.
    EXPECT_EQ(model.call("size").number(), 2);
}

}  // namespace
}  // namespace test
