#pragma once

#include <type_traits>

#include "collections/Constrainable.hpp"
#include "model/DescribedElement.hpp"

namespace ordalis::detail {

/// The query term for the field `F` under an attachment.
template <class F, class Attachment>
using Term =
    std::conditional_t<IsAttribute<F>, qd::zero::query::ConstrainableWithAttachment<typename F::ValueType, Attachment>,
                       qd::zero::query::ConstrainableRelationWithAttachment<typename F::ValueType, Attachment>>;

/// The handle of the class that `D` describes. `->` reaches the element; see `qd::zero::ElementHandle` for the rest.
template <class D>
class DescribedHandle : public qd::zero::TypedHandle<typename D::Handle, typename D::Parent> {
    using Self = typename D::Handle;

public:
    using BuilderWrapper = detail::BuilderWrapper<Self>;
    using qd::zero::TypedHandle<Self, typename D::Parent>::TypedHandle;

    static const qd::zero::meta::Class& metaClass() { return Meta::getInstance()->*D::kMetaClass; }

    /// A new top-level element with default values. The nil UUID asks for a fresh one.
    /// Raises `CannotCreateWithoutModel` and `DuplicateUuid`.
    static Self create(const qd::zero::Model& model, const boost::uuids::uuid& id) requires IsConcrete<D> {
        return Self(DescribedElement<D>::create(model, id).release(), qd::zero::AdoptReference{});
    }

    /// An address that stands for this class.
    static const void* Uuid() noexcept {
        static char token;
        return &token;
    }

protected:
    using Own = D;

    /// The one term of the process for the field `F`, attached to this class.
    template <class F>
    static const Term<F, qd::zero::query::MetaclassAttachment<Self>>& term() {
        static const Term<F, qd::zero::query::MetaclassAttachment<Self>> instance({}, F::property());
        return instance;
    }
};

/// The terms of one query for the class that `D` describes. The class adds a `Member` per property.
template <class D>
class DescribedConstrainables : public D::Parent::Constrainables {
    using Query = qd::zero::query::AbstractQuery;
    using Mode = qd::zero::query::SearchClassMatchMode;

public:
    DescribedConstrainables(Query& query, const qd::zero::meta::Class& metaClass, Mode mode)
        : D::Parent::Constrainables(query, metaClass, mode) {}

    /// For a search of this very class.
    explicit DescribedConstrainables(const std::pair<Query&, const Mode>& search)
        : DescribedConstrainables(search.first, D::Handle::metaClass(), search.second) {}

protected:
    using Own = D;

    template <class F>
    using Member = Term<F, qd::zero::query::InstanceAttachment>;

    template <class F>
    Member<F> member() {
        return {qd::zero::query::InstanceAttachment(*this), F::property()};
    }
};

}  // namespace ordalis::detail
