#pragma once

#include <utility>

#include "platform/qd0/meta/Handles.hpp"

namespace qd::zero {

/// What the terms of a query attach to. There is no engine here that runs one.
namespace query {

class AbstractQuery {
public:
    virtual ~AbstractQuery() = default;
};

enum class SearchClassMatchMode { EXACT_CLASS, WITH_SUBCLASSES };

/// Attaches a term to the class `X` as a whole.
template <class X>
struct MetaclassAttachment {};

/// Attaches a term to one query.
class InstanceAttachment {
public:
    explicit InstanceAttachment(ModelElement::Constrainables& owner) noexcept : m_owner(&owner) {}

    ModelElement::Constrainables& getOwner() const noexcept { return *m_owner; }

private:
    ModelElement::Constrainables* m_owner;
};

}  // namespace query

/// The terms of one query for elements of one class. Each class adds a member per property.
class ModelElement::Constrainables {
public:
    Constrainables(query::AbstractQuery& query, meta::Class metaClass, query::SearchClassMatchMode mode) noexcept
        : m_query(query), m_metaClass(std::move(metaClass)), m_mode(mode) {}
    Constrainables(const Constrainables&) = delete;
    Constrainables& operator=(const Constrainables&) = delete;

    query::AbstractQuery& getQuery() const noexcept { return m_query; }
    const meta::Class& getMetaClass() const noexcept { return m_metaClass; }
    query::SearchClassMatchMode getMatchMode() const noexcept { return m_mode; }

private:
    query::AbstractQuery& m_query;
    meta::Class m_metaClass;
    query::SearchClassMatchMode m_mode;
};

}  // namespace qd::zero
