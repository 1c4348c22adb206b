#include "host/EnumWrapper.hpp"

namespace qd::zero::ti {
namespace {

using ::ti::makeInternedName;
using zobl::ZOBClass;

constexpr const char* kUnderlyingClass = "int32";

/// The constructor of an enumeration class: its object holds whatever "int32" makes of the one input.
class Ctor final : public zobl::ZOBMethodInfo {
public:
    explicit Ctor(const ZOBClass& hostClass) : m_class(hostClass) {
        m_signature->addInput(makeInternedName(zobl::kAnyType));
        m_signature->addOutput(hostClass.getInternedName());
    }

    const char* getName() const override { return m_class.getName(); }
    const zobl::ZOBMethodSignature* getMethodSignature() const override { return m_signature.get(); }
    bool isFirstArgDispatch() const override { return false; }

    void invoke(std::size_t /*count*/, int* /*producedOutputs*/, qaArray_tag** outputs, int /*inputCount*/,
                qaArray_tag* const* inputs) override {
        const zobl::ZOBInterned name = makeInternedName(kUnderlyingClass);
        auto* constructor = zobl::zobiToMethod(ZOBClass::requireClass(name).getMethods(name).nextElement());
        const zobl::ZOBSuperclassCall call{name, constructor, 1, outputs, 1, inputs};
        m_class.callSuperclassConstructors(vkGetArrayElement(outputs[0], 0), 1, &call, 0);
    }

private:
    std::unique_ptr<zobl::ZOBMethodSignature> m_signature = zobl::ZOBMethodSignature::createMethodSignature();
    const ZOBClass& m_class;
};

/// One literal. Its host value is constructed when it is first asked for.
class QD0EnumValueInfo final : public zobl::ZOBEnumInfo {
public:
    QD0EnumValueInfo(const meta::EnumLiteral& literal, const ZOBClass& hostClass, const zobl::ZOBClient* client)
        : m_name(gw::i18n::ustring_to_utf8(literal->getName())),
          m_class(hostClass),
          m_client(client),
          m_value(literal->getValue()) {}

    const char* getName() const override { return m_name.c_str(); }

    const qaArray_tag* getValue() override {
        if (!m_hostValue) {
            const qaArrayPtr scalar(qaCreateNumericScalar(m_value));
            qaArray_tag* input = scalar.get();
            m_hostValue.reset(vkConstructObjectWithClient(m_class.getInternedName(), 1, &input, m_client));
        }
        return m_hostValue.get();
    }

private:
    std::string m_name;
    const ZOBClass& m_class;
    const zobl::ZOBClient* m_client;
    qaArrayPtr m_hostValue;
    std::int32_t m_value;
};

}  // namespace
}  // namespace qd::zero::ti

namespace ti {

using namespace qd::zero;
using namespace qd::zero::ti;

void defineEnumValues(ZOBClass* hostClass, const zobl::ZOBClient* client, const meta::Enum& enumeration) {
    hostClass->addSuperclasses({makeInternedName(kUnderlyingClass)}, 0, 0, 1);
    hostClass->addMethod(std::make_unique<Ctor>(*hostClass));
    for (const meta::EnumLiteral& literal : enumeration->getMembers<meta::EnumLiteral>()) {
        hostClass->addEnumerationValue(std::make_unique<QD0EnumValueInfo>(literal, *hostClass, client));
    }
}

void installEnumConversions(const meta::Enum& enumeration) {
    const std::string& className = enumeration->getQualifiedName8();
    const ZOBClass& hostClass = ZOBClass::requireClass(makeInternedName(className.c_str()));
    hostClass.getIterator();  // A host that defines its classes lazily has defined this one now.
    const zobl::ZOBInterned any = makeInternedName(zobl::kAnyType);
    for (const char* suffix : {"", " property", " scalar"}) {
        const zobl::ZOBInterned target = makeInternedName((className + suffix).c_str());
        auto converter = std::make_unique<FromAnyAsStringTypeConverter>(&hostClass, enumeration);
        zobl::ZOBTypeRepository::removeConversion(any, target);
        zobl::ZOBTypeRepository::addConversion(any, target, std::move(converter));
    }
}

}  // namespace ti
