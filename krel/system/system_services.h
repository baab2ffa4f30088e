// File and folder operations and a few questions to the system. They need no object; CApplication inherits them.
// Nothing here tells the user of a failure.
#pragma once

#include <string_view>
#include <vector>

#include "krel/core/string.h"
#include "krel/win32.h"

enum class FolderLevels { Last, All };

enum class CopyMode { Plain, Expand };

using CPointerArray = std::vector<HWND>;

class CSystemServices {
 public:
  // These end in a backslash.
  static CString GetCurrentDirectory();
  static CString GetWindowsDirectory();
  static CString GetSystemDirectory();

  // These take a folder with or without blanks around it and a backslash at its end.
  static bool SetCurrentDirectory(std::string_view folder);
  static bool DirectoryExists(std::string_view folder);
  static bool RemoveDirectory(std::string_view folder);
  // False when the folder was there already. With all levels, a name without any backslash is refused.
  static bool CreateDirectory(std::string_view folder, FolderLevels levels);

  // Empty when the file does not exist.
  static CString GetShortPathName(std::string_view path);
  static CString GetFullPathName(std::string_view path);
  static bool DeleteFile(std::string_view path);

  // Overwrites. A destination that is empty or ends in a backslash names a folder, in which the copy gets the source's
  // name. Expanding unpacks an LZ-compressed source and copies any other as it is; in a folder, its copy gets the
  // expanded name with the last letter in lower case. When it fails, it leaves the destination as it was.
  static bool CopyFile(std::string_view source, std::string_view destination, CopyMode mode);

  // All top-level windows.
  static CPointerArray EnumerateWindows();
  // Brings forward, and restores, the first top-level window of any program with this title, in any case.
  static bool ActivateWindowByTitle(std::string_view title);

  // Has the shell open a file, a folder or an address.
  static bool OpenThroughShell(HWND owner, const CString& path);
  // Starts a program and shows its window.
  static bool Execute(const CString& command_line);

  // Whether Windows has the shell with a desktop and shortcuts, which came after version 3.90.
  static bool IsNewShell();
  static int GetSystemMetrics(int index);
  static POINT GetCursorPos();
  static COLORREF GetButtonFaceColor();
  static COLORREF GetButtonHighlightColor();
  static COLORREF GetButtonShadowColor();
};
