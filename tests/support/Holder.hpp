/*
 * Defines a metaclass for tests at run time, together with its native implementation. `metaClass`
 * registers the type on first use, and the implementation walks the same properties to make a
 * collection for each, filed by name. Reflection, typed access and disassociation all go through
 * that map, so a property added in `define` gets its collection without further code here.
 */
#pragma once

#include <map>
#include <memory>

#include "collections/UnorderedElementSet.hpp"
#include "tests/support/Fixture.hpp"

namespace test {

/// A class with the kinds of many-valued property that the library's own metamodel lacks.
class Holder : public TypedHandle<Holder, ModelElement> {
public:
    class Impl;
    using TypedHandle::TypedHandle;

    static const meta::Class& metaClass() {
        // A local static is initialised once, even if several threads get here together, so the
        // type is not registered twice.
        static const meta::Class type = define();
        return type;
    }

private:
    enum Flags : unsigned { kOrdered = 1, kUnique = 2, kComposite = 4, kGuarded = 8 };

    static meta::Class define() {
        meta::MetaRegistry& registry = *meta::MetaRegistry::getInstance();
        const std::scoped_lock lock(registry.mutex());
        // Declared after the lock and so destroyed before it, while the mutex of the registry is
        // still held.
        const Model::Thawer thaw = registry.freezer().thaw();
        auto type = Meta::createClass(u"Holder", "test.Holder", false, "");
        type->setSuperclass(ModelElement::metaClass());
        PropertyIndex index = 0;
        const auto add = [&](const char16_t* name, const meta::Type& valueType, unsigned flags) {
            auto property = Meta::createProperty(name, ValueFlags::MANY, (flags & kComposite) != 0, "");
            property->setOwningType(type);
            property->setType(valueType);
            // Indices start at 1: `watched` gets 1, and `followers`, the last, gets 9.
            property->setIndex(++index);
            property->setIsOrdered((flags & kOrdered) != 0);
            property->setIsUnique((flags & kUnique) != 0);
            property->setIsCrossModelGuarded((flags & kGuarded) != 0);
            return property;
        };
        add(u"watched", Fault::metaClass(), 0);
        add(u"guarded", Fault::metaClass(), kGuarded);
        add(u"owned", Trigger::metaClass(), kComposite);
        add(u"queue", Fault::metaClass(), kOrdered | kUnique);
        add(u"domainSet", handles().m_DomainType, 0);
        add(u"domainList", handles().m_DomainType, kOrdered);
        add(u"domainOrder", handles().m_DomainType, kOrdered | kUnique);
        const auto follows = add(u"follows", type, 0);
        const auto followers = add(u"followers", type, 0);
        // Each names the other, so both must exist before either opposite is set.
        follows->setOpposite(followers);
        followers->setOpposite(follows);
        return type;
    }
};

/// Gets its collections from the registry's factories. Those know no opposite, so it makes the two that have one.
class Holder::Impl final : public ModelElement::Impl {
public:
    Impl(const Model& model, const boost::uuids::uuid& id) : ModelElement::Impl(model, id) {
        for (const meta::Property& property : propertiesOf(metaClass())) {
            m_collections[property->getName()] =
                property->getOpposite()
                    ? std::make_unique<UnorderedElementSet<Holder>>(this, property, property->getOpposite())
                    : property->getType()->createCollection(This(), property);
        }
    }

    template <class Collection>
    Collection& get(const std::u16string& name) const {
        // An unknown name throws `std::out_of_range`, and a collection of another type
        // `std::bad_cast`.
        return dynamic_cast<Collection&>(*m_collections.at(name));
    }

    const meta::Class& getMetaClass() const override { return metaClass(); }

    Value getPropertyValue(const meta::Property& property, const ReflectionPrivateTag& /*tag*/) const override {
        // The tag makes no difference here: either way the value is made from the collection
        // itself.
        return {ValueMeta(property), *m_collections.at(property->getName())};
    }

    void basicDisassociateAll() override {
        for (const auto& [name, collection] : m_collections) {
            // The cast gives null for a collection that is not one of references, and that one is
            // left as it is.
            if (auto* elements = dynamic_cast<ReferenceCollection*>(collection.get())) elements->basicClear();
        }
    }

private:
    std::map<std::u16string, std::unique_ptr<AbstractOwnedCollection>> m_collections;
};

}  // namespace test
