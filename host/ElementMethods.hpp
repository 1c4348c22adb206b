#pragma once

#include <memory>

#include "host/Lookup.hpp"
#include "platform/zobl/Method.hpp"

// The methods of the element classes. They work from the metamodel, so each exists once for all classes.
namespace ti {

/// `Class(model, initializer?, uuid?)`, with the last two in either order.
///
/// Raises `CannotCreateWithoutModel` unless the first input is an open model, and `InvalidValue` for another input that
/// it cannot use. Nothing is created then.
class ConstructMethod final : public zobl::factory::ZoblMethod {
public:
    explicit ConstructMethod(const qd::zero::meta::Class& metaClass);

    void invoke(std::size_t count, int* producedOutputs, qaArray_tag** outputs, int inputCount,
                qaArray_tag* const* inputs) override;

private:
    qd::zero::meta::Class m_class;
};

/// `child = createInto<Property>(owner, initializer?, uuid?)`.
///
/// Raises "InvalidHandle" for a dead owner, and `InvalidValue` for an input that it cannot use or that leads to no
/// child of the containment's class. The child is created first and attached afterwards: if the owner then refuses it,
/// as a proxy does, it stays at the top level.
class CreateIntoMethod : public zobl::factory::ZoblMethod {
public:
    explicit CreateIntoMethod(const qd::zero::meta::Property& containment);

    void invoke(std::size_t count, int* producedOutputs, qaArray_tag** outputs, int inputCount,
                qaArray_tag* const* inputs) override;

private:
    /// Both elements are of the containment's classes.
    virtual void attach(const qd::zero::ModelElement& owner, const qd::zero::ModelElement& child) const = 0;

    qd::zero::meta::Class m_ownerClass;
    qd::zero::meta::Class m_childClass;
};

using MetaClassFunction = const qd::zero::meta::Class&();

/// "StaticMetaClass", which gives what `metaClass` returns.
std::unique_ptr<zobl::ZOBMethodInfo> createStaticMetaClassMethod(MetaClassFunction* metaClass);

}  // namespace ti
