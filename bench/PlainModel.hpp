#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <random>
#include <string>
#include <vector>

/// The yardstick of the workloads: their model from plain structs, without counts, transactions or reflection. The
/// elements live in an arena and are found by random 128-bit ids in a flat table, sized up front.
class PlainModel {
public:
    /// Makes room for `faults` faults in groups of `group`, but builds nothing.
    PlainModel(std::size_t faults, std::size_t group);
    PlainModel(const PlainModel&) = delete;
    PlainModel& operator=(const PlainModel&) = delete;
    ~PlainModel();

    /// Builds the faults in containers of `group`, each with a name, a probability of 0.5 and a trigger, in failure
    /// modes of `group`.
    void build();

    /// Walks the containers and sums the probabilities of their faults.
    double sumProbabilities() const;

private:
    using Id = std::array<std::uint64_t, 2>;

    struct Element {
        Id id{};
        virtual ~Element() = default;
    };

    struct Fault;

    /// A fault container or a failure mode.
    struct Group : Element {
        std::vector<Fault*> faults;
    };

    struct Trigger : Element {
        int type = 1;
        int relOp = 1;
        std::u16string signal;
        double value = 0;
    };

    struct Fault : Element {
        std::u16string name;
        std::u16string description;
        std::u16string logic;
        bool dependent = false;
        int domain = 1;
        double probability = 0;
        Id resync{};
        std::int64_t updated = 0;
        Trigger* trigger = nullptr;
        Group* mode = nullptr;
        Group* container = nullptr;
    };

    template <class T>
    T* create();

    std::size_t m_faults;
    std::size_t m_group;
    std::mt19937_64 m_random;
    std::pmr::monotonic_buffer_resource m_arena;
    std::vector<Element*> m_elements;  ///< In the order made, to destroy them.
    std::vector<Element*> m_byId;      ///< Open addressing on the first half of the id; its size is a power of two.
    std::vector<Group*> m_containers;
};
