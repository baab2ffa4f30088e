// A script object: one root of an object file, whose pages are its methods. The assignments of its constructor declare
// its data members. An object has at most one base and one derived object, so related objects form a chain.
//
// Objects die when their file is unloaded, which any script can bring about: look them up, do not keep them.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "krel/core/string.h"
#include "language/method.h"
#include "language/variable.h"

class CLanguage;
class COModule;
class CRootRecord;
class CSysObject;

class CObject {
 public:
  // Becomes the derived object of `base`, if there is one. The root's pages must lie within `text`.
  CObject(CLanguage& language, COModule& module, CRootRecord& root, CObject* base, CString name, CString text);
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
  ~CObject();

  CLanguage& language() const { return language_; }
  COModule& module() const { return module_; }
  CRootRecord& root() const { return root_; }
  // With one "#" for each earlier file that defines an object of the same name.
  const CString& name() const { return name_; }
  const CString& text() const { return text_; }
  CObject* base() const { return base_; }
  CObject* derived() const { return derived_; }
  CSysObject* system_object() const { return system_object_.get(); }
  std::span<const CMethod> script_methods() const { return script_methods_; }  // in page order
  CVariableList& data_members() { return data_members_; }

  // The first of its own; case counts. Null when there is none.
  const CMethod* FindScriptMethod(std::string_view name) const;
  const CMethod* FindSystemMethod(std::string_view name) const;
  const CMethod* FindConstructor() const;
  const CMethod* FindDestructor() const;

  // That of the last object that has one, from this object down through the derived ones.
  const CMethod* FindOverride(std::string_view name) const;
  VariablePtr FindDataMember(std::string_view name) const;

  // Runs a script method of this very object without arguments. After a failure, call CLanguage::ShowScriptError.
  // The object may be gone when this returns.
  bool RunMethod(std::string_view name);
  // Runs the command of a menu item or button, such as `File.Save "Both"`, and shows any error. The object may be gone
  // when this returns.
  void RunText(std::string_view command);

  // Keeps a copy of the data members while a dialog edits them. RestoreDataMembers drops it, and with `restore` first
  // puts it back.
  void SaveDataMembers();
  void RestoreDataMembers(bool restore);

  // "savethis": asks for a write-back when the next method of this object ends well.
  void RequestWriteBack() { write_back_requested_ = true; }
  bool TakeWriteBackRequest();

  // Replaces a stretch of the text, and keeps the ranges and line counts of the pages in step. Changes nothing when a
  // page begins or ends inside it.
  void ReplaceText(int start, int end, std::string_view replacement);

 private:
  CLanguage& language_;
  COModule& module_;
  CRootRecord& root_;
  CObject* base_;
  CObject* derived_ = nullptr;
  CString name_;
  CString text_;
  std::unique_ptr<CSysObject> system_object_;
  std::vector<CMethod> system_methods_;
  std::vector<CMethod> script_methods_;
  CVariableList data_members_;
  std::optional<std::vector<CVariable>> snapshot_;
  bool write_back_requested_ = false;
};
