// Runs script methods, statement by statement.
#pragma once

#include <optional>

#include "language/script_error.h"
#include "language/value.h"

class CMethod;

// Completes a frame over the arguments on top of the value stack, and runs a script or built-in method in it. Nothing
// after an error, which the runtime then holds. The caller drops the cells.
std::optional<CValue> Execute(const CMethod& method, int argument_count);

// An error with the names by which the user can find the method.
ScriptError ErrorIn(const CMethod& method, ErrorCode code, int line);
