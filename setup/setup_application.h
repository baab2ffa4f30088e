// The installer. It runs one of its three flows, chosen on the command line or in the main dialog, and ends.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "krel/windows/application.h"
#include "setup/setup_options.h"

class CProgressDialog;

constexpr char kEditorProgram[] = "Quillvane.exe";
constexpr char kSetupProgram[] = "setup.exe";

class CSetupApplication final : public CApplication {
 public:
  using CApplication::CApplication;

  void RunSetup();

 private:
  enum class Confirm : bool { No, Yes };
  enum class Settings : bool { Keep, Remove };

  // The flows: setup_application.cpp. The first two are false when they were stopped, or failed.
  bool Install();
  bool UpdateRegistry();
  void Uninstall(Confirm confirm);

  void LookAround();
  void WarnOfRunningEditor() const;
  bool AskUserName();
  bool ChooseFolder(const CString& note);
  CString ProposedFolder() const;
  bool ChooseObjectFiles();
  bool Register(CProgressDialog& progress, Settings settings);
  void ShowRegistryError(std::string_view what);
  void NoteFailure(std::string_view what) { failures_ += '\n' + CString(what); }

  // setup_files.cpp
  std::vector<CString> BuildFileList() const;
  bool CheckSourceFiles() const;
  void CopyFiles(CProgressDialog& progress);
  bool BackUp(std::string_view name);
  void DeleteFiles() const;
  CString SourcePath(std::string_view name) const;
  CString InstalledPath(std::string_view name) const { return options_.install_folder + name; }

  // setup_registry.cpp
  // Nothing when the editor is not registered.
  static std::optional<CString> ReadInformation(std::string_view name);
  static bool HasCurrentVersion();
  bool WriteRegistry() const;
  bool WriteObjectList() const;
  bool RegisterFileTypes() const;
  static void RemoveRegistry(Settings settings);

  // setup_shortcuts.cpp
  void CreateProgramGroup() const;
  bool CreateDesktopShortcut();
  static void DeleteShortcuts();

  Surroundings surroundings_;
  SetupOptions options_;
  CString failures_;  // what could not be written, each on a new line
};
