/*
 * Turns a message into its identifier and its English sentence. textOf builds the identifier,
 * looks it up in a fixed table and hands the text to fillIn, which puts the arguments in place of
 * the numbered placeholders. A message that the table lacks yields its identifier instead of an
 * error, which matters because Exception calls these functions while it is being constructed.
 */
#include <algorithm>

#include "platform/corvane/BaseMsgID.hpp"
#include "platform/gw/Utf.hpp"

namespace mavrik_core {
namespace {

struct Entry {
    std::string_view identifier;
    std::string_view text;  ///< {0}, {1} and so on stand for the arguments.
};

// The lookup compares whole identifiers, case included, and takes the first match, so rows can
// stand in any order while identifiers stay unique. Use a brace in a text only for a placeholder
// of exactly three characters, {0} to {9}. Placeholders can come in any order, as in
// PropertyNotSettable.
constexpr Entry kEntries[] = {
    {"qd0:messages:CannotAddIncompatibleTypes", "An element of class '{0}' cannot stand in for a '{1}'."},
    {"qd0:messages:CannotAddNonExistentObject", "A missing or destroyed element cannot be linked."},
    {"qd0:messages:CannotAddSecondObject", "The collection already holds this element and cannot hold it twice."},
    {"qd0:messages:CannotCastIncompatibleTypes", "The value cannot be used here: type '{0}' does not match."},
    {"qd0:messages:CannotCreateAbstractClass", "Class '{0}' is abstract and has no elements of its own."},
    {"qd0:messages:CannotCreateCrossModelAssociation", "The element belongs to a model that this link cannot reach."},
    {"qd0:messages:CannotCreateWithoutModel", "An element can only be created in an open model."},
    {"qd0:messages:CannotLinkModels", "A model cannot be linked to two models of one identity, nor to its own."},
    {"qd0:messages:CannotModifyProxy", "The element is a proxy for another element and cannot be changed."},
    {"qd0:messages:CircularContainment", "An element cannot contain itself or one of its containers."},
    {"qd0:messages:DuplicateUuid", "The model already holds an element with the UUID {0}."},
    {"qd0:messages:ElementDestroyed", "The element has been destroyed and cannot be changed."},
    {"qd0:messages:ElementOfAnotherModel", "The element belongs to another model, which alone can destroy it."},
    {"qd0:messages:InvalidInitializerField", "Field '{0}' of the initializer is invalid. {1}"},
    {"qd0:messages:InvalidValue", "The value is not valid here."},
    {"qd0:messages:ModelClosed", "The model has been closed and cannot be changed."},
    {"qd0:messages:ModelFrozen", "The model is frozen and cannot be changed."},
    {"qd0:messages:NoMarshaler", "Values of type '{0}' cannot be passed to or from the host."},
    {"qd0:messages:NoOldValue", "Property '{0}' has not changed, so it has no old value."},
    {"qd0:messages:PropertyNotSettable", "Property '{1}' of class '{0}' cannot be set in this way."},
    {"qd0:messages:TransactionNotInnermost", "Only the innermost open transaction can be committed."},
    {"qd0:messages:TransactionOpen", "A model cannot be linked or closed while a transaction is open."},
    {"qd0:messages:UnknownProperty", "Class '{0}' has no property '{1}'."},
    {"TESKEL:class:AbstractClass", "Class '{0}' is abstract and cannot be constructed."},
    {"TESKEL:class:InvalidHandle", "The object is invalid or has been deleted."},
    {"TESKEL:class:LibraryNotLoaded", "The library cannot be loaded: {0}."},
    {"TESKEL:class:ReadOnlyProperty", "Property '{1}' of class '{0}' is read-only."},
    {"TESKEL:class:UnknownMember", "'{0}' has no member '{1}'."},
    {"TESKEL:class:UnknownName", "There is no class or package '{0}'."},
    {"TESKEL:class:WrongInputCount", "'{0}' cannot be called with {1} inputs."},
    {"TESKEL:class:WrongType", "A value of type '{0}' is needed here, not this '{1}'."},
};

// Has one overload for each alternative of BaseMsgID::Argument. An argument that was never set is
// still the integer 0 and prints as 0.
struct ArgumentText {
    std::string operator()(long number) const { return std::to_string(number); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const std::u16string& text) const { return gw::i18n::ustring_to_utf8(text); }
};

// Moves through the text by cutting off what is done. For "Class '{0}' has no property '{1}'." and
// the argument Pump, the first brace is at 7, so "Class '" and Pump are appended and 10 characters
// are removed, which leaves "' has no property '{1}'." for the next round.
std::string fillIn(std::string_view text, const std::vector<BaseMsgID::Argument>& arguments) {
    std::string result;
    for (auto brace = text.find('{'); brace != std::string_view::npos; brace = text.find('{')) {
        const auto index = static_cast<std::size_t>(text[brace + 1] - '0');
        result += text.substr(0, brace);
        // A placeholder without an argument becomes a question mark. Braces inside an argument are
        // not expanded, because only the rest of the text is searched.
        result += index < arguments.size() ? std::visit(ArgumentText{}, arguments[index]) : "?";
        text.remove_prefix(brace + 3);
    }
    return result += text;
}

}  // namespace

// A catalog name can contain a colon itself, as qd0:messages does, so the identifier cannot be
// split at its first colon.
std::string identifierOf(const BaseMsgID& message) { return message.catalog + ':' + message.key; }

std::string textOf(const BaseMsgID& message) {
    const std::string identifier = identifierOf(message);
    const auto* entry = std::ranges::find(kEntries, identifier, &Entry::identifier);
    return entry == std::end(kEntries) ? identifier : fillIn(entry->text, message.arguments);
}

}  // namespace mavrik_core
