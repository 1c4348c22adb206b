#pragma once

#include <memory>
#include <vector>

#include <boost/dynamic_bitset.hpp>

#include "platform/qd0/ModelElement.hpp"

namespace qd::zero {

/// Collects the values and children of an element, and creates it in one step. Creating does not use it up.
class ModelElement::Builder {
public:
    class Orchestrator;

    Builder& operator=(const Builder&) = delete;
    virtual ~Builder() = default;

    virtual const meta::Class& getMetaClass() const = 0;

    /// A copy, with copies of all child builders.
    virtual std::unique_ptr<Builder> clone() const = 0;

    /// Sets a single-valued property, or adds to a many-valued one. A value or child that the property does not take
    /// raises an error and stores nothing; a refused child stays with the caller.
    virtual void setOrAdd(const meta::Property& property, const Value& value);
    virtual void setOrAdd(const meta::Property& property, std::unique_ptr<Builder>& child);

    /// Creates the element and its children, or nothing. The nil UUID asks for a fresh one.
    /// Raises `CannotCreateWithoutModel`.
    ModelElement create(const boost::uuids::uuid& id);

    /// The builder keeps its model open.
    void setModel(const Model& model) noexcept { m_model = model; }

    /// The builder's own model or, while it creates as a child without one, its root's.
    const Model& getModel() const noexcept;

    /// A marked bit says that the builder has been given a value for the property of that index.
    bool isSet(PropertyIndex index) const noexcept { return index < m_setBits.size() && m_setBits[index]; }
    void markSet(PropertyIndex index) noexcept { m_setBits[index] = true; }

    /// The orchestrator of the creation that this builder is part of, or null.
    Orchestrator* getOrchestrator() const noexcept { return m_orchestrator; }

    /// The work of `create`. If `bare`, the element is made without a notice and without children.
    virtual ModelElement doCreate(bool bare, const boost::uuids::uuid& id) = 0;

protected:
    explicit Builder(std::size_t bitCount) : m_setBits(bitCount) {}
    Builder(Model model, std::size_t bitCount) : m_model(std::move(model)), m_setBits(bitCount) {}
    Builder(const Builder& other) : m_model(other.m_model), m_setBits(other.m_setBits) {}

private:
    Model m_model;
    boost::dynamic_bitset<unsigned long> m_setBits;
    Orchestrator* m_orchestrator = nullptr;
    ModelElement m_created;  ///< What the builder has made under its orchestrator.
};

/// Holds the one transaction in which a tree of builders creates its elements.
class ModelElement::Builder::Orchestrator {
public:
    /// Raises `CannotCreateWithoutModel`.
    explicit Orchestrator(Builder& root);
    Orchestrator(const Orchestrator&) = delete;
    Orchestrator& operator=(const Orchestrator&) = delete;
    ~Orchestrator();

    /// The builder must outlive the orchestrator. Raises `CannotCreateCrossModelAssociation` if it has another model
    /// than the root.
    void addBuilder(Builder& builder);

    /// What `builder` has created under this orchestrator, or an empty handle.
    ModelElement getCreatedElement(const Builder& builder) const noexcept;

    void commit() { m_transaction.commit({}); }

private:
    friend class Builder;

    Model m_model;
    Transaction m_transaction;
    std::vector<Builder*> m_builders;
};

}  // namespace qd::zero
