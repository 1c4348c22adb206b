// Builds and edits a fault model from C++: through its classes, then by name and under a listener.
#include <iostream>
#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "model/ordalis/FailureMode.hpp"
#include "model/ordalis/FaultContainer.hpp"
#include "model/ordalis/FaultContainerSet.hpp"
#include "model/ordalis/KDFault.hpp"
#include "model/ordalis/VLFault.hpp"
#include "platform/qd0/ModelListener.hpp"
#include "platform/qd0/meta/PropertySerializer.hpp"

namespace {

using gw::i18n::ustring_to_utf8;
using qd::zero::ModelElement;
using Tag = ModelElement::Impl::ReflectionPrivateTag;

void print(const ordalis::FaultContainerSet& set) {
    std::cout << ustring_to_utf8(set->getModelName()) << '\n';
    for (const ordalis::FaultContainer& container : set->getFaultContainers()) {
        std::cout << "  " << ustring_to_utf8(container->getFaultedEntityName()) << '\n';
        for (const ordalis::Fault& fault : container->getFaults()) {
            std::cout << "    " << ustring_to_utf8(fault->getFaultName()) << ", p = " << fault->getProbability();
            // Trigger and failure mode are optional: an empty handle leaves its part of the line
            // out.
            if (const auto trigger = fault->getTriggerOn()) std::cout << ", triggered at " << trigger->getValue();
            if (const auto mode = fault->getFailureMode()) std::cout << ", mode " << ustring_to_utf8(mode->getID());
            std::cout << '\n';
        }
    }
}

std::string utf8Name(const qd::zero::meta::NamedElement& named) { return ustring_to_utf8(named->getName()); }

// What an editor that knows no classes does: it finds properties by name, and enumeration values by their literals.
// Each helper checks the property it is given or finds, as `->` on an empty handle is not checked.

qd::zero::meta::Property propertyNamed(const ModelElement& element, std::u16string_view name) {
    const qd::zero::meta::Class& metaClass = element->getMetaClass();
    qd::zero::meta::Property property = metaClass->findProperty(name);
    // Callers use `->` on the result at once, so an unknown name has to stop here.
    if (property.isEmpty()) {
        throw std::invalid_argument("no property '" + ustring_to_utf8(name) + "' in " + metaClass->getQualifiedName8());
    }
    return property;
}

void scaleByName(const ModelElement& element, std::u16string_view name, double factor) {
    const qd::zero::meta::Property property = propertyNamed(element, name);
    // The property has to hold a `double`. A probability of 1e-6 with a factor of 3 is written
    // back as 3e-6, wrapped again as a value of that property.
    const auto value = element->getPropertyValue(property, Tag::PUBLIC_ACCESS).getValue<double>();
    element->setPropertyValue(property, qd::zero::Value::createPrimitiveValue(property, value * factor),
                              Tag::PUBLIC_ACCESS);
}

/// Turns an enumeration's values into the names of their literals and back; the key "ID" would take their numbers.
const qd::zero::meta::PropertySerializer& literalNames(const qd::zero::meta::Property& property) {
    if (property.isEmpty()) throw std::invalid_argument("an empty property handle");
    const auto* names =
        qd::zero::meta::PropertySerializerRegistry::getInstance()->getPropertySerializer(property->getType(), "");
    // A type without such a serializer gives null, which is reported as a wrong property instead
    // of being dereferenced.
    if (names == nullptr) throw std::invalid_argument("property '" + utf8Name(property) + "' is no enumeration");
    return *names;
}

std::u16string textOf(const ModelElement& element, const qd::zero::meta::Property& property) {
    return literalNames(property).serializeValue(element->getPropertyValue(property, Tag::PUBLIC_ACCESS));
}

void setText(const ModelElement& element, const qd::zero::meta::Property& property, const std::u16string& text) {
    // Parsing comes before the set, so a text that matches no literal raises while the property
    // still has its old value.
    const qd::zero::Value value = literalNames(property).parseValue(text, property->getType());
    element->setPropertyValue(property, value, Tag::PUBLIC_ACCESS);
}

/// Tells of each new element, and at each outermost commit of the properties that changed.
class ChangePrinter final : public qd::zero::ModelListener {
    void created(const ModelElement& element) override {
        std::cout << "  created a " << utf8Name(element->getMetaClass()) << '\n';
    }

    void changed(const ModelElement& element, const ModelElement::Impl::Storage& old) override {
        std::cout << "  changed a " << utf8Name(element->getMetaClass()) << ':';
        // Index 0 is the container link, which not every class has a property for.
        if (old.isChanged(0)) std::cout << " (container)";
        // `old` knows properties by index only; the names come from the element itself.
        for (qd::zero::PropertyIndex index = 1; index < old.getCount(); ++index) {
            if (old.isChanged(index)) std::cout << ' ' << utf8Name(element->getPropertyByIndex(index));
        }
        std::cout << '\n';
    }
};

void run() {
    // One element at a time.
    auto model = qd::zero::Model::create();
    // The nil UUID asks for no particular identifier.
    auto sensor = ordalis::FaultContainer::create(model, boost::uuids::nil_uuid());
    auto stuck = ordalis::KDFault::create(model, boost::uuids::nil_uuid());
    // Adding the fault to the container is enough; the fault's own end is not set separately.
    sensor->getFaultsMutable().add(stuck);

    // Joins the three setters into one step. Without the `commit` the destructor would take them
    // all back.
    auto transaction = model->beginTransaction(false);
    stuck->setProbability(1e-6);
    stuck->setFaultName(u"stuck at zero");
    sensor->setFaultedEntityName(u"wheel speed sensor");
    transaction.commit({});

    // A whole tree in one step.
    using namespace ordalis;
    // A builder also accepts an element that exists already, here `stuck`, and links it to the new
    // failure mode.
    auto noBraking = FailureMode::Builder(model).setID(u"no braking").addAssociatedFaults(stuck).create();
    // `leak` stays a builder, so it can still be given a trigger. The fault comes into being only
    // when the set that contains it is created.
    auto leak = VLFault::Builder(model).setFaultName(u"leak").setProbability(2e-5).setFailureMode(noBraking);
    leak.setTriggerOn(Trigger::Builder().setType(TriggerType::TIMED).setValue(30));
    // The single `create` at the end makes the set, the inlet valve, the leak and its trigger. The
    // inner container and trigger builders are given no model of their own.
    auto set = FaultContainerSet::Builder(model)
                   .setModelName(u"brake system")
                   .addFaultContainers(FaultContainer::Builder().setFaultedEntityName(u"inlet valve").addFaults(leak))
                   .create();
    // The sensor joins after the inlet valve, which therefore stays at position 0, where the code
    // below looks for it.
    sensor->setFaultContainerSet(set);
    print(set);

    {
        std::cout << "\nWith the fault moved and the sensor destroyed:\n";
        // Needs a name, as it must live until the end of the block. It is destroyed there without
        // a commit, which undoes all the edits in between.
        const auto whatIf = model->beginTransaction(false);
        // The fault moves out before its container is destroyed, so it is still there to be
        // printed.
        stuck->setFaultContainer(set->getFaultContainers()[0]);
        stuck->createIntoTriggerOn(Trigger::Builder().setValue(5), boost::uuids::nil_uuid());
        // An empty handle clears the link.
        stuck->setFailureMode({});
        sensor->destroy();
        // Shows one container, the inlet valve, with both faults: the leak as before, and the
        // moved one triggered at 5 and without a mode.
        print(set);
    }
    std::cout << "\nThat transaction was never committed:\n";
    // The sensor is back with its fault, which has its failure mode again and no trigger.
    print(set);

    std::cout << "\nBy name and under a listener:\n";
    ChangePrinter printer;
    model->setListener(&printer);  // A model has one listener: this replaces any other.
    {
        // The edits below run inside this transaction, so the listener hears of changed properties
        // once, at its commit, and not after each setter.
        auto edit = model->beginTransaction(false);
        scaleByName(stuck, u"probability", 3);
        // Position 0 is the inlet valve and its first fault the leak, whose trigger was built as
        // `TIMED`. The other fault has no trigger to work on.
        const Trigger timer = set->getFaultContainers()[0]->getFaults()[0]->getTriggerOn();
        const qd::zero::meta::Property type = propertyNamed(timer, u"type");
        std::cout << "  the trigger was " << ustring_to_utf8(textOf(timer, type));
        setText(timer, type, u"MANUAL");
        std::cout << ", now " << ustring_to_utf8(textOf(timer, type)) << '\n';
        try {
            // Literals are matched by case. This raises before anything is set, so the trigger
            // keeps `MANUAL` and the transaction can still be committed.
            setText(timer, type, u"manual");
        } catch (const boost::bad_lexical_cast&) {
            std::cout << "  and no literal is called \"manual\"\n";
        }
        sensor->createIntoFaults(KDFault::Builder().setFaultName(u"open circuit"), boost::uuids::nil_uuid());
        edit.commit({});
    }
    // The model was given a plain pointer to a local that is destroyed before the model, so the
    // pointer is withdrawn first.
    model->setListener(nullptr);
    // The stuck sensor's probability is now 3e-06, and the sensor has the open circuit as a second
    // fault.
    print(set);
}

}  // namespace

int main() {
    // Prints the message of an exception that leaves `run` and turns it into exit status 1.
    try {
        run();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
