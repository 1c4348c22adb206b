#include "metamodel/Factories.hpp"
#include "metamodel/Tables.hpp"

// The classes are only named here: the source of each one compiles its factories.
namespace ordalis::conditional {

class Conditional;
class ExpressionSymbol;
class ModelElementSymbol;
class Symbol;

}  // namespace ordalis::conditional

namespace ordalis::metamodel {
namespace {

using namespace conditional;

constexpr PropertyRow kConditional[] = {
    {&Meta::m_Conditional_name, u"name", "301f51ad-a14a-3203-b49c-578b276e4d7d", u"String"},
    link(&Meta::m_Conditional_symbols, u"symbols", "2594ed58-5396-39f1-b1ba-822f90349697", &Meta::m_Symbol,
         kMany | kComposite, &Meta::m_Symbol_conditional),
    {&Meta::m_Conditional_condition, u"condition", "6823ff3b-67a7-3da8-9354-50c29ae73604", u"String"},
};

constexpr PropertyRow kExpressionSymbol[] = {
    {&Meta::m_ExpressionSymbol_expression, u"expression", "d1effae5-73ee-3b68-a365-1bfefa3ba568", u"String"},
};

constexpr PropertyRow kModelElementSymbol[] = {
    {&Meta::m_ModelElementSymbol_modelElementID, u"modelElementID", "5fc91510-b4a0-3b40-ac5f-7e44e554c2cc", u"String"},
    {&Meta::m_ModelElementSymbol_modelElementName, u"modelElementName", "35fc76c5-8bd3-3a86-884b-cdcdfaf790fa",
     u"String"},
};

constexpr PropertyRow kSymbol[] = {
    {&Meta::m_Symbol_name, u"name", "8d1da71b-a6c2-3b0b-be9c-3d9eba189c2f", u"String"},
    link(&Meta::m_Symbol_conditional, u"conditional", "cca45020-f24c-3242-b15e-c4c23a6c654a", &Meta::m_Conditional,
         kTransient, &Meta::m_Conditional_symbols),
};

constexpr ClassRow kClasses[] = {
    {&Meta::m_Conditional, "Conditional", "79fbce89-e536-3ef5-b46b-5ad2314ba2b9", createCollectionFor<Conditional>,
     createBuilderFor<Conditional>, kConditional},
    {&Meta::m_ExpressionSymbol, "ExpressionSymbol", "683aed3f-297a-3292-8966-95d9d50aa691",
     createCollectionFor<ExpressionSymbol>, createBuilderFor<ExpressionSymbol>, kExpressionSymbol, &Meta::m_Symbol},
    {&Meta::m_ModelElementSymbol, "ModelElementSymbol", "4f16e785-31b5-310c-b520-bb2ef3521228",
     createCollectionFor<ModelElementSymbol>, createBuilderFor<ModelElementSymbol>, kModelElementSymbol,
     &Meta::m_Symbol},
    {&Meta::m_Symbol, "Symbol", "fca905c0-ba5c-3591-9e6a-1c926234bd68", createCollectionFor<Symbol>, nullptr, kSymbol},
};

static_assert(manyReferencesHaveOpposites(kClasses), "a many-valued reference needs an opposite");

}  // namespace

constinit const PackageTable kConditionalPackage{
    .member = &Meta::m_conditionalPackage,
    .parent = &Meta::m_ordalisPackage,
    .name = u"conditional",
    .qualifiedName = "ordalis.conditional",
    .nativeName = "ordalis::conditional",
    .classes = kClasses,
    .enumerations = {},
};

}  // namespace ordalis::metamodel
