#include "krel/system/shell_link.h"

#include <string>
#include <utility>

#include "krel/core/assertion.h"
#include "krel/core/file_system.h"
#include "krel/ole/com_object.h"

// After krel/win32.h, which sets up the Windows headers; it is large, and needed only here.
#include <shlobj.h>

namespace {

constexpr char kModule[] = "com";
// A shortcut file counts the characters of its texts in 16 bits.
constexpr int kTextSize = 65536;

// Two interfaces of one object; both are null when it could not be had.
struct Shortcut {
  ComPointer<IShellLinkA> link;
  ComPointer<IPersistFile> file;
};

std::wstring WideFileName(std::string_view link_file) {
  const CString path = FullPathOf(link_file);
  std::wstring wide(path.GetLength(), L'\0');
  wide.resize(MultiByteToWideChar(CP_ACP, 0, path.c_str(), path.GetLength(), wide.data(), path.GetLength()));
  return wide;
}

Shortcut NewShortcut() {
  void* object = nullptr;
  const HRESULT created = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, &object);
  if (!Assert(SUCCEEDED(created), kModule, "Be sure running in Windows v4.00+")) return {};
  ComPointer<IShellLinkA> link(static_cast<IShellLinkA*>(object));
  if (!Assert(SUCCEEDED(link->QueryInterface(IID_IPersistFile, &object)), kModule)) return {};
  return {std::move(link), ComPointer<IPersistFile>(static_cast<IPersistFile*>(object))};
}

// Null for a file that is no shortcut.
ComPointer<IShellLinkA> LoadShortcut(std::string_view link_file) {
  Shortcut shortcut = NewShortcut();
  if (!shortcut.file || FAILED(shortcut.file->Load(WideFileName(link_file).c_str(), STGM_READ))) return nullptr;
  return std::move(shortcut.link);
}

}  // namespace

CShellLink::CShellLink() : initialized_(SUCCEEDED(CoInitialize(nullptr))) {}

CShellLink::~CShellLink() {
  if (initialized_) CoUninitialize();
}

bool CShellLink::Create(std::string_view target, std::string_view link_file, std::string_view description) const {
  const Shortcut shortcut = NewShortcut();
  if (!shortcut.link) return false;
  Assert(SUCCEEDED(shortcut.link->SetPath(CString(target).c_str())), kModule);
  Assert(SUCCEEDED(shortcut.link->SetDescription(CString(description).c_str())), kModule);
  return Assert(SUCCEEDED(shortcut.file->Save(WideFileName(link_file).c_str(), TRUE)), kModule);
}

std::optional<CString> CShellLink::GetTarget(std::string_view link_file) const {
  const ComPointer<IShellLinkA> link = LoadShortcut(link_file);
  if (!link) return std::nullopt;
  CString buffer(kTextSize, '\0');
  Assert(SUCCEEDED(link->GetPath(buffer.data(), kTextSize, nullptr, SLGP_SHORTPATH)), kModule);
  return buffer.c_str();
}

std::optional<CString> CShellLink::GetDescription(std::string_view link_file) const {
  const ComPointer<IShellLinkA> link = LoadShortcut(link_file);
  if (!link) return std::nullopt;
  CString buffer(kTextSize, '\0');
  Assert(SUCCEEDED(link->GetDescription(buffer.data(), kTextSize)), kModule);
  return buffer.c_str();
}

bool CShellLink::Resolve(HWND window, std::string_view link_file) const {
  const ComPointer<IShellLinkA> link = LoadShortcut(link_file);
  return link && SUCCEEDED(link->Resolve(window, SLR_ANY_MATCH));
}
