/*
 * Checks the messages thrown through reportException() and the text conversion they rely on. A
 * message is thrown inside an Exception wrapper that can be caught as that wrapper, as
 * IMsgIDException or as std::exception, and the views must agree on identifier, arguments and
 * text. The remaining tests cover the string type of arguments, copies of a caught exception, the
 * absence of a source location, and conversion between UTF-8 and UTF-16.
 */
#include <memory>

#include <boost/exception/get_error_info.hpp>
#include <boost/exception/info.hpp>

#include "platform/corvane/BadAlloc.hpp"
#include "platform/qd0/Messages.hpp"
#include "tests/support/Errors.hpp"

namespace {

using namespace qd0::messages;
using corvane::core::except::Exception;
using corvane::core::except::IMsgIDException;
using qd::zero::reportException;

// Throws the message several times, once for each way of catching it. The checks in the catch
// block would be skipped if nothing were thrown, but the EXPECT_THROW before them has already
// failed in that case.
template <class M>
void expectCaughtEveryWay(const M& message, const std::string& key, const std::string& partOfText) {
    SCOPED_TRACE(key);
    EXPECT_THROW(reportException(message), Exception<M>);
    EXPECT_THAT([&] { reportException(message); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr(partOfText)));
    try {
        reportException(message);
    } catch (const IMsgIDException& error) {
        EXPECT_EQ(error.GetID(), "qd0:messages:" + key);
        EXPECT_EQ(error.GetBaseMsgIDObj().arguments, message.arguments);
        // The UTF-16 text converted to UTF-8 must equal what(), so both accessors have to come
        // from the same message.
        EXPECT_EQ(gw::i18n::ustring_to_utf8(error.GetUnicodeMessageTxt()), error.what());
        // clone() returns a new object that the caller owns. Rethrowing it must keep the full
        // wrapper type and not slice it down to a base.
        const std::unique_ptr<const boost::exception_detail::clone_base> copy(error.clone());
        EXPECT_THROW(copy->rethrow(), Exception<M>);
        EXPECT_RAISES(key, copy->rethrow());
    }
}

TEST(Messages, AreCaughtAsWrapperInterfaceAndStandardException) {
    expectCaughtEveryWay(CannotModifyProxy(), "CannotModifyProxy", "is a proxy");
    // The argument goes in as UTF-16 and is expected in the text as UTF-8, which non-ASCII letters
    // make visible.
    expectCaughtEveryWay(CannotCastIncompatibleTypes(std::u16string(u"Größe")), "CannotCastIncompatibleTypes",
                         "'Größe'");
    expectCaughtEveryWay(CannotAddIncompatibleTypes(u"A", u"B"), "CannotAddIncompatibleTypes",
                         "'A' cannot stand in for a 'B'");
    expectCaughtEveryWay(CannotAddNonExistentObject(), "CannotAddNonExistentObject", "destroyed");
    expectCaughtEveryWay(CannotAddSecondObject(), "CannotAddSecondObject", "twice");
    expectCaughtEveryWay(CannotCreateCrossModelAssociation(), "CannotCreateCrossModelAssociation", "model");
    expectCaughtEveryWay(CannotCreateWithoutModel(), "CannotCreateWithoutModel", "open model");
    expectCaughtEveryWay(InvalidValue(), "InvalidValue", "not valid");
    EXPECT_THROW(throw corvane::core::except::bad_alloc(), std::bad_alloc);
}

TEST(Messages, KeepTheStringTypeOfTheirArguments) {
    // Arguments sit in a variant, and a narrow string must not be widened on its way in.
    EXPECT_THAT(CannotCastIncompatibleTypes(std::string("T")).arguments,
                testing::ElementsAre(testing::VariantWith<std::string>("T")));
    EXPECT_THAT(CannotCastIncompatibleTypes(std::u16string(u"T")).arguments,
                testing::ElementsAre(testing::VariantWith<std::u16string>(std::u16string(u"T"))));
    EXPECT_THAT(InvalidValue().arguments, testing::IsEmpty());
}

TEST(Messages, AreThrownWithoutALocationAndCopiedWhole) {
    // Without this flag the test would pass if the exception had another type or were not thrown.
    bool caught = false;
    try {
        reportException(CannotAddIncompatibleTypes(u"ordalis.Fault", u"ordalis.Trigger"));
    } catch (const Exception<CannotAddIncompatibleTypes>& error) {
        caught = true;
        EXPECT_EQ(boost::get_error_info<boost::throw_line>(error), nullptr);
        EXPECT_EQ(boost::get_error_info<boost::throw_file>(error), nullptr);
        EXPECT_EQ(boost::get_error_info<boost::throw_function>(error), nullptr);

        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what is tested.
        const Exception<CannotAddIncompatibleTypes> copy(error);
        EXPECT_EQ(copy.GetID(), error.GetID());
        EXPECT_THAT(copy.GetBaseMsgIDObj().arguments,
                    testing::ElementsAre(testing::VariantWith<std::u16string>(std::u16string(u"ordalis.Fault")),
                                         testing::VariantWith<std::u16string>(std::u16string(u"ordalis.Trigger"))));
        // Both bases offer what(), so the casts choose one each, and the two must give the same
        // text.
        EXPECT_STREQ(static_cast<const std::exception&>(copy).what(), static_cast<const IMsgIDException&>(copy).what());
    }
    EXPECT_TRUE(caught);
}

TEST(Text, SurvivesConversionAndMarksWhatIsMalformed) {
    // The four characters take one to four bytes in UTF-8, and the last one is a surrogate pair in
    // UTF-16.
    EXPECT_EQ(gw::i18n::utf8_to_ustring(gw::i18n::ustring_to_utf8(u"aé€\U0001F527")), u"aé€\U0001F527");
    // 0xD800 is half of a surrogate pair. It becomes the replacement character, and the x after it
    // must survive.
    EXPECT_EQ(gw::i18n::ustring_to_utf8(std::u16string{0xD800, u'x'}), "\uFFFDx");
}

}  // namespace
