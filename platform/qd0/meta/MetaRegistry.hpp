#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/qd0/meta/Enum.hpp"

namespace qd::zero::meta {

/// Holds the metamodels of the process, as the elements of one frozen model. It outlives every exit handler.
///
/// To change anything, hold `mutex()` and a thaw. A registration is part of the open transaction, and replaces an
/// earlier one; one under an empty handle raises `InvalidValue`. Look-ups lock by themselves.
class MetaRegistry {
public:
    /// The classes of the framework itself.
    struct Classes {
        Class modelElement, model, package, metaClass, property, enumeration, enumLiteral, primitiveType;
    };

    static MetaRegistry* getInstance();

    std::recursive_mutex& mutex() const noexcept { return m_mutex; }
    const Model& model() const noexcept { return m_model; }
    const Model::Freezer& freezer() const noexcept { return m_freezer; }
    const Classes& classes() const noexcept { return m_classes; }

    /// The live type registered under this name, or an empty handle.
    Type getType(std::u16string_view name) const;

    /// The root package registered under this URI, or an empty handle.
    Package getRootPackage(std::u16string_view uri) const;

    void registerType(const Type& type, CollectionFactory collectionFactory, BuilderFactory builderFactory);

    /// Gives the type its qualified name, and lets it be found by each name that is not empty.
    void registerTypeNames(const Type& type, const std::string& nativeName, const std::string& qualifiedName,
                           const std::string& alias);

    /// Sets an entry of a registry's map as part of the open transaction on the registry's model.
    template <class Map>
    void setEntry(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
        auto transaction = m_model->beginTransaction(false);
        auto& entry = map[key];
        m_model->journal().record(
            [&entry, old = std::exchange(entry, std::move(value))]() mutable { entry = std::move(old); });
        transaction.commit({});
    }

private:
    friend class AbstractMetaPackage;

    MetaRegistry();
    Class addClass(const std::string& qualifiedName);
    PrimitiveType addPrimitiveType(const std::string& name);

    mutable std::recursive_mutex m_mutex;
    Model m_model = Model::create();
    Model::Freezer m_freezer{m_model};
    Classes m_classes;
    std::map<std::u16string, Type, std::less<>> m_types;
    std::map<std::u16string, Package, std::less<>> m_rootPackages;
};

}  // namespace qd::zero::meta
