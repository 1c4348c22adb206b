#include "bench/PlainModel.hpp"

#include <bit>

namespace {

/// The elements of `faults` faults in groups of `group`: a fault and its trigger each, a container and a failure mode
/// per group.
std::size_t elementsOf(std::size_t faults, std::size_t group) { return 2 * faults + 2 * (faults / group); }

}  // namespace

// A table at most a quarter full keeps the probes short.
PlainModel::PlainModel(std::size_t faults, std::size_t group)
    : m_faults(faults), m_group(group), m_byId(std::bit_ceil(4 * elementsOf(faults, group))) {}

PlainModel::~PlainModel() {
    for (Element* element : m_elements) element->~Element();
}

void PlainModel::build() {
    for (std::size_t done = 0; done < m_faults;) {
        Group* container = m_containers.emplace_back(create<Group>());
        auto* mode = create<Group>();
        for (std::size_t i = 0; i < m_group; ++i, ++done) {
            Fault* fault = container->faults.emplace_back(create<Fault>());
            fault->container = container;
            const std::string name = "fault " + std::to_string(done);
            fault->name.assign(name.begin(), name.end());
            fault->probability = 0.5;
            fault->trigger = create<Trigger>();
            fault->mode = mode;
            mode->faults.push_back(fault);
        }
    }
}

double PlainModel::sumProbabilities() const {
    double sum = 0;
    for (const Group* container : m_containers) {
        for (const Fault* fault : container->faults) sum += fault->probability;
    }
    return sum;
}

template <class T>
T* PlainModel::create() {
    T* element = new (m_arena.allocate(sizeof(T), alignof(T))) T;
    element->id = {m_random(), m_random()};
    const std::size_t mask = m_byId.size() - 1;
    std::size_t slot = element->id[0] & mask;
    while (m_byId[slot] != nullptr) slot = (slot + 1) & mask;
    m_byId[slot] = m_elements.emplace_back(element);
    return element;
}
