// The runtime of the object language. It owns the loaded object files and their objects, serves every setting of the
// program, and lets the program call scripts:
//
//   const int tab_size = Language().Integer("Text", "TabSize");
//   if (Language().ValueIs("Tree", "State", "Visible")) ...
//   Language().SetValue("File", "PathForOpenFile", folder);
//   Language().CallMethod("Application", "SetState", {"MainMenu", "Visible"});
//
// A file is never unloaded while one of its scripts runs: such a request waits until all scripts have returned.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "krel/core/file_system.h"
#include "krel/core/string.h"
#include "language/language_host.h"
#include "language/object.h"
#include "language/script_error.h"
#include "language/syntax.h"
#include "language/system_object_id.h"
#include "language/value.h"
#include "language/value_stack.h"

class COModule;

// Which of the files that an unloading takes out are loaded again.
enum class Reload { None, Dependents, All };

class CLanguage {
 public:
  static constexpr int kMaxModules = 64;
  static constexpr int kMaxBaseObjects = 256;
  // As a default, it stands for none.
  static constexpr float kNoDefault = -1.01234F;

  // Creates the missing options keys with their first-start values. The host must outlive the runtime.
  explicit CLanguage(CLanguageHost& host);
  CLanguage(const CLanguage&) = delete;
  CLanguage& operator=(const CLanguage&) = delete;
  // Unloads every file, the last one first, but runs all their destructors before any object goes.
  ~CLanguage();

  // The one runtime; null while there is none.
  static CLanguage* current();

  CLanguageHost& host() const { return host_; }
  CValueStack& stack() { return stack_; }
  // Why the last load or script failed.
  const ScriptError& error() const { return error_; }
  void set_error(ScriptError error) { error_ = std::move(error); }

  // Settings. A data member of the object's chain serves first, then the object's options key, which receives the
  // default when it lacks the value; the key serves also while the object is not loaded. A setting that is missing
  // without a default has its first-start value, or else 0 or "". One of the other type is converted.
  CString Value(std::string_view object, std::string_view member, std::string_view default_text);
  float Value(std::string_view object, std::string_view member, float default_number);
  CString Text(std::string_view object, std::string_view member);
  float Number(std::string_view object, std::string_view member) { return Value(object, member, kNoDefault); }
  int Integer(std::string_view object, std::string_view member, float default_number = kNoDefault) {
    return TruncateToInt(Value(object, member, default_number));
  }
  bool Flag(std::string_view object, std::string_view member, float default_number = kNoDefault) {
    return Value(object, member, default_number) != 0;
  }
  // Compares a text setting without regard to case.
  bool ValueIs(std::string_view object, std::string_view member, std::string_view text) {
    return EqualsNoCase(Text(object, member), text);
  }
  // Never fatal: no value when the setting is missing. `type` says how a text from the options key is taken; a data
  // member comes with the type that it has.
  CValue LookupValue(std::string_view object, std::string_view member, ValueType type, const CValue& fallback = {});
  // Takes a text or any number. A data member changes in memory, and reaches its file when that is unloaded; it takes
  // the type of the value. Without a data member, the object's options key receives it, and nothing else does.
  void SetValue(std::string_view object, std::string_view member, const CValue& value);

  // Copies the settings of a system object aside before a dialog edits them. Nothing when the object is not loaded, or
  // when its stored settings cannot all be copied.
  std::optional<int> BackupSettings(std::string_view object);
  // Drops the copy, and with `restore` first puts it back.
  bool RestoreSettings(std::string_view object, int snapshot, bool restore);

  // Runs the last override of a script method, and shows any error. Nothing when no object of the chain has it; else
  // its result, which may have no value.
  std::optional<CValue> CallMethod(std::string_view object, std::string_view method,
                                   const std::vector<CValue>& arguments = {});
  // Runs exactly this script method, as a shortcut key does, and shows any error.
  void RunAndReport(const CMethod& method);
  // Runs a script method and returns its result; nothing after an error, which is not shown.
  std::optional<CValue> Run(const CMethod& method, const std::vector<CValue>& arguments = {});
  void ShowScriptError();

  // Each object without a base, in load order, followed by its derived objects.
  std::span<const std::unique_ptr<CObject>> objects() const { return objects_; }
  // Case counts in all names. Null when there is none.
  CObject* FindObject(std::string_view name) const;
  // The last override of a script method.
  const CMethod* FindMethod(std::string_view object, std::string_view name) const;
  // Null while no object of that name is loaded.
  CSysObject* FindSystemObject(SystemObjectId id) const;
  // Whether it has one of the twelve names, in any case.
  static bool IsSystemObject(const CObject& object);

  const CSyntaxList& syntaxes() const { return syntaxes_; }
  // Builds the language of a "Type" object from its data members as they are now, in place of any of that name. False
  // for any other object, and when there is no room for one more language.
  bool LoadSyntax(const CObject& object);
  // Does that for every language that there is.
  void RebuildSyntaxes();

  // In load order.
  std::span<const std::unique_ptr<COModule>> modules() const { return modules_; }
  COModule* FindModule(std::string_view path) const;
  int IndexOfModule(const COModule& module) const;
  // Those that hold an object whose base belongs to `module`.
  std::vector<COModule*> ModulesDerivedFrom(const COModule& module) const;

  // Loads an object file and runs its constructors. On failure nothing of it stays: call ReportLoadError.
  bool LoadModule(std::string_view path);
  void ReportLoadError(std::string_view path);
  // The object files that did not load when they were last asked for, as they were named then. The languages that they
  // hold are missing, and no one can tell which extensions those would claim.
  std::span<const CString> unloadable_files() const { return unloadable_files_; }
  // Those of the language for the extension, with its object file; without one, the files that did not load stand
  // there, for it may be one of theirs.
  FoldMarkSettings FoldMarksForExtension(std::string_view extension) const;
  // The names of the system objects that no loaded file gives: their built-in methods cannot be called, and their
  // settings have no data members.
  std::vector<CString> MissingSystemObjects() const;
  // Tells the user which of them are missing, but for those that were missing already.
  void ReportMissingSystemObjects(std::span<const CString> known = {});

  bool IsScriptRunning() const { return !modules_in_use_.empty(); }
  // Whether a script runs in the module, or in one that would be unloaded with it.
  bool IsInUse(const COModule& module) const;
  // Unloads a file, after the files that derive from it: runs the destructors, writes the constructors back and saves
  // it. False when that has to wait for a script; the host hears when it is done.
  bool Remove(COModule& module, Reload reload = Reload::None);
  // Has `write` replace a file, and returns its result. If that is a loaded object file, it is unloaded before and
  // loaded again afterwards, with the files that derive from it; while one of their scripts runs, both happen later.
  // `write` is told how the file stands after the unloading saved it, if it did.
  bool RewriteFile(std::string_view path, const std::function<bool(const std::optional<FileInfo>& unloaded)>& write);

  // Puts the values of the data members into the constructor's text. False, with an error, when the object has no
  // constructor or a text is too long for a literal.
  bool WriteBackObject(CObject& object);

 private:
  friend class CModuleUse;

  struct PendingRemoval {
    CString path;
    Reload reload;
  };

  void CreateOptionsKeys();
  // Opens the key again, and fills it if it had to be made. False when it cannot be had.
  bool OpenOptionsKey(SystemObjectId object);
  std::optional<SystemObjectId> GetOptionsKey(std::string_view object) const;
  std::optional<CString> ReadOption(SystemObjectId key, const CString& member);
  void WriteOption(SystemObjectId key, const CString& member, const CString& text);
  // The object, when it is loaded and has a constructor to declare data members.
  CObject* FindSettingsObject(std::string_view object) const;
  CValue RequireValue(std::string_view object, std::string_view member, ValueType type, const CValue& fallback);
  CValue FirstStartValue(std::string_view object, std::string_view member);

  bool LoadNewModule(std::string_view path);
  std::unique_ptr<COModule> OpenModule(std::string_view path);
  bool LoadObjects(COModule& module);
  bool LoadObject(COModule& module, int root, const CString& name, std::string_view base_name);
  bool HasRoomFor(std::string_view name, const CObject* base) const;
  bool FailToLoad(ErrorCode code, std::string_view name = {});
  void RunConstructor(CObject& object);
  // Those of the objects that have not had theirs yet.
  void RunDestructors(COModule& module);
  // The module whose destructors run next when all are to go: the last loaded, after the modules that derive from it.
  COModule* NextToEnd() const;

  std::optional<FileInfo> Unload(COModule& module, std::vector<CString>& unloaded);
  void UnloadDependents(const COModule& module, std::vector<CString>& unloaded);
  void Destroy(COModule& module);
  void LoadAgain(std::span<const CString> unloaded);
  void RunPendingRemovals();

  CLanguageHost& host_;
  std::vector<std::unique_ptr<COModule>> modules_;
  std::vector<std::unique_ptr<CObject>> objects_;
  CSyntaxList syntaxes_;
  CValueStack stack_;
  ScriptError error_;
  // One entry for each script, load or unloading in progress; null for a module that is gone.
  std::vector<const COModule*> modules_in_use_;
  std::vector<PendingRemoval> pending_removals_;
  std::vector<CString> unloadable_files_;
};

// The one runtime, which must exist.
inline CLanguage& Language() { return *CLanguage::current(); }
