// The text has two sets of colours, on black and on white. The settings of the second end in "_".
#pragma once

#include <string_view>

#include "language/language.h"

// The member of Text that holds this colour in the set that is in use.
inline CString SelectColorSetName(std::string_view name) {
  return Language().Integer("Text", "ColorSet") != 0 ? name + CString("_") : CString(name);
}
