// Everything that the object language needs from the program around it: a store for settings, the implementations of
// the system objects, and a user to tell. The layer holds no text of its own for the user; the host has the words.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "krel/core/string.h"
#include "language/script_error.h"
#include "language/system_object_id.h"

class CSysObject;

enum class KeyState { Existed, Created, Failed };

enum class ObjectActivity { Loading, Destroying };

class CLanguageHost {
 public:
  virtual ~CLanguageHost() = default;

  // Opens the key Configuration\Options\<name of the object>, creating it when it is missing, and keeps it open in
  // place of any that it held. Called for each object that HasOptionsKey at the start, and again when the key fails;
  // the operations below are only asked about those. Every value is a text.
  virtual KeyState OpenOptionsKey(SystemObjectId object) = 0;
  virtual std::optional<CString> ReadOption(SystemObjectId object, const CString& name) = 0;
  virtual bool WriteOption(SystemObjectId object, const CString& name, const CString& text) = 0;
  static constexpr int kNoSnapshot = 0;
  // Copies the key's values aside, and returns the number of the copy; kNoSnapshot when not all of them could be.
  virtual int SaveOptionsSnapshot(SystemObjectId object) = 0;
  // Puts the values back, and deletes the copy.
  virtual void RestoreOptionsSnapshot(SystemObjectId object, int snapshot) = 0;
  virtual void DeleteOptionsSnapshot(int snapshot) = 0;

  // The first-start value of File.PathForOpenFile.
  virtual CString ProgramFolder() = 0;

  // The implementation for a script object of that name, which owns it. Null gives the object no built-in methods.
  virtual std::unique_ptr<CSysObject> CreateSystemObject(SystemObjectId id) = 0;

  // A constructor or destructor is about to run. While files load and unload, the objects whose settings a repaint
  // reads may be missing.
  virtual void ShowActivity(ObjectActivity activity, std::string_view file, std::string_view object) = 0;
  virtual void ShowScriptError(const ScriptError& error) = 0;
  // Only for the codes of ErrorSource::Loading. The box belongs to the window that is active: the Configuration dialog,
  // or else the main window.
  virtual void ShowLoadError(const ScriptError& error, std::string_view path) = 0;

  // An unloading that had to wait for a script has now taken place: settings, menus and languages may have changed.
  virtual void OnDeferredUnload() = 0;
};
