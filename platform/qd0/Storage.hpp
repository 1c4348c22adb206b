#pragma once

#include <bitset>

#include "platform/qd0/ModelElement.hpp"

namespace qd::zero {

/// Says which properties of one element have changed. It must not outlive that element.
class ModelElement::Impl::Changes {
public:
    /// Raises `InvalidValue` for a count beyond 64.
    Changes(const boost::uuids::uuid& id, const Model& model, const meta::Class& metaClass, std::size_t count)
        : m_uuid(id), m_model(*model.get()), m_metaClass(metaClass), m_count(count) {
        if (count > m_changed.size()) reportException<qd0::messages::InvalidValue>();
    }
    Changes(const Changes&) = delete;
    Changes& operator=(const Changes&) = delete;
    virtual ~Changes() = default;

    const boost::uuids::uuid& getUuid() const noexcept { return m_uuid; }
    Model getModel() const noexcept { return Model(&m_model); }
    const meta::Class& getMetaClass() const noexcept { return m_metaClass; }
    std::size_t getCount() const noexcept { return m_count; }

    bool hasChanges() const noexcept { return m_changed.any(); }
    bool isChanged(PropertyIndex index) const { return m_changed.test(index); }
    void setChanged(PropertyIndex index, bool changed) { m_changed.set(index, changed); }

private:
    boost::uuids::uuid m_uuid;
    Model::Impl& m_model;
    const meta::Class& m_metaClass;
    std::size_t m_count;
    std::bitset<64> m_changed;
};

/// The old values of the changed properties of one element. Each class derives a store for its own properties; this
/// base keeps the old container.
class ModelElement::Impl::Storage : public Changes {
public:
    using Changes::Changes;

    virtual void setOldContainer(const ModelElement& container, const meta::Property& feature) noexcept;

    /// Clears the mark of each property whose value in `element` is the old one again.
    virtual void revertUnchanged(ModelElement::Impl* element);

    /// Raises `NoOldValue` unless the property is marked as changed.
    virtual Value getOldValue(const meta::Property& property, const ReflectionPrivateTag& tag) const;

    bool hasOldContainer() const noexcept { return m_hasOldContainer; }
    const ModelElement& getOldContainer() const noexcept { return m_oldContainer; }
    const meta::Property& getOldContainmentFeature() const noexcept { return m_oldFeature; }

    /// True if the property is marked and is the container link, under `CONTAINER_INDEX` or as a container side.
    bool isContainerChange(const ModelElement::Impl& element, PropertyIndex index) const;

private:
    ModelElement m_oldContainer;
    meta::Property m_oldFeature;
    bool m_hasOldContainer = false;
};

}  // namespace qd::zero
