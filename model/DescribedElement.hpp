#pragma once

#include <memory>

#include "model/fields/Attribute.hpp"
#include "model/fields/ContainerSide.hpp"
#include "model/fields/ManyLink.hpp"
#include "model/fields/SingleLink.hpp"

namespace ordalis::detail {

template <class D, class B>
class DescribedBuilder;

/// The element of the class that `D` describes: its fields, and every hook of the framework over them. What is not a
/// property of this class goes to the superclass.
///
/// The accessors that each class adds share these rules:
/// - Every change is one transaction. A setter given the value that is there does nothing, and one that raises
///   changes nothing.
/// - A proxy raises `CannotModifyProxy` from every setter and from the getters of its sequences. An element that is no
///   longer alive raises `ElementDestroyed` (`ModelClosed` once its model has closed) from every setter and
///   `createInto…`, and from every edit of its sequences.
/// - An enumeration takes only its literals (`InvalidValue`). Other attributes take any value.
/// - A link is kept in step at both ends. It is refused to a destroyed element (`CannotAddNonExistentObject`), and
///   to a model that is out of reach (`CannotCreateCrossModelAssociation`).
/// - `createInto…` gives a builder the owner's model, creates a child from it and attaches that; or does nothing.
/// - `basicSet…` changes one end of a link, with no test and no notice.
///
/// The members are defined in DescribedElement.ipp, and compiled once in the source of each class.
template <class D>
class DescribedElement : public D::Parent::Impl {
    using Base = typename D::Parent::Impl;
    using Properties = typename D::Properties;
    static_assert(Properties::continuesFrom(Inherited<typename D::Parent>::kPropertyCount),
                  "a class's property indexes continue those of its superclass, one by one");

public:
    class Storage;
    class PendingValues;
    template <class B>
    using BuilderBase = DescribedBuilder<D, B>;

    /// With the inherited ones.
    static constexpr PropertyIndex kPropertyCount = Inherited<typename D::Parent>::kPropertyCount + Properties::kCount;

    DescribedElement(const qd::zero::Model& model, const boost::uuids::uuid& id);

    /// Takes the builder's attributes and references. If one is refused, every other element is as before.
    DescribedElement(PendingValues& pending, const boost::uuids::uuid& id);

    ~DescribedElement() override;

    typename D::Handle This() const noexcept { return typename D::Handle(this); }
    const qd::zero::meta::Class& getMetaClass() const override;

    bool hasPropertyValue(const Property& property, const Tag& tag) const override;
    Value getPropertyValue(const Property& property, const Tag& tag) const override;
    void setPropertyValue(const Property& property, const Value& value, const Tag& tag) override;
    Property getPropertyByIndex(PropertyIndex index) const override;

    void inverseAdd(const ModelElement& other, const Property& property) override;
    void inverseRemove(const ModelElement& other, const Property& property) override;
    bool inverseContainsProxyTo(const ModelElement& other, const Property& property) const override;

    void disassociateIncoming() override;
    void doDestroy(bool first, bool second) override;
    void convertReferencesToProxies(bool convert, boost::optional<qd::zero::ProxyId>& id) override;
    void basicDisassociateAll() override;
    void invalidate() noexcept override;

    std::unique_ptr<ModelElementImpl::Changes> createChanges() const override;
    std::unique_ptr<ModelElementImpl::Storage> createStorage() const override;
    void copyValue(ModelElementImpl::Storage* storage, PropertyIndex index) const override;
    void copyStateFromStorage(ModelElementImpl::Storage* storage) override;

    /// Creates and attaches the children that the builder describes.
    void cascadeCreation(PendingValues& pending) { buildEveryLevel<Role::kContainment>(pending); }

    /// The work of the handle's `create` and of the builder's `doCreate`.
    static ModelElement create(const qd::zero::Model& model, const boost::uuids::uuid& id) requires IsConcrete<D>;
    static ModelElement build(PendingValues& pending, bool bare, const boost::uuids::uuid& id) requires IsConcrete<D>;

protected:
    using Own = D;

    template <class F>
    F& field() noexcept {
        return m_fields;
    }
    template <class F>
    const F& field() const noexcept {
        return m_fields;
    }

    /// Builds the fields of the role that the builder describes, the superclass's first.
    template <Role TheRole>
    void buildEveryLevel(PendingValues& pending);

private:
    /// Builds those of this class only.
    template <Role TheRole>
    void buildFields(PendingValues& pending);

    [[no_unique_address]] typename Properties::Fields m_fields{*this};
};

/// The old values of the class's own properties.
template <class D>
class DescribedElement<D>::Storage : public Base::Storage {
public:
    using Base::Storage::Storage;

    void revertUnchanged(ModelElementImpl* element) override;

    /// The value of a sequence is a view of a snapshot that this store owns.
    Value getOldValue(const Property& property, const Tag& tag) const override;

private:
    friend DescribedElement;

    template <class F>
    typename F::OldValue& old() noexcept {
        return m_oldValues;
    }

    [[no_unique_address]] typename Properties::OldValues m_oldValues;
};

/// What a builder holds for the class's own properties. Nothing here marks a bit, and a value counts only once the bit
/// of its property is marked.
template <class D>
class DescribedElement<D>::PendingValues {
public:
    /// The superclass's part of the same builder or, for a root class, the builder itself.
    using SuperclassPart = typename Inherited<typename D::Parent>::BuilderPart;

    explicit PendingValues(SuperclassPart& superclassPart) : m_superclassPart(superclassPart) {}
    PendingValues(SuperclassPart& superclassPart, const PendingValues& other)
        : m_superclassPart(superclassPart), m_values(other.m_values) {}
    PendingValues(const PendingValues&) = delete;
    PendingValues& operator=(const PendingValues&) = delete;
    virtual ~PendingValues() = default;

    SuperclassPart& superclassPart() const noexcept { return m_superclassPart; }

    ModelElement::Builder& builder() const noexcept { return Inherited<typename D::Parent>::builder(m_superclassPart); }

    /// Store the value, or take over the child, and return the property's index; or return -1 if this part has no such
    /// property or the child is not of its class.
    std::int64_t doSetOrAdd(const Property& property, const Value& value);
    std::int64_t doSetOrAdd(const Property& property, BuilderPointer& child);

    template <class F>
    typename F::Pending& slot() noexcept {
        return m_values;
    }
    template <class F>
    const typename F::Pending& slot() const noexcept {
        return m_values;
    }

protected:
    using Own = D;

    /// The value that an element would get for the attribute `F`.
    template <class F>
    typename F::ValueType get() const {
        return builder().isSet(F::kIndex) ? slot<F>().value : initialValue<typename F::ValueType>();
    }

private:
    SuperclassPart& m_superclassPart;
    typename Properties::PendingValues m_values;
};

}  // namespace ordalis::detail
