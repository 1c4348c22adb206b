// Loads the library as the host does, and builds a fault model as a script would: by name, through the host classes.
#include <iostream>

#include "platform/corvane/Exception.hpp"
#include "platform/zobl/Script.hpp"

namespace {

using namespace zobl::script;

// Builds one fault step by step through setters and the other from nested records, so that both
// ways are shown on the same model. The model comes first in each constructor call, the
// initializer after it.
Value buildBrakeSystem(const Value& model) {
    const Value set = construct("ordalis.FaultContainerSet", model, record({{"modelName", "brake system"}}));
    const Value noBraking = construct("ordalis.FailureMode", model, record({{"ID", "no braking"}}));

    const Value sensor = set.call("createIntoFaultContainers", record({{"faultedEntityName", "wheel speed sensor"}}));
    // The containment is typed by the general fault class, so the initializer names the concrete
    // one to create.
    const Value stuck = sensor.call("createIntoFaults", record({{"metaClass", "ordalis.KDFault"}}));
    stuck.set("faultName", "stuck at zero");
    stuck.set("probability", 1e-6);
    stuck.set("failureMode", noBraking);
    // The call returns the new trigger, already attached to the fault, so its type can be set in
    // the same statement.
    stuck.call("createIntoTriggerOn").set("type", "MANUAL");

    // This is only data. No element exists until the record is passed on below, where one call
    // creates the container, its fault and the fault's trigger.
    const Value leak = record({{"metaClass", "ordalis.VLFault"},
                               {"faultName", "leak"},
                               {"probability", 2e-5},
                               {"failureMode", noBraking},
                               {"triggerOn", record({{"type", "TIMED"}, {"value", 30}})}});
    set.call("createIntoFaultContainers", record({{"faultedEntityName", "inlet valve"}, {"faults", leak}}));
    return set;
}

std::vector<Value> elementsOf(const Value& sequence) {
    std::vector<Value> elements;
    // Positions start at 0, so a sequence of two is read at 0 and 1, and an empty one gives an
    // empty vector.
    for (int index = 0; index < sequence.call("size").number(); ++index) elements.push_back(sequence.call("at", index));
    return elements;
}

void print(const Value& set) {
    std::cout << set.get("modelName").text() << '\n';
    for (const Value& container : elementsOf(set.get("faultContainers"))) {
        std::cout << "  " << container.get("faultedEntityName").text() << '\n';
        for (const Value& fault : elementsOf(container.get("faults"))) {
            // The class name tells the two kinds of fault apart. Trigger and failure mode are read
            // without a test, so each fault printed here needs both, as `buildBrakeSystem`
            // provides.
            std::cout << "    " << fault.get("faultName").text() << " (" << fault.className() << ")\n"
                      << "      probability   " << fault.get("probability").number() << '\n'
                      << "      trigger       " << fault.get("triggerOn").get("type").call("getLiteral").text() << '\n'
                      << "      failure mode  " << fault.get("failureMode").get("ID").text() << '\n';
        }
    }
}

void run() {
    // Has to come before the first `construct`. Being declared first, it is also destroyed last,
    // after the values that depend on it.
    const Library library(ORDALIS_LIBRARY, "ordalis_datamodel");
    const Value model = construct("qd.zero.Model");
    const Value set = buildBrakeSystem(model);
    print(set);

    std::cout << "\nMoving the sensor to a set of another model:\n";
    const Value otherModel = construct("qd.zero.Model");
    try {
        const Value sensor = set.get("faultContainers").call("at", 0);
        // The new set lives in `otherModel` and the sensor in `model`. The handler prints the
        // message and the identifier of the exception that this link raises.
        sensor.set("faultContainerSet", construct("ordalis.FaultContainerSet", otherModel));
    } catch (const corvane::core::except::IMsgIDException& error) {
        std::cout << "  " << error.what() << "\n  (" << error.GetID() << ")\n";
    }
}

}  // namespace

int main() {
    // What `run` does not handle itself ends here, with the message on the error stream and exit
    // status 1.
    try {
        run();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
