#include "platform/qd0_ti/ValueMarshaler.hpp"

namespace qd::zero::ti {
namespace {

class DateTimeMarshaler final : public ValueMarshaler {
public:
    meta::Type getType() const override { return meta::internal::getPrimitiveTypeFromMetaRegistry(u"DateTime"); }
    const char* getClassName() const override { return "datetime"; }

    qaArray_tag* fromValue(const Value& value) const override {
        return new qaArray_tag{qaArray_tag::DateTimes{value.getValue<boost::posix_time::ptime>()}};
    }

    Value toValue(const qaArray_tag* array) const override {
        if (!isCorrectType(array) || qaGetNumberOfElements(array) != 1) refuse();
        return Value::createPrimitiveValue(getType(), array->as<qaArray_tag::DateTimes>()->front());
    }
};

}  // namespace

MetaMarshalerRegistry* MetaMarshalerRegistry::getInstance() {
    static auto* const instance = new MetaMarshalerRegistry;
    return instance;
}

MetaMarshalerRegistry::MetaMarshalerRegistry() {
    auto dateTime = std::make_unique<DateTimeMarshaler>();
    const meta::Type type = dateTime->getType();
    setMarshaler(type, std::move(dateTime));
}

ValueMarshaler* MetaMarshalerRegistry::getPropertyMarshaler(const meta::Type& type) const {
    const auto entry = m_marshalers.find(type->getUuid());
    if (entry == m_marshalers.end()) reportException(qd0::messages::NoMarshaler(type->getQualifiedName()));
    return entry->second.get();
}

void MetaMarshalerRegistry::setMarshaler(const meta::Type& type, std::unique_ptr<ValueMarshaler> marshaler) {
    if (marshaler) {
        m_marshalers[type->getUuid()] = std::move(marshaler);
    } else {
        m_marshalers.erase(type->getUuid());
    }
}

}  // namespace qd::zero::ti
