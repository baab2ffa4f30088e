// A new, empty folder for one test, removed with all that is in it. Its paths are Windows paths on every platform.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "krel/core/string.h"

class CScratchFolder {
 public:
  CScratchFolder();
  CScratchFolder(const CScratchFolder&) = delete;
  CScratchFolder& operator=(const CScratchFolder&) = delete;
  ~CScratchFolder();

  // Ends in a backslash.
  const CString& path() const { return path_; }
  CString Path(std::string_view name) const { return path_ + name; }
  // For std::filesystem and the tools of the platform.
  std::filesystem::path NativePath(std::string_view name) const;

  // Makes the folders on the way too. Returns the file's path.
  CString Write(std::string_view name, std::string_view contents) const;
  void CopyFilesOf(const std::filesystem::path& folder) const;
  // "(no file)" when it cannot be read.
  CString Read(std::string_view name) const;
  // The names of all that lies directly in the folder, sorted.
  std::vector<CString> Names() const;

  // The path of a name in the folder through another drive that leads to the same folder: under Wine, drive Z:.
  CString PathThroughOtherDrive(std::string_view name) const;
  // Both lead to the file `target`, a name in the folder. A symbolic link is relative to the folder it is in.
  void MakeSymbolicLink(std::string_view name, std::string_view target) const;
  void MakeHardLink(std::string_view name, std::string_view target) const;

  void SetReadOnly(std::string_view name, bool read_only) const;
  // Moves the time of the last write. File stamps have steps of two seconds, so this is how a test makes a file newer.
  void ShiftTime(std::string_view name, int seconds) const;
  std::filesystem::file_time_type Time(std::string_view name) const;
  // Gives the file another time in the same 2-second step as `time`, as if it had been written right after that.
  void SetTimeWithinStepOf(std::string_view name, std::filesystem::file_time_type time) const;

 private:
  // Those that MakeSymbolicLink made, before the folder is removed.
  void RemoveSymbolicLinks() const;

  std::filesystem::path native_;
  CString path_;
  mutable std::vector<CString> links_;
};
