/*
 * Cuts titles into names and arguments, mostly as views into the caller's text, which has to
 * outlive them. Names are compared only up to the first bracket, by NamesMatch and by MacroKey
 * alike.
 */
#include "document/macros/macro_names.h"

#include <algorithm>
#include <utility>

#include "krel/core/assertion.h"

namespace {

constexpr char kModule[] = "muser";

constexpr std::pair<std::string_view, MacroVariable> kVariables[] = {
    {"$Date", MacroVariable::Date},
    {"$DocFileName", MacroVariable::DocFileName},
    {"$TextFileName", MacroVariable::TextFileName},
    {"$Link", MacroVariable::Link},
    {"$EnglishHalberdine", MacroVariable::EnglishHalberdine},
    {"$FileCounter", MacroVariable::FileCounter},
};

std::string_view UpToNextArgument(std::string_view text) { return text.substr(0, text.find_first_of(",)")); }

}  // namespace

// A title without a bracket is all name. A blank before the bracket stays in it, so "Foo (a)" does
// not match "Foo".
std::string_view MacroName(std::string_view title) { return title.substr(0, title.find('(')); }

bool NamesMatch(std::string_view a, std::string_view b) { return EqualsNoCase(MacroName(a), MacroName(b)); }

std::string MacroKey(std::string_view title) { return ToLower(MacroName(title)).str(); }

std::optional<MacroVariable> FindMacroVariable(std::string_view title) {
  if (!title.starts_with('$')) return std::nullopt;
  for (const auto& [name, variable] : kVariables) {
    if (NamesMatch(title, name)) return variable;
  }
  return std::nullopt;
}

// Moves the caller's view on: "(a, b)" gives "a" and leaves ", b)", then gives "b" and leaves ")",
// where it stops. An argument left empty, as in "(,b)", gives an empty result too.
std::string_view NextArgument(std::string_view& arguments) {
  if (arguments.empty() || arguments.front() == ')') return {};
  if (!Assert(arguments.front() == '(' || arguments.front() == ',', kModule)) return {};
  arguments = WithoutLeading(arguments.substr(1), " \t");
  const std::string_view argument = UpToNextArgument(arguments);
  arguments.remove_prefix(argument.size());
  return argument;
}

// "$Link(/img\logo.gif)" and "img/logo.gif" both give "img/logo.gif"; case is kept.
CString LinkTargetName(std::string_view text) {
  if (const size_t bracket = text.find('('); bracket != std::string_view::npos) text.remove_prefix(bracket + 1);
  std::string name(UpToNextArgument(WithoutLeading(text, "/\\")));
  std::ranges::replace(name, '\\', '/');
  return name;
}
