#pragma once

#include <utility>

#include "platform/qd0/Query.hpp"

namespace qd::zero::query {

/// Names one property, with values of type `T`, for a query. The attachment `A` says what it is constrained on.
template <class T, class A, bool B>
class AbstractConstrainable {
public:
    AbstractConstrainable(A attachment, meta::Property property) noexcept
        : m_attachment(attachment), m_property(std::move(property)) {}
    virtual ~AbstractConstrainable() = default;

    const A& getAttachment() const noexcept { return m_attachment; }
    const meta::Property& getProperty() const noexcept { return m_property; }

private:
    [[no_unique_address]] A m_attachment;
    meta::Property m_property;
};

/// The term for an attribute.
template <class T, class A, bool B = false, class Enable = void>
class ConstrainableWithAttachment final : public AbstractConstrainable<T, A, B> {
public:
    using AbstractConstrainable<T, A, B>::AbstractConstrainable;
};

/// The term for a link to elements of class `T`.
template <class T, class A>
class ConstrainableRelationWithAttachment final : public AbstractConstrainable<T, A, false> {
public:
    using AbstractConstrainable<T, A, false>::AbstractConstrainable;
};

}  // namespace qd::zero::query
