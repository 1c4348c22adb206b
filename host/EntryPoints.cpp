#include "host/EntryPoints.hpp"

#include "host/EnumMarshaler.hpp"
#include "host/Wrappers.hpp"
#include "platform/qd0_ti/EmptyParentPackage.hpp"

namespace ti {
namespace {

using namespace ordalis::ti;
using namespace ordalis::conditional::ti;
using qd::zero::ti::EmptyParentPackage;

/// A host package with the classes of these wrappers, in this order.
template <class... Wrappers>
class HostPackage final : public EmptyParentPackage {
public:
    using EmptyParentPackage::EmptyParentPackage;

    void initializePackage(zobl::ZOBPackage* package) override { (Wrappers::registerClass(package), ...); }
};

using ordalisPackage = HostPackage<FailureModeWrapper, FailureModeContainerWrapper, FaultWrapper, FaultContainerWrapper,
                                   FaultContainerSetWrapper, KDFaultWrapper, TVFaultWrapper, TriggerWrapper,
                                   VLFaultWrapper, DomainTypeWrapper, RelOpWrapper, TriggerTypeWrapper>;
using ordalis_conditionalPackage =
    HostPackage<ConditionalWrapper, ExpressionSymbolWrapper, ModelElementSymbolWrapper, SymbolWrapper>;

void initializeHostPackages() {
    EmptyParentPackage::registerPackage(std::make_unique<ordalisPackage>("ordalis"));
    EmptyParentPackage::registerPackage(std::make_unique<ordalis_conditionalPackage>("ordalis.conditional"));
}

template <class E>
void registerEnumMarshaler(const qd::zero::meta::Enum& type) {
    EmptyParentPackage::Registrar::registerTypeMarshaler(
        type, std::make_unique<qd::zero::ti::PolicyBasedEnumValueMarshaler<E>>(type, ""));
}

void registerEnumMarshalers() {
    const ordalis::Meta& meta = *ordalis::Meta::getInstance();
    registerEnumMarshaler<ordalis::DomainType>(meta.m_DomainType);
    registerEnumMarshaler<ordalis::RelOp>(meta.m_RelOp);
    registerEnumMarshaler<ordalis::TriggerType>(meta.m_TriggerType);
}

void unregisterEnumMarshalers() {
    const ordalis::Meta& meta = *ordalis::Meta::getInstance();
    for (const auto* type : {&meta.m_DomainType, &meta.m_RelOp, &meta.m_TriggerType}) {
        EmptyParentPackage::Registrar::unregisterTypeMarshaler(*type);
    }
}

/// Made when the library is loaded, which is therefore also when the metamodel is built.
const struct Registration {
    Registration() { registerEnumMarshalers(); }
    ~Registration() { unregisterEnumMarshalers(); }
} kRegistration;

}  // namespace
}  // namespace ti

void TKInitialize_ordalis_datamodel() {
    if (vkGetZoblUsingPXR()) return ti::initializeHostPackages();
    [[maybe_unused]] static const bool once = (ti::initializeHostPackages(), true);
}

void TKTerminate_ordalis_datamodel() {}
