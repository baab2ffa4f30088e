// The enumerator through which a data object lists its formats.
#pragma once

#include <span>

#include "krel/ole/com_object.h"
#include "krel/win32.h"

// Works on its own copies of the formats, target devices included. Null when there is no memory for them.
ComPointer<IEnumFORMATETC> CreateFormatEnum(std::span<const FORMATETC> formats);
