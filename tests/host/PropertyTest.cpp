/*
 * Drives the properties of model elements through their host objects and checks reads, writes,
 * refusals, collections and object lifetime. The fixture walks the concrete classes by way of the
 * metamodel and hands a visitor a new object with one property at a time; sampleFor then picks a
 * value by the declared type, and same compares what comes back. Where the host side alone proves
 * too little, native leads from a host object to the element beneath it. Elements made in a test
 * share the fixture's model, so closing that model changes what later calls on them may do.
 */
#include <cmath>
#include <set>

#include "platform/zobl/Property.hpp"
#include "tests/support/HostFixture.hpp"

namespace test {
namespace {

using boost::posix_time::ptime;
using qd::zero::ModelElement;
using qd::zero::meta::Property;

// The time of day is 45,296 seconds and one microsecond, or 12:34:56.000001. The odd microsecond
// makes a conversion that rounds to milliseconds fail the round trip.
const ptime kTime(boost::gregorian::date(2031, 5, 17), boost::posix_time::microseconds(45'296'000'001));

/// As in "ordalis.Trigger.type".
std::string qualifiedName(const Property& property) {
    // The prefix is the type that owns the property, not the class being visited, so a property
    // reached through several subclasses gives one and the same name.
    return property->getOwningType()->getQualifiedName8() + '.' + gw::i18n::ustring_to_utf8(property->getName());
}

/// The properties of every class in the package and in the packages within it.
std::set<std::string> propertiesIn(const qd::zero::meta::Package& package) {
    std::set<std::string> properties;
    for (const auto& type : package->getMembers<qd::zero::meta::Class>()) {
        for (const Property& property : type->getMembers<Property>()) properties.insert(qualifiedName(property));
    }
    // The recursive call returns a temporary set, so merge can move its nodes instead of copying
    // the strings. The recursion ends at packages that contain no others.
    for (const auto& inner : package->getMembers<qd::zero::meta::Package>()) properties.merge(propertiesIn(inner));
    return properties;
}

// Holds the helpers the tests below share: the walk over all properties, a choice of sample
// values, a comparison by kind, and the step down to the native element.
class Properties : public HostTest {
protected:
    /// Calls `visit` with a new object for each property of each concrete class.
    template <class Visit>
    void forEachProperty(const Visit& visit) const {
        // A new object is made for every property, so a value or link left by one visit cannot
        // affect the next. The elements themselves stay in the shared model unless the visitor
        // destroys them.
        for (const std::string& className : concreteClasses()) {
            for (const Property& property : propertiesOf(metaClassOf(className))) {
                const std::string name = gw::i18n::ustring_to_utf8(property->getName());
                // The visitor's assertions run on the same lines for every property, so a failure
                // needs this trace to tell which class and property it concerns.
                SCOPED_TRACE(testing::Message() << className << '.' << name);
                visit(make(className), name, property);
            }
        }
    }

    /// A value for the property that is not its default.
    Value sampleFor(const Property& property) const {
        // Classes are tested first and get a new element. Names that match none of the listed
        // primitives are taken as enumerations and built from the number 2, so 2 has to be a
        // literal of every enumeration used here: setting a value without a literal is refused.
        const std::string& type = property->getType()->getQualifiedName8();
        if (property->getType()->isClass()) return make(type);
        // The letters outside ASCII make the round trip depend on correct text conversion.
        if (type == "String") return "größer";
        if (type == "UUID") return kUuid;
        if (type == "Boolean") return true;
        // One eighth is exact in binary, so the comparison with == in same needs no tolerance.
        if (type == "Real") return 0.125;
        if (type == "DateTime") return kTime;
        return construct(type, 2);
    }

    // Values of different host classes are never equal. Text, logicals, numbers and times compare
    // by content; a NaN would therefore differ from itself, which is why the test of special
    // values uses isnan instead.
    static bool same(const Value& left, const Value& right) {
        const std::string_view type = left.className();
        if (type != right.className()) return false;
        if (type == "char") return left.text() == right.text();
        if (type == "logical") return left.logical() == right.logical();
        if (type == "double") return left.number() == right.number();
        if (type == "datetime") return left.dateTime() == right.dateTime();
        // Enumeration objects built separately must count as equal, so their literals are
        // compared; that recursion ends at once in the text case. Elements and collections must be
        // the very same host object.
        return qaIsA(left.array(), "int32") ? same(left.call("getLiteral"), right.call("getLiteral"))
                                            : left.isSameObject(right);
    }

    // Returns a plain reference, which adds nothing to the element's use count. Something else,
    // such as the model or the host object, has to keep the element alive meanwhile.
    static ModelElement::Impl& native(const Value& object) {
        return *qd::zero::ti::findElement(object.array(), ModelElement::metaClass());
    }
};

// Each property is written and read back on an object, then given to a constructor in a record,
// and both objects must hold the same native value.
TEST_F(Properties, AreAllReadAndWrittenOnEveryClassThatHasThem) {
    std::set<std::string> seen;
    forEachProperty([&](const Value& object, const std::string& name, const Property& property) {
        seen.insert(qualifiedName(property));
        const Value value = sampleFor(property);
        // A collection cannot be replaced as a whole, so assignment is refused and the value goes
        // in through add. The native size of 1 shows that the add reached the element's own
        // storage and that the refused assignment left nothing there.
        if (property->isMany()) {
            EXPECT_REFUSED("ReadOnlyProperty", object.set(name, value));
            object.get(name).call("add", value);
            EXPECT_TRUE(object.get(name).call("at", 0).isSameObject(value));
            EXPECT_EQ(storedIn(native(object).This(), property).size(), 1U);
            return;
        }
        object.set(name, value);
        EXPECT_TRUE(same(object.get(name), value));
        // The very property of that name: an initializer finds it through the metamodel instead.
        if (property->getType()->isClass()) return;
        const auto read = [&](const Value& owner) {
            return native(owner).getPropertyValue(property, ModelElement::Impl::ReflectionPrivateTag::PUBLIC_ACCESS);
        };
        EXPECT_TRUE(read(object) == read(construct(object.className(), model, record({{name, value}}))));
    });
    // Closes the loop: a property that no concrete class carries would be missing from the visited
    // names. Properties of an abstract class count as soon as one concrete subclass shows them,
    // because names are taken from the owner.
    EXPECT_THAT(seen, testing::ContainerEq(propertiesIn(metaClassOf("ordalis.Fault")->getOwningPackage())));
}

TEST_F(Properties, RefuseEveryWrongKindOfValueAndChangeNothing) {
    const Value closedModel = construct("qd.zero.Model");
    closedModel.call("close");
    // One value of each foreign kind: empty, number, text, cell, record, collection and a closed
    // model. Some of them do suit certain properties, which the visitor works out as fits.
    const Value wrong[] = {
        Value(),    7, "text", cell({1}), record({{"a", 1}}), make("ordalis.FaultContainerSet").get("conditionals"),
        closedModel};
    forEachProperty([&](const Value& object, const std::string& name, const Property& property) {
        if (property->isMany()) return;
        const bool isLink = property->getType()->isClass();
        const std::string& type = property->getType()->getQualifiedName8();
        for (const Value& value : wrong) {
            SCOPED_TRACE(value.className());
            // A good value is put back before each attempt, so a link that was cleared by the
            // previous value is filled again and the size check below means something.
            object.set(name, sampleFor(property));
            // An empty value clears a link, text suits String, and a single number suits Real. The
            // size condition keeps an empty number from passing as a Real.
            const bool fits = (isLink && value.size() == 0) || (type == "String" && value.className() == "char") ||
                              (type == "Real" && value.className() == "double" && value.size() == 1);
            const std::string error = refusalOf([&] { object.set(name, value); });
            EXPECT_EQ(error.empty(), fits) << error;
            if (isLink) {
                EXPECT_EQ(error, fits ? "" : "CannotCastIncompatibleTypes");
                // After a refusal the link must still hold the sample; after an accepted empty
                // value it must hold nothing.
                EXPECT_EQ(object.get(name).size(), fits ? 0U : 1U);
            }
        }
        // For a link the dead element has the right type, so its being destroyed is the sole
        // ground for refusal. For other properties any element will do.
        const Value dead = make(isLink ? type : "ordalis.Trigger");
        model.call("destroyElement", dead);
        EXPECT_NE(refusalOf([&] { object.set(name, dead); }), "");
        EXPECT_NE(refusalOf([&] { object.set(name, object); }), "") << "an element of another class";
        for (const ModelElement& element : nativeModel()->getElements()) element->destroy();  // Keeps the states short.
    });
}

// Destroying the element and closing the model are checked in this order because the error for a
// write changes from ElementDestroyed to ModelClosed, while reads go on working.
TEST_F(Properties, OfADeadElementKeepTheirLastValues) {
    const Value fault = construct("ordalis.KDFault", model, record({{"faultName", "last"}}));
    model.call("destroyElement", fault);
    EXPECT_FALSE(fault.call("isValid").logical());
    EXPECT_RAISES("ElementDestroyed", fault.set("probability", 0.5));
    EXPECT_EQ(fault.get("probability").number(), 0.0);
    model.call("close");
    EXPECT_EQ(fault.get("faultName").text(), "last");
    EXPECT_RAISES("ModelClosed", fault.set("lastUpdated", kTime));
    // The link was never set, so what it yields has no element behind it, and reading a property
    // of that raises InvalidHandle.
    EXPECT_RAISES("InvalidHandle", fault.get("triggerOn").get("value"));
    EXPECT_RAISES("UnknownMember", fault.get("colour"));
}

TEST_F(Properties, RaiseAnErrorForAnObjectWithoutAnElement) {
    for (const zobl::ZOBClass* hostClass : hostClasses()) {
        // Built straight from the host class and bound to no element, so every getter has to
        // notice this itself.
        zobl::ZOBInterface unbound(*hostClass);
        for (const auto& property : hostClass->getMembers().properties)
            EXPECT_RAISES("InvalidHandle", property->getValue(&unbound));
    }
}

TEST_F(Properties, KeepNoHostObjectsAliveButStillRefuseAProxy) {
    const Value mode = make("ordalis.FailureMode");
    const Value proxy = model.call("createProxy", mode.call("StaticMetaClass"), kUuid);
    // Goes past the ordinary read to the property's own getter and asks it for its interfaces. The
    // cast to a reference throws std::bad_cast should the property be implemented by another
    // class.
    const auto interfaces = [](const Value& value) {
        const zobl::ZOBInterfacePtr object = vkGetArrayElement(value.array(), 0);
        const zobl::ZOBPropInfo& property = object->getClass().requireProperty("associatedFaults");
        return dynamic_cast<const zobl::factory::impl::PropertyImpl&>(property).getGetter().getInterfaces(object.get());
    };
    EXPECT_TRUE(interfaces(mode).empty());
    EXPECT_RAISES("CannotModifyProxy", interfaces(proxy));
}

TEST_F(Properties, TakeUuidsOnlyInTheHyphenatedForm) {
    const Value fault = make("ordalis.Fault");
    EXPECT_EQ(fault.get("resyncUUID").text(), "00000000-0000-0000-0000-000000000000");
    fault.set("resyncUUID", "0123ABCD-0123-4567-89AB-0123456789AB");
    EXPECT_EQ(fault.get("resyncUUID").text(), kUuid);
    // Surplus characters, braces and missing hyphens change the length, but three cases keep it at
    // 36 characters: a sign, a letter beyond f, and İ. The last is U+0130, whose low byte equals
    // the digit 0, so narrowing it to one byte would let it through.
    for (const std::string& text :
         {' ' + kUuid, kUuid + '0', '{' + kUuid + '}', '+' + kUuid.substr(1), "İ" + kUuid.substr(1),
          std::string("0123abcd0123456789ab0123456789ab"), kUuid.substr(0, 35) + 'g'}) {
        EXPECT_REFUSED("InvalidValue", fault.set("resyncUUID", text)) << text;
    }
}

TEST_F(Properties, KeepSpecialValues) {
    const Value fault = make("ordalis.Fault");
    EXPECT_TRUE(fault.get("lastUpdated").dateTime() == ptime(boost::gregorian::date(1970, 1, 1)));
    fault.set("lastUpdated", ptime());
    EXPECT_TRUE(fault.get("lastUpdated").dateTime().is_not_a_date_time());
    fault.set("probability", std::nan(""));
    EXPECT_TRUE(std::isnan(fault.get("probability").number()));
    // The explicit length of 7 carries the zero character into the string; without it the
    // constructor would stop there. The stored name ends before the zero.
    fault.set("faultName", std::string("cut\0off", 7));
    EXPECT_EQ(fault.get("faultName").text(), "cut");
}

TEST_F(Properties, TakeEnumerationsByObjectAndByName) {
    const Value trigger = make("ordalis.Trigger");
    trigger.set("type", literal("ordalis.TriggerType", "SIGNAL"));
    EXPECT_EQ(trigger.get("type").call("getValue").number(), 4);
    // Of several names in a cell the first one counts.
    trigger.set("type", cell({"TIMED", "MANUAL"}));
    EXPECT_EQ(trigger.get("type").call("getPublicIdentifier").text(), "TIMED");

    // An enumeration object may be built from a number that has no literal, and keeps it, but its
    // literal is then empty and a property refuses it. An empty value builds the number 0.
    const Value noLiteral = construct("ordalis.TriggerType", -7);
    EXPECT_EQ(noLiteral.call("getValue").number(), -7);
    EXPECT_EQ(noLiteral.call("getLiteral").text(), "");
    EXPECT_EQ(construct("ordalis.TriggerType", Value()).call("getValue").number(), 0);
    EXPECT_REFUSED("InvalidValue", trigger.set("type", noLiteral));
    // Names are matched with regard to case.
    EXPECT_REFUSED("InvalidValue", trigger.set("type", "timed"));
    EXPECT_REFUSED("InvalidValue", trigger.set("type", cell({})));
    EXPECT_REFUSED("CannotCastIncompatibleTypes", trigger.set("type", literal("ordalis.RelOp", "GT")));
    EXPECT_REFUSED("WrongType", construct("ordalis.TriggerType", cell({})));
}

TEST_F(Properties, GiveCollectionsThatCanBeEdited) {
    const Value faults = make("ordalis.FaultContainer").get("faults");
    const Value a = make("ordalis.KDFault");
    const Value b = make("ordalis.TVFault");
    EXPECT_EQ(faults.className(), "qd.zero.Sequence");
    faults.call("add", a);
    // Inserting at 0 moves the first fault to index 1, so the order is now b, a.
    faults.call("insertAt", b, 0);
    EXPECT_EQ(faults.call("indexOf", a).number(), 1);
    EXPECT_EQ(faults.call("at", 0).className(), "ordalis.TVFault");

    // With two elements the valid indexes are 0 and 1. These are below the range, between two
    // indexes, one past the end, too large for an integer type, and not a number.
    for (const double index : {-1.0, 0.5, 2.0, 1e300, std::nan("")})
        EXPECT_REFUSED("InvalidValue", faults.call("removeAt", index));
    const Value trigger = make("ordalis.Trigger");
    EXPECT_REFUSED("CannotAddIncompatibleTypes", faults.call("add", trigger));
    // The same foreign values serve as element for four methods and then as index for insertAt.
    // There the error may vary, as 7 is a number out of range and others are no number, so just
    // its presence is checked.
    for (const Value& value : {Value(7), Value("text"), cell({1}), record({}), model}) {
        for (const char* method : {"add", "remove", "contains", "indexOf"}) {
            EXPECT_REFUSED("CannotCastIncompatibleTypes", faults.call(method, value));
        }
        EXPECT_NE(refusalOf([&] { faults.call("insertAt", a, value); }), "");
    }
    // The fault already sits at index 1, so putting it at 0 as well would make it appear twice.
    EXPECT_REFUSED("CannotAddSecondObject", faults.call("replaceAt", a, 0));

    faults.call("remove", b);
    EXPECT_FALSE(faults.call("contains", b).logical());
    faults.call("clear");
    // Clearing the collection also cuts the link at the other end.
    EXPECT_EQ(a.get("faultContainer").size(), 0U);
}

TEST_F(Properties, BindOneHostObjectThatHoldsOneReference) {
    // The empty nested record is enough to create a trigger and link it to the fault.
    const Value fault = construct("ordalis.KDFault", model, record({{"triggerOn", record({})}}));
    const Value container = make("ordalis.FaultContainer");
    // Takes the use count before any object from get is bound, then expects exactly one more while
    // two reads yield the same object, and the old count once the inner scope has released it.
    const auto expectOneReference = [](const ModelElement::Impl& element, const auto& get) {
        const auto unbound = element.useCount();
        {
            const Value first = get();
            EXPECT_TRUE(first.isSameObject(get()));
            EXPECT_EQ(element.useCount(), unbound + 1);
        }
        EXPECT_EQ(element.useCount(), unbound);
    };
    const ModelElement::Impl& trigger = native(fault.get("triggerOn"));
    expectOneReference(trigger, [&] { return fault.get("triggerOn"); });
    // The collection is counted on its container, since its host object holds the element that
    // owns it.
    expectOneReference(native(container), [&] { return container.get("faults"); });
    expectOneReference(*metaClassOf("ordalis.Fault"), [] { return callStatic("ordalis.Fault", "StaticMetaClass"); });
    EXPECT_EQ(native(container).useCount(), 2) << "the model and the constructor's binding";

    // The host object of the owner is a temporary and gone after this statement. The collection
    // must still answer after the model is closed, with a size of 0 and no error.
    const Value outlivesItsOwner = make("ordalis.FailureMode").get("associatedFaults");
    model.call("close");
    EXPECT_EQ(outlivesItsOwner.call("size").number(), 0);
}

}  // namespace
}  // namespace test
