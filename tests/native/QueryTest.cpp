/*
 * Verifies the query terms that each model class offers, both as static accessors and as members
 * of its `Constrainables`. `Terms` compares the two forms property by property and, when it is
 * destroyed, compares the properties it has seen with those of the metaclass. The remaining tests
 * cover how terms are shared, how they are typed and how many references they hold to their
 * property.
 */
#include <memory>

#include "tests/support/Fixture.hpp"

namespace test {
namespace {

using namespace query;

/// Checks the static accessors and the `Constrainables` members of `X`, which must cover its properties.
template <class X>
class Terms {
public:
    // The comparison ignores order but not number, so a property without a `TERM` line fails, and
    // so does one listed twice.
    ~Terms() { EXPECT_THAT(m_seen, testing::UnorderedElementsAreArray(propertiesOf(X::metaClass()))); }

    // `term` must be attached to X itself. An accessor merely inherited from a base class, and so
    // attached to that base, would not fit this parameter.
    template <class T, class Member>
    void check(const std::u16string& name, const AbstractConstrainable<T, MetaclassAttachment<X>, false>& term,
               Member member) {
        const AbstractConstrainable<T, InstanceAttachment, false>& ofQuery = m_constrainables.*member;
        // The accessor is spelled `iD` where the property is called `ID`, the one name that has to
        // be translated for the lookup.
        EXPECT_EQ(term.getProperty(), X::metaClass()->findProperty(name == u"iD" ? u"ID" : name));
        EXPECT_EQ(ofQuery.getProperty(), term.getProperty());
        EXPECT_EQ(&ofQuery.getAttachment().getOwner(), &m_constrainables);
        EXPECT_EQ(m_constrainables.getMetaClass(), X::metaClass());
        EXPECT_EQ(&m_constrainables.getQuery(), &m_query);
        EXPECT_EQ(m_constrainables.getMatchMode(), SearchClassMatchMode::WITH_SUBCLASSES);
        m_seen.push_back(term.getProperty());
    }

private:
    // Must stay ahead of `m_constrainables`, which is built from it and refers to it; members are
    // initialised in the order of declaration.
    AbstractQuery m_query;
    typename X::Constrainables m_constrainables{{m_query, SearchClassMatchMode::WITH_SUBCLASSES}};
    std::vector<meta::Property> m_seen;
};

// Expects `terms` and `X` in the surrounding scope, which is why the lambdas below name their
// template parameter. `check` returns void, so the uses can be chained with commas.
#define TERM(name) terms.check(u"" #name, X::name(), &X::Constrainables::name)

template <class X, class Check>
void checkTerms(const Check& check) {
    SCOPED_TRACE(X::metaClass()->getQualifiedName8());
    // Declared after the trace, so it is destroyed first and a failure in its destructor is still
    // reported with the class name.
    Terms<X> terms;
    check(terms);
}

TEST(QueryTerms, ExistForEveryPropertyOfEveryClass) {
    // Shared by Fault and its three subclasses, which add no properties of their own; if one did,
    // its run would fail in the destructor of `Terms`.
    const auto fault = []<class X>(Terms<X>& terms) {
        TERM(faultName), TERM(faultDescription), TERM(isDependent), TERM(probability), TERM(dependencyLogic);
        TERM(domain), TERM(resyncUUID), TERM(lastUpdated), TERM(triggerOn), TERM(failureMode), TERM(faultContainer);
    };
    checkTerms<Fault>(fault);
    checkTerms<KDFault>(fault);
    checkTerms<TVFault>(fault);
    checkTerms<VLFault>(fault);
    checkTerms<FailureMode>([]<class X>(Terms<X>& terms) {
        TERM(faultSubsystemName), TERM(iD), TERM(resyncUUID), TERM(modeContainer), TERM(associatedFaults);
    });
    checkTerms<FailureModeContainer>(
        []<class X>(Terms<X>& terms) { TERM(faultModelUUID), TERM(faultModelName), TERM(failureModes); });
    checkTerms<FaultContainer>([]<class X>(Terms<X>& terms) {
        TERM(isEnabled), TERM(faultedEntityID), TERM(faultedEntityName), TERM(activeFaultUUID);
        TERM(faultContainerSet), TERM(faults);
    });
    checkTerms<FaultContainerSet>([]<class X>(Terms<X>& terms) {
        TERM(modelUUID), TERM(modelName), TERM(isEnabled), TERM(lastUpdatedAt), TERM(faultContainers),
            TERM(conditionals);
    });
    checkTerms<Trigger>([]<class X>(Terms<X>& terms) { TERM(type), TERM(signal), TERM(value), TERM(relOp); });
    checkTerms<Conditional>([]<class X>(Terms<X>& terms) { TERM(name), TERM(condition), TERM(symbols); });
    checkTerms<Symbol>([]<class X>(Terms<X>& terms) { TERM(name), TERM(conditional); });
    checkTerms<ExpressionSymbol>([]<class X>(Terms<X>& terms) { TERM(name), TERM(conditional), TERM(expression); });
    checkTerms<ModelElementSymbol>(
        []<class X>(Terms<X>& terms) { TERM(name), TERM(conditional), TERM(modelElementID), TERM(modelElementName); });
}

TEST(QueryTerms, AreMadeOncePerClassAndTypedByTheirProperty) {
    const ConstrainableWithAttachment<double, MetaclassAttachment<VLFault>>& term = VLFault::probability();
    [[maybe_unused]] const ConstrainableRelationWithAttachment<Fault, MetaclassAttachment<FailureMode>>& relation =
        FailureMode::associatedFaults();
    // Taken after the first call, which may have created the term along with its reference. A
    // further call must then return the same object and leave the count alone.
    const auto references = term.getProperty()->useCount();
    EXPECT_EQ(&VLFault::probability(), &term);
    EXPECT_EQ(term.getProperty()->useCount(), references);
}

TEST(QueryTerms, HoldOneReferenceToTheirPropertyForAsLongAsTheyLive) {
    // A reference and not a copy of the handle, so the test itself adds nothing to the count.
    const meta::Property& name = handles().m_Fault_faultName;
    const auto references = name->useCount();
    {
        AbstractQuery query;
        const KDFault::Constrainables terms({query, SearchClassMatchMode::EXACT_CLASS});
        EXPECT_EQ(name->useCount(), references + 1);
    }
    EXPECT_EQ(name->useCount(), references);

    using Term = ConstrainableWithAttachment<std::u16string, MetaclassAttachment<Fault>>;
    // Held through the base type, so `reset` also shows that destroying a term by way of its base
    // releases the property.
    std::unique_ptr<AbstractConstrainable<std::u16string, MetaclassAttachment<Fault>, false>> term =
        std::make_unique<Term>(MetaclassAttachment<Fault>{}, name);
    EXPECT_EQ(name->useCount(), references + 1);
    term.reset();
    EXPECT_EQ(name->useCount(), references);
}

}  // namespace
}  // namespace test
