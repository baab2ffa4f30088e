/*
 * Gives the language runtime what it needs from the shell: options kept in the registry, system
 * objects, activity texts and error dialogs. One registry key is held for each object with
 * options, and OpenOptionsKey has to come first, because reading, writing and the snapshots work
 * on the key that it stored. A script error gets its own dialog; a load error gets a box whose
 * text the two functions below put together.
 */
#include <algorithm>
#include <array>

#include "krel/system/res_string.h"
#include "krel/windows/application.h"
#include "language/sys_object.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/message_box.h"
#include "shell/dialogs/script_error_dialog.h"
#include "shell/editor_registry.h"
#include "shell/files/open_document.h"
#include "shell/hosts/shell_hosts.h"
#include "shell/main_window.h"
#include "shell/objects/system_objects.h"

namespace {

// An undefined object and a base that is not loaded are reported by the object's name, the other
// errors by the file's path. NewerVersion does not come here, as ShowLoadError handles it first.
CString LoadErrorText(const ScriptError& error, std::string_view path) {
  switch (error.code) {
    case ErrorCode::UndefinedObject:
      return CResString(IDS_UNDEFINED_OBJECT) + error.name;
    case ErrorCode::CannotOpenFile:
      return CResString(IDS_UNDEFINED_DOCUMENT) + path;
    case ErrorCode::BaseNotLoaded:
      return CResString(IDS_PARENT_OBJECT_NOT_LOADED) + error.name;
    default:
      return CResString(IDS_CANNOT_LOAD_OBJECT) + path;
  }
}

// What a user goes without while an object file is not loaded.
CString WhatIsMissingText(const ScriptError& error, std::string_view path) {
  // Both conditions have to hold: the error is about the file itself, and the runtime lists that
  // file as unloadable. Otherwise the text is empty, so ShowLoadError can append it without a
  // test.
  const bool of_the_file = error.code == ErrorCode::CannotOpenFile || error.code == ErrorCode::CannotLoadObject;
  const auto unloadable = Language().unloadable_files();
  const bool missing =
      std::ranges::any_of(unloadable, [&](const CString& file) { return EqualsNoCase(file, Clip(path)); });
  return of_the_file && missing ? CString(CResString(IDS_OBJECT_FILE_NOT_LOADED)) : CString();
}

class CShellLanguageHost final : public CLanguageHost {
  KeyState OpenOptionsKey(SystemObjectId object) override {
    const CString path = CString(kOptionsKey) + '\\' + SystemObjectName(object);
    // Opening is tried before creating, so that the caller can tell a key that was there from a
    // new one. After Failed the slot holds a key that is not open.
    key(object) = OpenEditorKey(path);
    if (key(object).is_open()) return KeyState::Existed;
    key(object) = CreateEditorKey(path);
    return key(object).is_open() ? KeyState::Created : KeyState::Failed;
  }

  std::optional<CString> ReadOption(SystemObjectId object, const CString& name) override {
    return QueryRegistryString(key(object), name);
  }

  bool WriteOption(SystemObjectId object, const CString& name, const CString& text) override {
    return static_cast<bool>(SetRegistryString(key(object), name, text));
  }

  // The number passes between the two layers unchanged, so both have to mean the same by "no
  // snapshot".
  static_assert(CRegistryKey::kNoSnapshot == kNoSnapshot);
  // Saving, restoring and deleting go through the same OpenEditorKey({}), so that a number
  // returned here finds its snapshot later.
  int SaveOptionsSnapshot(SystemObjectId object) override { return OpenEditorKey({}).SaveSnapshot(key(object)); }

  void RestoreOptionsSnapshot(SystemObjectId object, int snapshot) override {
    OpenEditorKey({}).RestoreSnapshot(key(object), snapshot);
  }

  void DeleteOptionsSnapshot(int snapshot) override { OpenEditorKey({}).DeleteSnapshot(snapshot); }

  // Without the :: the member would call itself without end; the same holds for
  // CreateSystemObject.
  CString ProgramFolder() override { return ::ProgramFolder(); }

  std::unique_ptr<CSysObject> CreateSystemObject(SystemObjectId id) override { return ::CreateSystemObject(id); }

  void ShowActivity(ObjectActivity activity, std::string_view file, std::string_view object) override {
    const CResString verb(activity == ObjectActivity::Loading ? IDS_LOADING_OBJECT : IDS_DESTROYING_OBJECT);
    MainWindow().ShowStatus(verb + "... " + file + '.' + object);
  }

  void ShowScriptError(const ScriptError& error) override {
    CScriptErrorDialog(MainWindow().DialogOwner(), error).DoModal();
  }

  void ShowLoadError(const ScriptError& error, std::string_view path) override {
    if (error.code == ErrorCode::NewerVersion) {
      ReportNewerVersion(MainWindow().DialogOwner(), path, error.version);
    } else {
      CMessageBox(MainWindow().DialogOwner()).Error(LoadErrorText(error, path) + WhatIsMissingText(error, path));
    }
  }

  void OnDeferredUnload() override { MainWindow().ApplyOptions(); }

  // The index is not checked: the object's number has to be below kOptionsKeyCount.
  CRegistryKey& key(SystemObjectId object) { return keys_[static_cast<int>(object)]; }

  std::array<CRegistryKey, kOptionsKeyCount> keys_;
};

}  // namespace

std::unique_ptr<CLanguageHost> NewLanguageHost() { return std::make_unique<CShellLanguageHost>(); }
