// How a page's title is read as a call: a name, then perhaps arguments in brackets, as in "$Link(img/logo.gif)".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "krel/core/string.h"

enum class MacroVariable { Date, DocFileName, TextFileName, Link, EnglishHalberdine, FileCounter };

// The part of a title before its first "(".
std::string_view MacroName(std::string_view title);
// Whether two titles have the same name, whatever its case.
bool NamesMatch(std::string_view a, std::string_view b);
// Equal for titles whose names match.
std::string MacroKey(std::string_view title);
std::optional<MacroVariable> FindMacroVariable(std::string_view title);

// Takes the next argument from a text that begins at the "(" or "," before it. Empty when there is none.
std::string_view NextArgument(std::string_view& arguments);

// The file that a title's first argument, or a linked file's name, stands for, in a form that can be compared.
CString LinkTargetName(std::string_view text);
