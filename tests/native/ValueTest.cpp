/*
 * Pins down how the generic value holder behaves: copying, comparing, hashing, moving and refusing
 * a wrong type. It also covers the calls that must cope with empty type or property handles, and
 * the serializers that turn enumeration literals into text and back. Values are built by static
 * create functions from a type or property handle, mostly taken from handles(), and are then read
 * back as C++ types. Refusals are matched by error name, so renaming an error breaks these tests.
 * Most serializer checks find their serializer by type and key in the process-wide registry.
 */
#include <cmath>

#include <boost/lexical_cast.hpp>

#include "metamodel/EnumPropertySerializers.hpp"
#include "platform/qd0/meta/AbstractMetaPackage.hpp"
#include "tests/support/Fixture.hpp"

namespace test {
namespace {

using boost::posix_time::ptime;
using Values = ModelTest;
using EmptyHandles = ModelTest;
using Domains = std::vector<DomainType>;
using enum DomainType;

// Runs one payload type through the whole contract. The two samples must differ in equality and in
// hash, and the first should not be T{}, because a value without payload reads back as T{} and is
// still expected to be unequal to it.
template <class T>
void expectBehavesAsValue(const meta::Type& type, const T& one, const T& other) {
    SCOPED_TRACE(type->getQualifiedName8());
    const Value value = Value::createPrimitiveValue(type, one);
    Value copy = value;
    // Different addresses show that the copy owns its payload, so assigning to it later cannot
    // disturb the original.
    EXPECT_NE(copy.getPayload(), value.getPayload());
    EXPECT_TRUE(copy.getValue<T>() == one);
    EXPECT_TRUE(copy == value);
    EXPECT_EQ(copy.hash(), value.hash());

    // Assigns over a value that already holds a payload, so the old content must be replaced, not
    // merely hidden.
    copy = Value::createPrimitiveValue(type, other);
    EXPECT_FALSE(copy == value);
    EXPECT_NE(copy.hash(), value.hash());

    // Built from the meta alone, this has a type and kind but no payload. It reads as T{}, hashes
    // to 0 and extracts nothing.
    const Value withoutPayload(value.getMeta());
    EXPECT_TRUE(withoutPayload.getValue<T>() == T{});
    EXPECT_TRUE(withoutPayload == Value(value.getMeta()));
    EXPECT_FALSE(withoutPayload == value);
    EXPECT_EQ(withoutPayload.hash(), 0U);
    EXPECT_TRUE(withoutPayload.extract().empty());

    // What a move leaves keeps its functions, and so does a copy of it.
    Value moved = Value::createPrimitiveValue(type, one);
    const Value taken = std::move(moved);
    for (const Value& hollow : {moved, Value(moved)}) {  // NOLINT(bugprone-use-after-move): the rest is tested
        EXPECT_EQ(hollow.hash(), 0U);
        EXPECT_TRUE(hollow.extract().empty());
    }

    // Each of these two metas is wrong in one half only: the right type with kind NONE, then the
    // right kind with an empty type. Both halves must match before a value can be read.
    EXPECT_RAISES("CannotCastIncompatibleTypes", Value(ValueMeta(type, ValueKind::NONE)).getValue<T>());
    EXPECT_RAISES("CannotCastIncompatibleTypes", Value(ValueMeta({}, value.getMeta().kind)).getValue<T>());
    // None of the callers below passes RelOp content, so this type is wrong for every T the
    // template is used with.
    EXPECT_RAISES("CannotCastIncompatibleTypes", Value::createPrimitiveValue(handles().m_RelOp, one));
    EXPECT_RAISES("CannotCastIncompatibleTypes", value.getValue<ModelElement>());
    EXPECT_RAISES("CannotCastIncompatibleTypes", value.checkCompatible<AbstractPrimitiveCollection&>());
}

TEST_F(Values, OfEveryPayloadTypeCopyCompareHashAndRefuseAWrongType) {
    using Types = meta::StandardTypes;
    const ptime epoch(boost::gregorian::date(1970, 1, 1));
    // T is given explicitly because the literals would otherwise deduce an array type instead of a
    // string.
    expectBehavesAsValue<std::u16string>(Types::stringMeta, u"one", u"One");
    expectBehavesAsValue(Types::uuidMeta, a->getUuid(), b->getUuid());
    expectBehavesAsValue(Types::booleanMeta, true, false);
    expectBehavesAsValue(Types::realMeta, 0.5, 0.25);
    // The times differ by a single microsecond, so equality and hash must both keep that
    // resolution.
    expectBehavesAsValue(Types::dateTimeMeta, epoch, epoch + boost::posix_time::microseconds(1));
    expectBehavesAsValue(handles().m_DomainType, TORVIK, static_cast<DomainType>(-1));
    // The same type handle serves a single literal, a sequence and a set, so the kind comes from
    // the C++ payload type. Here only the order differs, which must change both equality and hash.
    expectBehavesAsValue(handles().m_DomainType, Domains{KANDOR, TORVIK}, Domains{TORVIK, KANDOR});
    expectBehavesAsValue(handles().m_DomainType, std::set{KANDOR}, std::set{KANDOR, TORVIK});
}

// Fixes exact hash numbers, so changing a formula, seed or mixing order fails here even if hashes
// stay consistent with equality. The expected values come from std::_Hash_bytes, which ties the
// test to libstdc++.
TEST_F(Values, HashByFixedFormulas) {
    const auto real = [](double number) { return Value::createPrimitiveValue(meta::StandardTypes::realMeta, number); };
    const auto domains = [](const auto& content) {
        return Value::createPrimitiveValue(handles().m_DomainType, content);
    };
    // The two zeros compare equal and so must hash alike, although their bytes differ in the sign
    // bit. Hashing the raw bytes of -0.0 would break that rule, hence the fixed 0.
    EXPECT_TRUE(real(0.0) == real(-0.0));
    EXPECT_EQ(real(-0.0).hash(), 0U);
    EXPECT_FALSE(real(NAN) == real(NAN));
    EXPECT_EQ(domains(TORVIK).hash(), 3U);
    EXPECT_EQ(domains(Domains{}).hash(), 0U);
    EXPECT_EQ(domains(Domains{KANDOR, VELLORA}).hash(), 0x2ec71ff6f0486f3cU);
    // A std::set iterates in ascending order, so it is mixed as KANDOR, VELLORA however it was
    // written. It therefore gives the same number as the sequence above.
    EXPECT_EQ(domains(std::set{VELLORA, KANDOR}).hash(), 0x2ec71ff6f0486f3cU);

    constexpr std::size_t kSeed = 0xc70f6907;
    const double half = 0.5;
    EXPECT_EQ(real(half).hash(), std::_Hash_bytes(&half, sizeof half, kSeed));
    // The length is in bytes: two char16_t units make 4, without the terminator.
    EXPECT_EQ(Value::createPrimitiveValue(meta::StandardTypes::stringMeta, std::u16string(u"ab")).hash(),
              std::_Hash_bytes(u"ab", 4, kSeed));
    EXPECT_EQ(Value::createPrimitiveValue(meta::StandardTypes::booleanMeta, true).hash(), 1U);

    // The expected number is built from the hash of u"A" and two constants, so the text u"any
    // model" has no part in it. The unsigned arithmetic wraps at 64 bits, which is part of the
    // formula.
    const std::uint64_t first = std::hash<std::u16string>{}(u"A");
    EXPECT_EQ(std::hash<ProxyId>{}({{u"A", u""}, std::u16string(u"any model")}),
              first * 0xc6a4a7935bd1e995 + 0xe6546b64);
}

TEST_F(Values, TellLiveCollectionsFromPlainContainersAndNameTheirOwnType) {
    const meta::Type& domains = handles().m_DomainType;
    for (const ValueKind kind : {ValueKind::SEQUENCE, ValueKind::SET}) {
        const Value live(ValueMeta(domains, kind));  // Managed, as the value of a live collection is.
        EXPECT_NO_THROW(live.checkCompatible<AbstractPrimitiveCollection&>());
        // Type and kind fit here, yet a managed value is still refused as a plain container. It
        // can only be taken as a collection reference.
        EXPECT_RAISES("CannotCastIncompatibleTypes", live.checkCompatible<Domains>());
        EXPECT_RAISES("CannotCastIncompatibleTypes", live.checkCompatible<std::set<DomainType>>());
    }
    // Kind NONE is the one that goes with boost::optional.
    EXPECT_NO_THROW(Value(ValueMeta(domains, ValueKind::NONE)).checkCompatible<boost::optional<DomainType>>());

    const Value real = Value::createPrimitiveValue(meta::StandardTypes::realMeta, 1.0);
    EXPECT_THAT([&] { real.getValue<std::u16string>(); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("'Real'")));
    // Text is not converted to a literal even when it spells one. The message names the type of
    // the property, not the property itself.
    EXPECT_THAT([&] { Value::createPrimitiveValue(handles().m_Fault_domain, std::u16string(u"KANDOR")); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("'ordalis.DomainType'")));
}

TEST_F(Values, OfElementsHaveTheElementsClassAndIdentity) {
    const auto& property = handles().m_FaultContainer_faults;
    const Value value = Value::createElementValue(property, a);
    // The property holds faults in general, but the value takes the class of the element it was
    // given.
    EXPECT_EQ(value.getMeta().type, KDFault::metaClass());
    EXPECT_EQ(Value(value).getValue<Fault>(), a);
    EXPECT_TRUE(value == Value::createElementValue(property, KDFault(a)));
    EXPECT_FALSE(value == Value::createElementValue(property, b));
    // An element hashes as its UUID does, so handles of different static types to one element
    // agree.
    EXPECT_EQ(value.hash(), Value::createPrimitiveValue(meta::StandardTypes::uuidMeta, a->getUuid()).hash());
    EXPECT_EQ(Value::createElementValue(property, Fault()).hash(), 0U);
    // With a dead element there is no class left to ask, so the general Fault class is reported
    // instead.
    EXPECT_EQ(Value::createElementValue(property, deadFault()).getMeta().type, Fault::metaClass());
    EXPECT_THAT([&] { value.getValue<Trigger>(); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("'ordalis.KDFault'")));
    EXPECT_RAISES("CannotCastIncompatibleTypes", Value().getValue<ModelElement>());
}

TEST_F(EmptyHandles, AreRefusedOrAnsweredWithNullWhereverTheCallerGivesOne) {
    const meta::Type noType;
    const meta::Property noProperty;
    auto* const serializers = meta::PropertySerializerRegistry::getInstance();
    auto* const registry = meta::MetaRegistry::getInstance();
    // Taken before the thaw and released after it, since locals are destroyed in reverse order.
    // The registry is thus frozen again while the mutex is still held.
    const std::scoped_lock lock(registry->mutex());
    const Model::Thawer thaw = registry->freezer().thaw();  // So that the empty handle alone stands in the way.
    const Model metamodel = Model::create();
    const auto property = createElement<meta::Property>(metamodel, kFresh, u"p", ValueFlags::SINGLE, false);

    // This lookup answers with null, while the calls below raise an error.
    EXPECT_EQ(serializers->getPropertySerializer(noType, ""), nullptr);
    EXPECT_RAISES("InvalidValue", serializers->registerPropertySerializer(noType, {}, ""));
    EXPECT_RAISES("InvalidValue", registry->registerType(noType, nullptr, nullptr));
    EXPECT_RAISES("InvalidValue", registry->registerTypeNames(noType, "", "Any", ""));
    EXPECT_RAISES("InvalidValue", meta::AbstractMetaPackage::setPropertyIndex(noProperty, 1));
    EXPECT_RAISES("InvalidValue", meta::AbstractMetaPackage::registerRootPackage(meta::Package()));
    EXPECT_RAISES("InvalidValue", property->setOwningType(meta::Class()));
    EXPECT_RAISES("CannotAddIncompatibleTypes", Fault::metaClass()->refuseAs(noType));
    EXPECT_RAISES("UnknownProperty", Fault::metaClass()->createCollection(left, noProperty));
    EXPECT_RAISES("UnknownProperty", ValueMeta(noProperty));
    EXPECT_RAISES("UnknownProperty", Value::createPrimitiveValue(noProperty, std::u16string(u"text")));
    EXPECT_RAISES("UnknownProperty", Value::createElementValue(noProperty, a));
    // When both handles are empty, the missing property decides which error is raised.
    EXPECT_RAISES("UnknownProperty", Value::createElementValue(noProperty, Fault()));
    EXPECT_RAISES("CannotCastIncompatibleTypes", Value::createPrimitiveValue(noType, std::u16string(u"text")));
    EXPECT_RAISES("CannotCastIncompatibleTypes", Value::createPrimitiveValue(noType, TORVIK));
    EXPECT_RAISES("CannotCastIncompatibleTypes", Value::createPrimitiveValues(noType, Domains{}));
    EXPECT_RAISES("CannotCastIncompatibleTypes", Value::combine<Domains>(noType, {}));
}

// Serializers

const meta::PropertySerializer& serializer(const meta::Type& type, const std::string& key) {
    // Dereferences the result of the lookup unchecked, so use it only for a type and key that are
    // registered.
    return *meta::PropertySerializerRegistry::getInstance()->getPropertySerializer(type, key);
}

TEST(Serializers, TakeEveryLiteralToTextAndBackUnderEveryKey) {
    for (const auto& type : handles().m_ordalisPackage->getMembers<meta::Enum>()) {
        for (const auto& literal : type->getMembers<meta::EnumLiteral>()) {
            // Makes a single digit, so it holds only for literals numbered 0 to 9. The number 2
            // gives u"2".
            const std::u16string number(1, static_cast<char16_t>(u'0' + literal->getValue()));
            for (const std::string key : {"", "ID", "PublicID"}) {
                const std::u16string text = key == "ID" ? number : literal->getName();
                const Value value = serializer(type, key).parseValue(text, type);
                // Reads the raw payload because the C++ enumeration type is not known in a loop
                // over all enumerations.
                EXPECT_EQ(*static_cast<const unsigned long*>(value.getPayload()), literal->getValue());
                EXPECT_EQ(serializer(type, key).serializeValue(value), text);
            }
        }
    }
}

TEST(Serializers, RefuseTextThatNamesNoLiteral) {
    const meta::Type type = handles().m_RelOp;
    for (const char* key : {"", "ID", "PublicID"}) {
        // The texts cover nothing at all, wrong case, stray spaces, a number without a literal, a
        // bare sign, and one more than the largest signed 32-bit number. Empty text is refused
        // even by the optional parser, which does not turn it into an empty optional.
        for (const char16_t* text : {u"", u"lt", u" LT", u"3", u"-", u"2 ", u"2147483648"}) {
            EXPECT_THROW(serializer(type, key).parseOptionalValue(text, type), boost::bad_lexical_cast);
        }
    }
    // A sign and leading zeros are accepted under "ID": u"+02" is read as 2, which is LT.
    EXPECT_EQ(serializer(type, "ID").parseValue(u"+02", type).getValue<RelOp>(), RelOp::LT);
    EXPECT_RAISES("CannotCastIncompatibleTypes", serializer(type, "").parseValue(u"LT", handles().m_DomainType));

    // The default is number 0, which names no literal of this enumeration, so the name is empty
    // while the number can still be written.
    const Value zero = serializer(type, "").createDefaultValue(type);
    EXPECT_EQ(serializer(type, "").serializeValue(zero), u"");
    EXPECT_EQ(serializer(type, "ID").serializeValue(zero), u"0");
    EXPECT_FALSE(serializer(type, "").createEmptyOptionalValue(type).getValue<boost::optional<RelOp>>());
}

TEST(Serializers, WriteAnyNumberButOnlyValuesOfTheirOwnEnumeration) {
    const meta::Type type = handles().m_RelOp;
    const auto relOp = [&](int number) { return Value::createPrimitiveValue(type, static_cast<RelOp>(number)); };
    EXPECT_EQ(serializer(type, "ID").serializeValue(relOp(-1)), u"-1");
    // Writing is more lenient than parsing: an unknown number becomes empty text, which the parser
    // would refuse.
    EXPECT_EQ(serializer(type, "").serializeValue(relOp(7)), u"");
    EXPECT_EQ(serializer(type, "PublicID").serializeValue(relOp(7)), u"");

    const Value domain = Value::createPrimitiveValue(handles().m_DomainType, KANDOR);
    // Has the right enumeration but the wrong kind, while domain is wrong in its type. One such
    // element is enough to refuse a whole set.
    const Value sequence = serializer(type, "").combineAsUnmanagedSequenceValue(type, {relOp(1)});
    for (const Value& wrong : {domain, sequence}) {
        EXPECT_RAISES("CannotCastIncompatibleTypes", serializer(type, "").serializeValue(wrong));
        EXPECT_RAISES("CannotCastIncompatibleTypes",
                      serializer(type, "").combineAsUnmanagedSetValue(type, {relOp(1), wrong}));
    }
    EXPECT_RAISES("CannotCastIncompatibleTypes", serializer(type, "").createDefaultValue(handles().m_DomainType));
}

TEST(Serializers, PreferAPublicIdentifierToTheName) {
    const Model model = Model::create();
    const auto type = createElement<meta::Enum>(model, kFresh);
    const auto literal = createElement<meta::EnumLiteral>(model, kFresh, u"LT", 2);
    literal->setParentEnum(type);
    literal->setPublicIdentifier(u"<");
    // Built directly on a type in its own model, so the registered serializers stay as they are.
    // The literal is found through its number, 2, which must be that of RelOp::LT.
    const meta::EnumPropertySerializerAsPublicId<RelOp> byPublicId(type);
    EXPECT_EQ(byPublicId.serializeTypedValue(RelOp::LT), u"<");
    EXPECT_EQ(byPublicId.parseTypedValue(u"<"), RelOp::LT);
    EXPECT_THROW(byPublicId.parseTypedValue(u"LT"), boost::bad_lexical_cast);
}

TEST(Serializers, CombineValuesThatSplitAgain) {
    const meta::Type type = handles().m_DomainType;
    const std::vector<Value> values = Value::createPrimitiveValues(type, Domains{VELLORA, KANDOR, VELLORA});
    // A sequence keeps order and duplicates, so all three values come back. The set below returns
    // two, in ascending order.
    EXPECT_TRUE(serializer(type, "").combineAsUnmanagedSequenceValue(type, values).extract() == values);
    EXPECT_TRUE(serializer(type, "").combineAsUnmanagedSetValue(type, values).extract() ==
                Value::createPrimitiveValues(type, Domains{KANDOR, VELLORA}));
}

}  // namespace
}  // namespace test
