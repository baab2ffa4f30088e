#include "krel/system/system_services.h"

#include "krel/core/file_name.h"
#include "krel/core/file_replacement.h"
#include "krel/core/file_system.h"
#include "krel/system/compressed_file.h"
#include "krel/win32_files.h"

namespace {

// WinExec and ShellExecute answer with an error code up to this.
constexpr int kLastStartError = 31;

CString BareFolder(std::string_view folder) { return WithoutTrailingBackslash(Clip(folder)); }

bool CopyPlain(const CString& source, CString target) {
  if (target.empty()) target = CurrentFolder();
  if (FileNameOf(target).empty()) target += FileNameOf(source);
  return CopyFileA(source.c_str(), target.c_str(), FALSE);
}

bool CopyExpanded(std::string_view source, CString target) {
  const std::optional<ExpandedFile> file = ReadExpandedFile(source);
  if (!file) return false;
  if (FileNameOf(target).empty()) {
    target += file->name;
    char& last = target[target.GetLength() - 1];
    last = ToLower(last);
  }
  return WriteWholeFile(target, file->contents);
}

BOOL CALLBACK EnumWindowsCollect(HWND window, LPARAM windows) {
  reinterpret_cast<CPointerArray*>(windows)->push_back(window);
  return TRUE;
}

bool HasTitle(HWND window, std::string_view title) {
  // One character more than the title, so that a longer text cannot pass for it.
  CString text(Length(title) + 1, '\0');
  text.Resize(GetWindowTextA(window, text.data(), text.GetLength() + 1));
  return EqualsNoCase(text, title);
}

}  // namespace

CString CSystemServices::GetCurrentDirectory() { return CurrentFolder(); }

CString CSystemServices::GetWindowsDirectory() { return WithTrailingBackslash(QueryPathText(GetWindowsDirectoryA)); }

CString CSystemServices::GetSystemDirectory() { return WithTrailingBackslash(QueryPathText(GetSystemDirectoryA)); }

bool CSystemServices::SetCurrentDirectory(std::string_view folder) { return SetCurrentFolder(BareFolder(folder)); }

bool CSystemServices::DirectoryExists(std::string_view folder) { return FolderExists(Clip(folder)); }

bool CSystemServices::RemoveDirectory(std::string_view folder) { return RemoveDirectoryA(BareFolder(folder).c_str()); }

bool CSystemServices::CreateDirectory(std::string_view folder, FolderLevels levels) {
  const CString path = BareFolder(folder);
  if (levels == FolderLevels::Last) return CreateFolder(path);
  return !PathOf(path).empty() && !FolderExists(path) && EnsureFolder(path);
}

CString CSystemServices::GetShortPathName(std::string_view path) {
  const CString name = path;
  return QueryPathText([&](char* text, DWORD size) { return GetShortPathNameA(name.c_str(), text, size); });
}

CString CSystemServices::GetFullPathName(std::string_view path) { return FullPathOf(path); }

bool CSystemServices::DeleteFile(std::string_view path) { return RemoveFile(path); }

bool CSystemServices::CopyFile(std::string_view source, std::string_view destination, CopyMode mode) {
  return mode == CopyMode::Expand ? CopyExpanded(source, destination) : CopyPlain(source, destination);
}

CPointerArray CSystemServices::EnumerateWindows() {
  CPointerArray windows;
  EnumWindows(EnumWindowsCollect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool CSystemServices::ActivateWindowByTitle(std::string_view title) {
  for (HWND window : EnumerateWindows()) {
    if (!HasTitle(window, title)) continue;
    // SetActiveWindow would work only on the windows of this thread.
    SetForegroundWindow(window);
    if (IsIconic(window)) PostMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    return true;
  }
  return false;
}

bool CSystemServices::OpenThroughShell(HWND owner, const CString& path) {
  const HINSTANCE result = ShellExecuteA(owner, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > kLastStartError;
}

bool CSystemServices::Execute(const CString& command_line) {
  return WinExec(command_line.c_str(), SW_SHOW) > kLastStartError;
}

bool CSystemServices::IsNewShell() {
  const DWORD version = GetVersion();
  return LOBYTE(version) * 256 + HIBYTE(LOWORD(version)) > 3 * 256 + 90;
}

int CSystemServices::GetSystemMetrics(int index) { return ::GetSystemMetrics(index); }

POINT CSystemServices::GetCursorPos() {
  POINT position{};
  ::GetCursorPos(&position);
  return position;
}

COLORREF CSystemServices::GetButtonFaceColor() { return GetSysColor(COLOR_BTNFACE); }

COLORREF CSystemServices::GetButtonHighlightColor() { return GetSysColor(COLOR_BTNHIGHLIGHT); }

COLORREF CSystemServices::GetButtonShadowColor() { return GetSysColor(COLOR_BTNSHADOW); }
