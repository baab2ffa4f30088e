// A method of a script object: a page of its object file, or an entry in the table of its system object.
#pragma once

#include <cstdint>
#include <string_view>

#include "krel/core/string.h"

class CObject;
class CPageRecord;
struct BuiltIn;

class CMethod {
 public:
  CMethod(CObject& owner, CPageRecord& page);
  CMethod(CObject& owner, const BuiltIn& built_in);
  // A temporary method, which is not part of its object. The text must outlive it.
  CMethod(CObject& owner, std::string_view name, std::string_view text);

  CObject& owner() const { return *owner_; }
  const CString& name() const { return name_; }
  CPageRecord* page() const { return page_; }            // null for a built-in or temporary method
  const BuiltIn* built_in() const { return built_in_; }  // null for a script method
  bool is_constructor() const;                           // only an object's first page of that kind is

  // That of its page: the modifier's key code in the low byte, the key's in the next. 0 without a page.
  uint32_t shortcut() const;

  // Where the text starts in its object's text. A write-back moves both.
  int start() const;
  std::string_view text() const;

  // Whether a menu item or button that runs this method is enabled. Runs nothing.
  bool IsAvailable() const;

 private:
  CObject* owner_;
  CString name_;
  CPageRecord* page_ = nullptr;
  const BuiltIn* built_in_ = nullptr;
  std::string_view temporary_text_;
};
