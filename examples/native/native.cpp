// Builds and edits a fault model from C++.
#include <iostream>

#include "model/ordalis/FailureMode.hpp"
#include "model/ordalis/FaultContainer.hpp"
#include "model/ordalis/FaultContainerSet.hpp"
#include "model/ordalis/KDFault.hpp"
#include "model/ordalis/VLFault.hpp"

namespace {

using gw::i18n::ustring_to_utf8;

void print(const ordalis::FaultContainerSet& set) {
    std::cout << ustring_to_utf8(set->getModelName()) << '\n';
    for (const ordalis::FaultContainer& container : set->getFaultContainers()) {
        std::cout << "  " << ustring_to_utf8(container->getFaultedEntityName()) << '\n';
        for (const ordalis::Fault& fault : container->getFaults()) {
            std::cout << "    " << ustring_to_utf8(fault->getFaultName()) << ", p = " << fault->getProbability();
            if (const auto trigger = fault->getTriggerOn()) std::cout << ", triggered at " << trigger->getValue();
            if (const auto mode = fault->getFailureMode()) std::cout << ", mode " << ustring_to_utf8(mode->getID());
            std::cout << '\n';
        }
    }
}

void run() {
    // One element at a time.
    auto model = qd::zero::Model::create();
    auto sensor = ordalis::FaultContainer::create(model, boost::uuids::nil_uuid());
    auto stuck = ordalis::KDFault::create(model, boost::uuids::nil_uuid());
    sensor->getFaultsMutable().add(stuck);

    auto transaction = model->beginTransaction(false);
    stuck->setProbability(1e-6);
    stuck->setFaultName(u"stuck at zero");
    sensor->setFaultedEntityName(u"wheel speed sensor");
    transaction.commit({});

    // A whole tree in one step.
    using namespace ordalis;
    auto noBraking = FailureMode::Builder(model).setID(u"no braking").addAssociatedFaults(stuck).create();
    auto leak = VLFault::Builder(model).setFaultName(u"leak").setProbability(2e-5).setFailureMode(noBraking);
    leak.setTriggerOn(Trigger::Builder().setType(TriggerType::TIMED).setValue(30));
    auto set = FaultContainerSet::Builder(model)
                   .setModelName(u"brake system")
                   .addFaultContainers(FaultContainer::Builder().setFaultedEntityName(u"inlet valve").addFaults(leak))
                   .create();
    sensor->setFaultContainerSet(set);
    print(set);

    {
        std::cout << "\nWith the fault moved and the sensor destroyed:\n";
        const auto whatIf = model->beginTransaction(false);
        stuck->setFaultContainer(set->getFaultContainers()[0]);
        stuck->createIntoTriggerOn(Trigger::Builder().setValue(5), boost::uuids::nil_uuid());
        stuck->setFailureMode({});
        sensor->destroy();
        print(set);
    }
    std::cout << "\nThat transaction was never committed:\n";
    print(set);
}

}  // namespace

int main() {
    try {
        run();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
