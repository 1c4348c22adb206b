// 100,000 faults in containers of 100, each with a name, a probability and a trigger, in failure modes of 100.
// Read the counters: `per_fault` is the time per fault, and `U` the time over that of building the same model as a
// PlainModel just before, in the same round. There is no listener and, but for `rollback`, no enclosing transaction.
#include <chrono>
#include <malloc.h>

#include <benchmark/benchmark.h>

#include "bench/PlainModel.hpp"
#include "host/EntryPoints.hpp"
#include "model/Classes.hpp"
#include "platform/zobl/Script.hpp"

namespace {

using namespace ordalis;
using qd::zero::Model;

constexpr std::size_t kFaults = 100'000;
constexpr std::size_t kGroup = 100;
const boost::uuids::uuid kFresh = boost::uuids::nil_uuid();

struct FaultModel {
    FaultModel() { faults.reserve(kFaults); }

    void build() {
        while (faults.size() < kFaults) {
            const auto& container = containers.emplace_back(FaultContainer::create(model, kFresh));
            set->getFaultContainersMutable().add(container);
            const auto mode = FailureMode::create(model, kFresh);
            for (std::size_t i = 0; i < kGroup; ++i) addFault(container, mode);
        }
    }

    void addFault(const FaultContainer& container, const FailureMode& mode) {
        const std::string name = "fault " + std::to_string(faults.size());
        const auto fault = KDFault::create(model, kFresh);
        fault->setFaultName({name.begin(), name.end()});
        fault->setProbability(0.5);
        fault->setTriggerOn(Trigger::create(model, kFresh));
        container->getFaultsMutable().add(fault);
        fault->setFailureMode(mode);
        faults.push_back(fault.get());
    }

    Model model = Model::create();
    FaultContainerSet set = FaultContainerSet::create(model, kFresh);
    std::vector<FaultContainer> containers;
    std::vector<Fault::Impl*> faults;  ///< Not counted, so that destroying the set also frees them.
};

/// The seconds that `work` takes.
template <class Work>
double secondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The work of a workload on a PlainModel, to report the ratio to as `counter`.
struct PlainCounterpart {
    const char* counter = nullptr;
    void (*work)(const PlainModel&) = nullptr;
};

/// Times a workload round by round, each round just after building a new PlainModel, so that `U` compares the two
/// under the same load. Only the work itself is timed.
class Rounds {
public:
    explicit Rounds(benchmark::State& state, PlainCounterpart counterpart = {})
        : m_state(state), m_counterpart(counterpart) {}

    /// Builds a new PlainModel, then does the counterpart on it, and times each.
    void timePlain() {
        PlainModel plain(kFaults, kGroup);
        m_plainBuild += secondsOf([&] { plain.build(); });
        if (m_counterpart.work != nullptr) m_plainWork += secondsOf([&] { m_counterpart.work(plain); });
    }

    /// Times the workload's round.
    template <class Work>
    void time(const Work& work) {
        const double taken = secondsOf(work);
        m_work += taken;
        m_state.SetIterationTime(taken);
    }

    /// Reports the time per fault, `U` and the ratio to the counterpart.
    void report() const {
        using benchmark::Counter;
        m_state.counters["per_fault"] = Counter(kFaults, Counter::kIsIterationInvariantRate | Counter::kInvert);
        m_state.counters["U"] = m_work / m_plainBuild;
        if (m_counterpart.counter != nullptr) m_state.counters[m_counterpart.counter] = m_work / m_plainWork;
    }

private:
    benchmark::State& m_state;
    PlainCounterpart m_counterpart;
    double m_plainBuild = 0;
    double m_plainWork = 0;
    double m_work = 0;
};

/// Times `work` on a new model each round, built first if `built` is set.
template <class Work>
void measure(benchmark::State& state, bool built, const Work& work, PlainCounterpart counterpart = {}) {
    Rounds rounds(state, counterpart);
    for ([[maybe_unused]] auto round : state) {
        rounds.timePlain();
        FaultModel subject;
        if (built) subject.build();
        rounds.time([&] { work(subject); });
    }
    rounds.report();
}

void build(benchmark::State& state) {
    measure(state, false, [](FaultModel& subject) { subject.build(); });
}

void read(benchmark::State& state) {
    const auto sumProbabilities = [](const FaultModel& subject) {
        double sum = 0;
        for (const FaultContainer& container : subject.set->getFaultContainers()) {
            for (const Fault& fault : container->getFaults()) sum += fault->getProbability();
        }
        benchmark::DoNotOptimize(sum);
    };
    const auto sumPlainProbabilities = [](const PlainModel& plain) {
        benchmark::DoNotOptimize(plain.sumProbabilities());
    };
    measure(state, true, sumProbabilities, {"to_plain_read", sumPlainProbabilities});
}

void reflect(benchmark::State& state) {
    measure(state, true, [](const FaultModel& subject) {
        const auto& probability = Meta::getInstance()->m_Fault_probability;
        const auto& tag = Fault::Impl::ReflectionPrivateTag::PUBLIC_ACCESS;
        double sum = 0;
        for (const Fault::Impl* fault : subject.faults)
            sum += fault->getPropertyValue(probability, tag).getValue<double>();
        benchmark::DoNotOptimize(sum);
    });
}

void setProbabilities(const FaultModel& subject) {
    for (Fault::Impl* fault : subject.faults) fault->setProbability(0.25);
}

void set(benchmark::State& state) { measure(state, true, setProbabilities); }

void move(benchmark::State& state) {
    measure(state, true, [](const FaultModel& subject) {
        for (std::size_t i = 0; i < kFaults; ++i) {
            subject.faults[i]->setFaultContainer(subject.containers[(i / kGroup + 1) % subject.containers.size()]);
        }
    });
}

void rollback(benchmark::State& state) {
    measure(state, true, [](const FaultModel& subject) {
        const auto abandoned = subject.model->beginTransaction(false);
        setProbabilities(subject);
    });
}

/// The arguments are the size that a container grows to, and whether one transaction encloses it all.
void append(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    measure(state, false, [&](const FaultModel& subject) {
        auto transaction = state.range(1) != 0 ? subject.model->beginTransaction(false) : qd::zero::Transaction();
        for (std::size_t done = 0; done < kFaults; done += size) {
            const auto container = FaultContainer::create(subject.model, kFresh);
            for (std::size_t i = 0; i < size; ++i)
                container->getFaultsMutable().add(KDFault::create(subject.model, kFresh));
        }
        transaction.commit({});
    });
}

void destroy(benchmark::State& state) {
    measure(state, true, [](const FaultModel& subject) { subject.set->destroy(); });
}

void bytes(benchmark::State& state) {
    const auto inUse = [] { return static_cast<double>(mallinfo2().uordblks); };
    for ([[maybe_unused]] auto round : state) {
        FaultModel subject;
        const double before = inUse();
        subject.build();
        state.counters["bytes_per_fault"] = (inUse() - before) / kFaults;
    }
}

/// Times `access` on one fault through the host, by name.
template <class Access>
void measureThroughHost(benchmark::State& state, const Access& access) {
    const zobl::script::Value model = zobl::script::construct("qd.zero.Model");
    const zobl::script::Value fault = zobl::script::construct("ordalis.KDFault", model);
    Rounds rounds(state);
    for ([[maybe_unused]] auto round : state) {
        rounds.timePlain();
        rounds.time([&] {
            for (std::size_t i = 0; i < kFaults; ++i) access(fault, static_cast<double>(i));
        });
    }
    rounds.report();
}

void hostRead(benchmark::State& state) {
    measureThroughHost(state,
                       [](const auto& fault, double) { benchmark::DoNotOptimize(fault.get("probability").number()); });
}

void hostWrite(benchmark::State& state) {
    measureThroughHost(state, [](const auto& fault, double value) { fault.set("probability", value); });
}

/// A run is one round: its time is that of the work alone, its CPU time that of the whole round. scripts/bench asks
/// for six rounds and reports their medians.
benchmark::internal::Benchmark* add(const char* name, void (*workload)(benchmark::State&)) {
    return benchmark::RegisterBenchmark(name, workload)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    // Keep the heap warm between rounds, and all of it in the count of `bytes`.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    TKInitialize_ordalis_datamodel();

    add("build", build);
    add("read", read);
    add("reflect", reflect);
    add("set", set);
    add("move", move);
    add("rollback", rollback);
    add("append", append)->ArgNames({"siblings", "transaction"})->ArgsProduct({{1'000, 100'000}, {0, 1}});
    add("destroy", destroy);
    benchmark::RegisterBenchmark("bytes", bytes)->Iterations(1);
    add("hostRead", hostRead);
    add("hostWrite", hostWrite);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
