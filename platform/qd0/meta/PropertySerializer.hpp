#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/qd0/Value.hpp"

namespace qd::zero::meta {

/// One text form of the values of one type. Each `type` argument becomes the type of the value that is built.
class PropertySerializer {
public:
    virtual ~PropertySerializer() = default;

    virtual boost::optional<std::u16string> serializeOptionalValue(const Value& /*value*/) const { return boost::none; }
    virtual Value toOptionalValue(const Value& value) const { return value; }
    virtual std::u16string serializeValue(const Value& value) const = 0;
    virtual Value parseValue(const std::u16string& text, const Type& type) const = 0;
    virtual Value parseOptionalValue(const std::u16string& text, const Type& type) const = 0;
    virtual Value createEmptyOptionalValue(const Type& type) const = 0;
    virtual Value createDefaultValue(const Type& type) const = 0;
    virtual void releaseValue(Value& /*value*/, const Type& /*type*/) const {}
    virtual Value combineAsUnmanagedSequenceValue(const Type& type, const std::vector<Value>& values) const = 0;
    virtual Value combineAsUnmanagedSetValue(const Type& type, const std::vector<Value>& values) const = 0;
};

/// The serializers of the process by type and key, under the rules of the `MetaRegistry`.
class PropertySerializerRegistry {
public:
    static PropertySerializerRegistry* getInstance();

    /// Raises `InvalidValue` for an empty type.
    void registerPropertySerializer(const Type& type, std::unique_ptr<PropertySerializer> serializer,
                                    const std::string& key);

    /// Null if there is none, as for an empty type.
    const PropertySerializer* getPropertySerializer(const Type& type, const std::string& key) const;

private:
    PropertySerializerRegistry() = default;

    std::map<std::pair<boost::uuids::uuid, std::string>, std::unique_ptr<PropertySerializer>> m_serializers;
};

}  // namespace qd::zero::meta
