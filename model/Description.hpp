#pragma once

#include <cstddef>

#include "metamodel/MetaPackageOrdalis_datamodel.hpp"

/// The machinery that the element classes share. A class describes its properties, each as one of the kinds in
/// `model/fields`; its handle, element, store, builder and query terms all work from that description.
namespace ordalis::detail {

using Meta = MetaPackageOrdalis_datamodel;
using ModelElementImpl = qd::zero::ModelElement::Impl;
using Tag = ModelElementImpl::ReflectionPrivateTag;
using qd::zero::ModelElement;
using qd::zero::PropertyIndex;
using qd::zero::Value;
using qd::zero::meta::Property;

/// The base of a class's description, which adds an alias per property and lists them as `Properties`.
template <class Self, class Superclass, qd::zero::meta::Class Meta::*Member>
struct Description {
    using Handle = Self;
    using Parent = Superclass;
    static constexpr auto kMetaClass = Member;
    static constexpr bool kAbstract = false;
};

enum class Role { kAttribute, kContainment, kReference, kContainerSide };

/// What every kind of field knows: which property it holds, with values of type `T`.
template <PropertyIndex Index, Property Meta::*Member, class T, Role TheRole, bool Many = false>
struct Field {
    using ValueType = T;
    static constexpr PropertyIndex kIndex = Index;
    static constexpr auto kMember = Member;
    static constexpr Role kRole = TheRole;
    static constexpr bool kMany = Many;

    static const Property& property() { return Meta::getInstance()->*Member; }
};

// clang-format off
template <class F> concept IsAttribute = F::kRole == Role::kAttribute;
template <class F> concept IsContainment = F::kRole == Role::kContainment;
template <class F> concept IsReference = F::kRole == Role::kReference;
template <class F> concept IsLink = !IsAttribute<F>;
template <class F> concept IsStored = F::kRole != Role::kContainerSide;
template <class F> concept IsMany = F::kMany;
template <class F> concept IsSingle = !F::kMany;
template <class F> concept IsBuiltFromValue = IsAttribute<F> || IsReference<F>;
// clang-format on

/// The own properties of a class, in index order.
///
/// A visitor is a lambda with one template parameter, the field's type. It only sees the fields that satisfy its
/// constraint: `[&]<IsLink F>() { ... }` sees the links.
template <class... F>
class PropertyList {
public:
    static constexpr std::size_t kCount = sizeof...(F);

    /// What an element, its store and its builder each hold. One member is reached by converting to its type.
    struct Fields : F... {
        explicit Fields([[maybe_unused]] ModelElementImpl& owner) : F(owner)... {}
    };
    struct OldValues : F::OldValue... {};
    struct PendingValues : F::Pending... {};

    static constexpr bool continuesFrom([[maybe_unused]] PropertyIndex index) {
        return ((F::kIndex == ++index) && ...);
    }

    template <class Visitor>
    static void forEach([[maybe_unused]] const Visitor& visit) {
        (visitIfAccepted<F>(visit), ...);
    }

    /// The result of visiting the field of this very property or, if there is none, of `otherwise()`.
    template <class Visitor, class Otherwise>
    static auto select(const Property& property, const Visitor& visit, const Otherwise& otherwise) {
        [[maybe_unused]] const Meta* meta = kCount != 0 ? Meta::getInstance() : nullptr;
        return first<F...>([&]<class G>() { return meta->*G::kMember == property; }, visit, otherwise);
    }

    template <class Visitor, class Otherwise>
    static auto select(PropertyIndex index, const Visitor& visit, const Otherwise& otherwise) {
        return first<F...>([index]<class G>() { return G::kIndex == index; }, visit, otherwise);
    }

private:
    template <class G, class Visitor>
    static constexpr bool kAccepts = requires(const Visitor& visit) {
        visit.template operator()<G>();
    };

    template <class G, class Visitor>
    static void visitIfAccepted(const Visitor& visit) {
        if constexpr (kAccepts<G, Visitor>) visit.template operator()<G>();
    }

    template <class G = void, class... Rest>
    static auto first(const auto& matches, const auto& visit, const auto& otherwise) {
        if constexpr (std::is_void_v<G>) {
            return otherwise();
        } else {
            if constexpr (kAccepts<G, decltype(visit)>) {
                if (matches.template operator()<G>()) return visit.template operator()<G>();
            }
            return first<Rest...>(matches, visit, otherwise);
        }
    }
};

/// What a class inherits from its superclass `Parent`, be that a described class or the framework's root.
template <class Parent>
struct Inherited {
    static constexpr PropertyIndex kPropertyCount = Parent::Impl::kPropertyCount;
    /// The superclass's part of a builder.
    using BuilderPart = typename Parent::Impl::BuilderImpl;
    /// The superclass's level of the builder `B`.
    template <class B>
    using BuilderBase = typename Parent::Impl::template BuilderBase<B>;

    /// The builder that `part` belongs to.
    static ModelElement::Builder& builder(const BuilderPart& part) noexcept { return part.builder(); }
    /// The part that `level` holds.
    template <class B>
    static BuilderPart& partOf(BuilderBase<B>& level) noexcept {
        return level.pending();
    }
};

/// For a root class, the builder itself stands for the superclass's part and level.
template <>
struct Inherited<ModelElement> {
    static constexpr PropertyIndex kPropertyCount = 0;
    using BuilderPart = ModelElement::Builder;
    template <class B>
    using BuilderBase = ModelElement::Builder;

    static ModelElement::Builder& builder(BuilderPart& part) noexcept { return part; }
    template <class B>
    static BuilderPart& partOf(BuilderBase<B>& level) noexcept {
        return level;
    }
};

template <class D>
concept IsSubclass = !std::same_as<typename D::Parent, ModelElement>;

template <class D>
concept IsConcrete = !D::kAbstract;

}  // namespace ordalis::detail
