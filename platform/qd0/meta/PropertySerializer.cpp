#include "platform/qd0/meta/PropertySerializer.hpp"

#include "platform/qd0/meta/MetaRegistry.hpp"

namespace qd::zero::meta {

PropertySerializerRegistry* PropertySerializerRegistry::getInstance() {
    static auto* const instance = new PropertySerializerRegistry;
    return instance;
}

void PropertySerializerRegistry::registerPropertySerializer(const Type& type,
                                                            std::unique_ptr<PropertySerializer> serializer,
                                                            const std::string& key) {
    requireElement(type);
    MetaRegistry::getInstance()->setEntry(m_serializers, {type->getUuid(), key}, std::move(serializer));
}

const PropertySerializer* PropertySerializerRegistry::getPropertySerializer(const Type& type,
                                                                            const std::string& key) const {
    if (type.isEmpty()) return nullptr;
    const std::scoped_lock lock(MetaRegistry::getInstance()->mutex());
    const auto entry = m_serializers.find({type->getUuid(), key});
    return entry == m_serializers.end() ? nullptr : entry->second.get();
}

}  // namespace qd::zero::meta
