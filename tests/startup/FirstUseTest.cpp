// Each of these tests makes the first use of the metamodel in its process.
#include <future>

#include "metamodel/Tables.hpp"
#include "tests/support/Fixture.hpp"
#include "tests/support/Race.hpp"

namespace test {
namespace {

// The address under which the generated root package registers itself. Finding it in the registry
// means that the metamodel has already been built.
const std::u16string kRootUri = u"https://schema.qd0.example/qd0/ordalis_datamodel/Q7113n";

/// The elements that the rows of a package's table stand for, the package included.
std::size_t elementsOf(const metamodel::PackageTable& package) {
    // Starts at 1 for the package itself. Each class or enumeration then adds itself and its
    // members, so a class with three properties adds 4.
    std::size_t count = 1;
    for (const metamodel::ClassRow& row : package.classes) count += 1 + row.properties.size();
    for (const metamodel::EnumRow& row : package.enumerations) count += 1 + row.literals.size();
    return count;
}

class FirstUse : public testing::Test {
protected:
    void SetUp() override {
        // A first use cannot be repeated within one process, so a test that comes too late is
        // skipped instead of failing on state left by another.
        if (registry.getRootPackage(kRootUri)) GTEST_SKIP() << "needs a process of its own, as CTest gives it";
    }

    meta::MetaRegistry& registry = *meta::MetaRegistry::getInstance();
    const boost::uuids::uuid rootUuid = parseUuid(u"376eec2d-2ed0-3c3e-afa4-76d01a87ac8b");
};

TEST_F(FirstUse, ReplacesALiveRootPackageOfTheSameUuid) {
    meta::Package previous;
    meta::Class previousFault;
    {
        // The inner scope ends the thaw before handles() triggers the build, which must therefore
        // manage its own thawing.
        const Model::Thawer thaw = registry.freezer().thaw();
        previous = meta::Package::create(registry.model(), rootUuid);
        previous->setUri(u"https://elsewhere.example");
        // Bears the qualified name of a class that the build registers too, so the old one must
        // give way along with its package.
        previousFault = Meta::createClass(u"Fault", "ordalis.Fault", true, "fec85337-0db1-384c-a15f-a3993b202809");
        previousFault->setOwningPackage(previous);
        Meta::registerRootPackage(previous);
    }
    EXPECT_EQ(handles().m_rootPackage->getUuid(), rootUuid);
    // The handles turn false because their elements are gone, and the old address must no longer
    // lead to a package.
    EXPECT_FALSE(previous || previousFault || registry.getRootPackage(u"https://elsewhere.example"));
    EXPECT_EQ(registry.getRootPackage(kRootUri), handles().m_rootPackage);
}

/// Throws as soon as the last type has been registered.
class LateFailure : public ModelListener {
    void transactionBegan() override {
        // Looks the type up whenever a transaction begins, so nothing happens until the build is
        // almost complete and there is as much as possible to take back.
        if (meta::MetaRegistry::getInstance()->getType(u"ordalis.conditional.Symbol")) throw std::runtime_error("late");
    }
    // Repeats the check on commit, in case no further transaction begins once the last type is
    // registered.
    void transactionCommitted(const boost::optional<Value>& /*result*/) override { transactionBegan(); }
};

TEST_F(FirstUse, ThatThrowsLeavesNothingAndTheNextOneSucceeds) {
    const std::size_t elements = registry.model()->size();
    LateFailure failure;
    registry.model()->setListener(&failure);
    EXPECT_THROW(Meta::getInstance(), std::runtime_error);
    // The listener is a local object that the registry's model refers to by address, so it must be
    // detached before the test ends, and before the build is tried again.
    registry.model()->setListener(nullptr);

    EXPECT_EQ(registry.model()->size(), elements);
    EXPECT_FALSE(registry.getRootPackage(kRootUri) || registry.getType(u"ordalis.RelOp"));
    // The mutex is tried from another thread because the thread that ran the failed build could
    // not tell reliably whether it still holds the lock itself.
    EXPECT_TRUE(std::async(std::launch::async, [&] {
                    return std::unique_lock(registry.mutex(), std::try_to_lock).owns_lock();
                }).get());
    // The registry must be frozen again although the build was left by an exception.
    EXPECT_RAISES("ModelFrozen", Meta::createEnum(u"Late", ""));

    const Meta& built = handles();
    EXPECT_EQ(built.m_RelOp, registry.getType(u"ordalis.RelOp"));
    const std::size_t rootPackage = 1;
    // An exact total shows that the second build neither reused leftovers of the first nor added
    // anything twice.
    EXPECT_EQ(registry.model()->size(), elements + rootPackage + elementsOf(metamodel::kOrdalisPackage) +
                                            elementsOf(metamodel::kConditionalPackage));
}

TEST_F(FirstUse, GivesTheEnumerationsTheIntegerTypeThatIsAlreadyKnown) {
    meta::PrimitiveType integer;
    {
        const std::scoped_lock lock(registry.mutex());
        const Model::Thawer thaw = registry.freezer().thaw();
        integer = createElement<meta::PrimitiveType>(registry.model(), boost::uuids::nil_uuid(), u"Int32");
    }
    // Has to be set before the first call of handles(), because the enumerations receive their
    // underlying type during the build.
    meta::StandardTypes::integerMeta = integer;
    for (const meta::Enum& type : {handles().m_DomainType, handles().m_RelOp, handles().m_TriggerType}) {
        EXPECT_EQ(type->getUnderlyingType(), integer);
    }
}

TEST(Threads, RaceToTheMetamodelAndTheQueryTermsThenEditSeparateModels) {
    // Each racer writes only to its own slot, so the array needs no lock.
    std::array<std::pair<const void*, const void*>, kRacers> seen{};
    race([&](std::size_t number) {
        // Even racers start with the metamodel and odd ones with the query term, so the two first
        // uses meet in both orders.
        if (number % 2 == 0) seen[number].first = Meta::getInstance();
        seen[number].second = &KDFault::probability();
        seen[number].first = Meta::getInstance();

        for (int round = 0; round != 50; ++round) {
            const SampleModel sample;
            const auto& domain = handles().m_Fault_domain;
            sample.a->setPropertyValue(domain, sample.b->getPropertyValue(domain, Tag::PUBLIC_ACCESS),
                                       Tag::PUBLIC_ACCESS);
            sample.right->createIntoFaults(TVFault::Builder().setFailureMode(sample.mode), kFresh);
            const std::string before = stateOf(sample.model);
            {
                // Never committed, so leaving the scope must bring back everything that destroy()
                // removed.
                const auto abandoned = sample.model->beginTransaction(false);
                sample.set->destroy();
            }
            EXPECT_EQ(stateOf(sample.model), before);
        }
    });
    EXPECT_THAT(seen, testing::Each(seen.front()));
}

}  // namespace
}  // namespace test
