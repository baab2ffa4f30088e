// A runtime with real object files in a scratch folder, and a host that keeps its settings in memory.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

#include "language/language.h"
#include "language/module.h"
#include "language/sys_object.h"
#include "tests/support/scratch_folder.h"

void PrintTo(const CValue& value, std::ostream* stream);
void PrintTo(ErrorCode code, std::ostream* stream);

class CMemoryHost : public CLanguageHost {
 public:
  using Options = std::map<std::string, std::string>;

  KeyState OpenOptionsKey(SystemObjectId object) override;
  std::optional<CString> ReadOption(SystemObjectId object, const CString& name) override;
  bool WriteOption(SystemObjectId object, const CString& name, const CString& text) override;
  int SaveOptionsSnapshot(SystemObjectId object) override;
  void RestoreOptionsSnapshot(SystemObjectId object, int snapshot) override;
  void DeleteOptionsSnapshot(int snapshot) override { snapshots.erase(snapshot); }
  CString ProgramFolder() override { return "C:\\Quillvane\\"; }
  std::unique_ptr<CSysObject> CreateSystemObject(SystemObjectId id) override;
  void ShowActivity(ObjectActivity, std::string_view, std::string_view) override {}
  void ShowScriptError(const ScriptError& error) override { errors.push_back(error); }
  void ShowLoadError(const ScriptError& error, std::string_view) override { errors.push_back(error); }
  void OnDeferredUnload() override { ++deferred_unloads; }

  std::map<SystemObjectId, Options> keys;
  // Keys that another program has deleted while they were open: they fail until they are opened again.
  std::set<SystemObjectId> deleted;
  std::map<int, Options> snapshots;
  std::vector<ScriptError> errors;
  int deferred_unloads = 0;

  // Every system object has the same built-in methods. `Log` appends its first argument here, `Act` runs the action.
  CString log;
  std::function<void()> action;
};

class CLanguageTest : public testing::Test {
 protected:
  ~CLanguageTest() override;

  // Makes an object file from source text, and returns its path.
  CString Make(std::string_view name, std::string_view source);
  void Load(std::string_view name, std::string_view source);
  // Makes a file with one object, whose one page of that kind holds exactly these bytes.
  CString MakeWithText(std::string_view object, PageKind kind, std::string_view text);
  void Unload(std::string_view name);
  COModule& Module(std::string_view name) { return *language_->FindModule(folder_.Path(name)); }

  // The result of a method that must exist.
  CValue Call(std::string_view object, std::string_view method, std::initializer_list<CValue> arguments = {});
  // The one error that has been shown since the last call. Any error that a test does not take fails it.
  ScriptError TakeError();

  CScratchFolder folder_;
  CMemoryHost host_;
  std::optional<CLanguage> language_{host_};
};
