/*
 * Checks how the marshaler for the DomainType enumeration turns model values into host arrays and
 * host arrays back into model values. The fixture loads the datamodel and looks up the type handle
 * and its marshaler, which the tests share. Going out, valuesIn() checks the class of the
 * resulting array and returns its numbers; coming in, object() and script::cell() build host
 * input. Failures are told apart by message key: CannotCastIncompatibleTypes for the wrong type,
 * container or count, InvalidValue for something of an accepted kind that names no literal.
 */
#include "host/EntryPoints.hpp"
#include "platform/qd0_ti/EnumArrays.hpp"
#include "platform/qd0_ti/ValueMarshaler.hpp"
#include "platform/zobl/Script.hpp"
#include "tests/support/Holder.hpp"

namespace test {
namespace {

namespace script = zobl::script;
using enum DomainType;

constexpr const char* kClass = "ordalis.DomainType";

class EnumMarshalers : public testing::Test {
protected:
    void SetUp() override { TKInitialize_ordalis_datamodel(); }

    static script::Value object(qaArray_tag::Integers values) {
        return script::construct(kClass, script::Value(qaArray_tag{std::move(values)}));
    }

    static std::vector<std::int32_t> valuesIn(qaArray_tag* result) {
        const qaArrayPtr array(result);
        EXPECT_TRUE(qaIsClass(result, kClass));
        const auto values = ti::getEnumValues(result, kClass);
        // Copies the numbers into a vector before the local array handle goes out of scope.
        return {values.begin(), values.end()};
    }

    const meta::Type type = handles().m_DomainType;
    const ti::ValueMarshaler& marshaler = *ti::MetaMarshalerRegistry::getInstance()->getPropertyMarshaler(type);
};

TEST_F(EnumMarshalers, TakeValuesAndCollectionsToTheHost) {
    const auto values = Value::createPrimitiveValues(type, std::vector{TORVIK, KANDOR});
    EXPECT_THAT(valuesIn(marshaler.fromValue(values[0])), ElementsAre(3));
    // A value of kind NONE still yields an array of the enumeration class, just with no entries.
    EXPECT_THAT(valuesIn(marshaler.fromValue(Value(ValueMeta(type, ValueKind::NONE)))), IsEmpty());
    EXPECT_THAT(valuesIn(marshaler.fromValueVector(values)), ElementsAre(3, 1));
    // GT has the number 1, as KANDOR does, so the refusal must come from comparing types and not
    // numbers.
    EXPECT_RAISES("CannotCastIncompatibleTypes",
                  marshaler.fromValue(Value::createPrimitiveValue(handles().m_RelOp, RelOp::GT)));

    const Model model = Model::create();
    auto& domains = createElement<Holder>(model, kFresh)->get<AbstractPrimitiveCollection>(u"domainSet");
    EXPECT_THAT(valuesIn(marshaler.fromCollection(domains)), IsEmpty());
    for (const Value& value : values) domains.genericAdd(value);
    // The vector above kept its order 3, 1; the set hands the same two values over as 1, 3.
    EXPECT_THAT(valuesIn(marshaler.fromCollection(domains)), ElementsAre(1, 3));
}

TEST_F(EnumMarshalers, ReadObjectsAndText) {
    EXPECT_EQ(marshaler.toValue(object({3}).array()).getValue<DomainType>(), TORVIK);
    EXPECT_EQ(marshaler.toValue(script::Value("VELLORA").array()).getValue<DomainType>(), VELLORA);
    EXPECT_EQ(marshaler.toValue(script::Value().array()).getMeta().kind, ValueKind::NONE);

    const script::Value strings(qaArray_tag{qaArray_tag::Strings{u"VELLORA", u"VELLORA", u"KANDOR"}});
    // The three inputs spell the same values as an object array, a cell and a string array. The
    // sequence keeps the repeat, while the set reduces 2, 2, 1 to KANDOR and VELLORA. A single
    // value cannot hold three entries, so toValue() refuses them.
    for (const script::Value& input : {object({2, 2, 1}), script::cell({"VELLORA", "VELLORA", "KANDOR"}), strings}) {
        EXPECT_THAT(marshaler.toUnmanagedSequenceValue(input.array()).getValue<std::vector<DomainType>>(),
                    ElementsAre(VELLORA, VELLORA, KANDOR));
        EXPECT_THAT(marshaler.toUnmanagedSetValue(input.array()).getValue<std::set<DomainType>>(),
                    ElementsAre(KANDOR, VELLORA));
        EXPECT_RAISES("CannotCastIncompatibleTypes", marshaler.toValue(input.array()));
    }
    EXPECT_EQ(marshaler.toValueVector(script::Value("TORVIK").array()).size(), 1U);
}

TEST_F(EnumMarshalers, RefuseWhatNamesNoLiteral) {
    // The number 7 and the lower-case name are of accepted kinds but match no literal, so names
    // are case-sensitive. A number, bare or in a cell, and a literal of another enumeration are
    // refused by type.
    const std::pair<script::Value, const char*> cases[] = {
        {object({7}), "InvalidValue"},
        {"torvik", "InvalidValue"},
        {script::cell({3}), "CannotCastIncompatibleTypes"},
        {3, "CannotCastIncompatibleTypes"},
        {script::literal("ordalis.RelOp", "GT"), "CannotCastIncompatibleTypes"},
    };
    for (const auto& refusal : cases) {
        EXPECT_RAISES(refusal.second, marshaler.toValue(refusal.first.array()));
        EXPECT_RAISES(refusal.second, marshaler.toValueVector(refusal.first.array()));
    }
    EXPECT_RAISES("CannotCastIncompatibleTypes", marshaler.toValueVector(nullptr));

    // One value at most, whatever the values are.
    EXPECT_RAISES("CannotCastIncompatibleTypes", marshaler.toValue(object({7, 1}).array()));
    // Several entries are fine here, so the 7 is reached and reported, although the 1 before it is
    // valid.
    EXPECT_RAISES("InvalidValue", marshaler.toValueVector(object({1, 7}).array()));
}

}  // namespace
}  // namespace test
