#pragma once

#include <string>
#include <string_view>

#include <boost/optional.hpp>
#include <boost/uuid/nil_generator.hpp>
#include <boost/uuid/uuid.hpp>

namespace qd::zero {

/// The 36 characters of the hyphenated form, in lower case.
std::u16string uuidToText(const boost::uuids::uuid& id);

/// Reads exactly the hyphenated form, in either case. Any other text gives nothing.
boost::optional<boost::uuids::uuid> uuidFromText(std::u16string_view text) noexcept;

/// The same, but other text raises `InvalidValue`.
boost::uuids::uuid parseUuid(std::u16string_view text);

}  // namespace qd::zero
