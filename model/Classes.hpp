// All element classes at once.
#pragma once

#include "model/ordalis/FailureModeContainer.hpp"
#include "model/ordalis/FaultContainerSet.hpp"
#include "model/ordalis/KDFault.hpp"
#include "model/ordalis/TVFault.hpp"
#include "model/ordalis/VLFault.hpp"
#include "model/ordalis/conditional/ExpressionSymbol.hpp"
#include "model/ordalis/conditional/ModelElementSymbol.hpp"
