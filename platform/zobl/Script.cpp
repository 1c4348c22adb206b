#include "platform/zobl/Script.hpp"

#include <dlfcn.h>

#include "platform/zobl/Errors.hpp"
#include "platform/zobl/Object.hpp"
#include "platform/zobl/Types.hpp"

namespace zobl::script {
namespace {

using internal::makeInterned;

Value take(qaArray_tag* array) { return Value(std::move(*qaArrayPtr(array))); }

ZOBInterfacePtr objectOf(const Value& value, std::string_view member) {
    if (!vkIsZOBL(value.array())) raiseError("UnknownMember", {value.className(), member});
    ZOBInterfacePtr object = vkGetArrayElement(value.array(), 0);
    if (!object) qaErrMsgId(component_TESKEL::catalog_class::key_InvalidHandle());
    return object;
}

}  // namespace

Value::Value(const std::string& text) : m_array{gw::i18n::utf8_to_ustring(text)} {}

Value Value::get(std::string_view property) const {
    const ZOBInterfacePtr object = objectOf(*this, property);
    const ZOBPropInfo& info = object->getClass().requireProperty(property);
    const ZOBDataTypePtr type = info.getTypeName();
    const ZOBValue raw = info.getValue(object.get());
    Value value = type == kLogicalType ? Value(raw.word != 0)
                  : type == kRealType  ? Value(raw.real)
                                       : Value(std::move(*raw.array));
    info.releaseValue(object.get(), raw);
    return value;
}

void Value::set(std::string_view property, const Value& value) const {
    const ZOBInterfacePtr object = objectOf(*this, property);
    const ZOBPropInfo& info = object->getClass().requireProperty(property);
    if (!info.isWritable()) raiseError("ReadOnlyProperty", {className(), property});

    const ZOBDataTypePtr type = info.getTypeName();
    if (type == kLogicalType) return info.setValue(object.get(), {.word = value.logical() ? 1U : 0U});
    if (type == kRealType) return info.setValue(object.get(), {.real = value.number()});

    const ZOBTypeConversion* conversion = ZOBTypeRepository::getConversion(makeInterned(kAnyType), makeInterned(type));
    Value converted = conversion != nullptr ? take(conversion->convert(value.array())) : value;
    checkType(type, converted.array());
    info.setValue(object.get(), {.array = &converted.m_array});
}

std::vector<qaArray_tag*> Value::arraysOf(std::vector<Value>& values) {
    std::vector<qaArray_tag*> arrays;
    arrays.reserve(values.size());
    for (Value& value : values) arrays.push_back(&value.m_array);
    return arrays;
}

Value Value::callMethod(std::string_view className, std::string_view method, std::vector<Value> inputs,
                        bool hasObject) {
    ZOBMethodInfo& info = ZOBClass::requireClass(makeInterned(className)).requireMethod(method);
    if (hasObject && info.isStatic()) inputs.erase(inputs.begin());
    const std::vector<qaArray_tag*> arrays = arraysOf(inputs);
    checkCall(info, arrays);

    qaArray_tag* slot = nullptr;
    int produced = 0;
    info.invoke(1, &produced, &slot, static_cast<int>(arrays.size()), arrays.data());
    if (produced == 0) return {};
    if (info.getMethodSignature()->getOutput() != makeInterned(kIntegerType)) return take(slot);
    return take(qaCreateNumericScalar(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(slot))));
}

Value Value::construct(std::string_view className, std::vector<Value> inputs) {
    const std::vector<qaArray_tag*> arrays = arraysOf(inputs);
    return take(
        vkConstructObjectWithClient(makeInterned(className), static_cast<int>(arrays.size()), arrays.data(), nullptr));
}

std::string Value::text() const { return gw::i18n::ustring_to_utf8(factory::extractString(&m_array)); }

double Value::number() const { return factory::extractReal(&m_array); }

bool Value::logical() const { return factory::extractLogical(&m_array); }

boost::posix_time::ptime Value::dateTime() const {
    const auto* times = m_array.as<qaArray_tag::DateTimes>();
    if (times == nullptr || times->size() != 1) raiseWrongType("datetime scalar", &m_array);
    return times->front();
}

bool Value::isSameObject(const Value& other) const noexcept {
    const ZOBInterfacePtr object = vkGetArrayElement(&m_array, 0);
    return object && object == vkGetArrayElement(&other.m_array, 0);
}

Value record(std::initializer_list<std::pair<std::string, Value>> fields) {
    qaArray_tag::Record element;
    for (const auto& [name, value] : fields) {
        element.names.push_back(name);
        element.values.push_back(*value.array());
    }
    return Value(qaArray_tag{qaArray_tag::Records{std::move(element)}});
}

Value cell(std::initializer_list<Value> elements) {
    qaArray_tag::Cells cells;
    for (const Value& element : elements) cells.push_back(*element.array());
    return Value(qaArray_tag{std::move(cells)});
}

Value literal(std::string_view className, std::string_view name) {
    return Value(*ZOBClass::requireClass(makeInterned(className)).requireLiteral(name).getValue());
}

Library::Library(const std::string& path, const std::string& name)
    : m_handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL), &dlclose), m_terminate(find("TKTerminate_" + name)) {
    find("TKInitialize_" + name)();
}

Library::EntryPoint Library::find(const std::string& symbol) const {
    void* address = m_handle ? dlsym(m_handle.get(), symbol.c_str()) : nullptr;
    if (address != nullptr) return reinterpret_cast<EntryPoint>(address);
    const char* reason = dlerror();
    raiseError("LibraryNotLoaded", {reason != nullptr ? reason : symbol.c_str()});
}

}  // namespace zobl::script
