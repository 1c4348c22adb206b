// Everything that the header of an element class needs.
#pragma once

#include <string>

#include "model/DescribedBuilder.hpp"
#include "model/DescribedElement.hpp"
#include "model/DescribedHandle.hpp"
#include "model/ordalis/Enumerations.hpp"

namespace ordalis {

using Meta = MetaPackageOrdalis_datamodel;

}  // namespace ordalis
