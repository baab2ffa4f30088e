#include "krel/dialogs/common_dialogs.h"

#include <cderr.h>

#include <algorithm>
#include <utility>

#include "krel/core/assertion.h"
#include "krel/core/file_name.h"
#include "krel/system/global_memory.h"
#include "krel/windows/system.h"

namespace {

constexpr size_t kFileBufferSize = 1024;

// Each "name(pattern)" becomes the two terminated texts "name(pattern)" and "pattern". The string's own terminator
// ends the list.
std::string ToSystemFilter(std::string_view items) {
  std::string filter;
  while (true) {
    const size_t open = items.find('(');
    const size_t close = items.find(')', open);
    if (close == std::string_view::npos) return filter;
    filter.append(items.substr(0, close + 1)).push_back('\0');
    filter.append(items.substr(open + 1, close - open - 1)).push_back('\0');

    const size_t separator = items.find(';', close);
    if (separator == std::string_view::npos) return filter;
    items.remove_prefix(separator + 1);
  }
}

const char* TextOrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

void Free(HGLOBAL& block) {
  if (block) GlobalFree(std::exchange(block, nullptr));
}

}  // namespace

CFileDialog::CFileDialog(CWindow* owner, std::string_view folder, std::string_view file_name, std::string_view filter,
                         std::string_view default_extension, DWORD flags)
    : CCommonDialog(owner),
      folder_(folder),
      filter_(ToSystemFilter(filter)),
      default_extension_(default_extension),
      file_name_(file_name),
      file_title_(kFileBufferSize, '\0') {
  file_name_.resize(std::max(kFileBufferSize, file_name.size() + 1));
  record_.lStructSize = OPENFILENAME_SIZE_VERSION_400A;  // every version of the system knows this one
  record_.hwndOwner = ModalOwner(owner);
  record_.hInstance = CSystem::instance();
  record_.lpstrFilter = TextOrNull(filter_);
  record_.lpstrFile = file_name_.data();
  record_.nMaxFile = file_name_.size();
  record_.lpstrFileTitle = file_title_.data();
  record_.nMaxFileTitle = file_title_.size();
  record_.lpstrInitialDir = TextOrNull(folder_);
  record_.Flags = flags;
  record_.lpstrDefExt = TextOrNull(default_extension_);
  if (!FileExtensionOf(file_name).empty()) record_.nFileExtension = static_cast<WORD>(file_name.rfind('.'));
}

int CFileDialog::ExecuteOpen(std::string_view title) { return Execute(false, title); }

int CFileDialog::ExecuteSave(std::string_view title) { return Execute(true, title); }

int CFileDialog::Execute(bool saving, std::string_view title) {
  saving_ = saving;
  if (!title.empty()) title_ = title;
  record_.lpstrTitle = TextOrNull(title_);
  return DoModal();
}

int CFileDialog::DoModal() {
  if (saving_ ? GetSaveFileNameA(&record_) : GetOpenFileNameA(&record_)) return IDOK;
  const DWORD error = CommDlgExtendedError();
  // Windows does not even open the dialog on a proposal that no file can be called, such as "a<b".
  if (error == FNERR_INVALIDFILENAME && file_name_.front() != '\0') {
    file_name_.front() = '\0';
    return DoModal();
  }
  Assert(error == 0, "dlg", "Common dialog error");
  return IDCANCEL;
}

CString CFileDialog::GetFileName() const { return file_name_.c_str(); }

CString CFileDialog::GetFileTitle() const { return file_title_.c_str(); }

CFontDialog::CFontDialog(CWindow* owner, const CFont* initial, std::unique_ptr<CFont>* result, DWORD flags,
                         const CDC* device)
    : CCommonDialog(owner), result_(result) {
  if (initial) log_font_ = initial->log_font();
  record_.lStructSize = sizeof record_;
  record_.hwndOwner = ModalOwner(owner);
  record_.hDC = device ? device->handle() : nullptr;
  record_.lpLogFont = &log_font_;
  record_.Flags = initial ? flags | CF_INITTOLOGFONTSTRUCT : flags & ~CF_INITTOLOGFONTSTRUCT;
}

int CFontDialog::DoModal() {
  if (!ChooseFontA(&record_)) return IDCANCEL;
  if (result_) {
    *result_ = NewFont();
    (*result_)->log_font() = log_font_;
    (*result_)->CreateFromLogFont();
  }
  return IDOK;
}

std::unique_ptr<CFont> CFontDialog::NewFont() { return std::make_unique<CFont>(); }

CColorDialog::CColorDialog(CWindow* owner, COLORREF& color, DWORD flags) : CCommonDialog(owner), color_(color) {
  record_.lStructSize = sizeof record_;
  record_.hwndOwner = ModalOwner(owner);
  record_.rgbResult = color;
  record_.lpCustColors = custom_colors_.data();
  record_.Flags = flags;
}

int CColorDialog::DoModal() {
  if (!ChooseColorA(&record_)) return IDCANCEL;
  color_ = record_.rgbResult;
  return IDOK;
}

CPrintDialog::CPrintDialog(CWindow* owner, DWORD flags) : CCommonDialog(owner) {
  record_.lStructSize = sizeof record_;
  record_.hwndOwner = ModalOwner(owner);
  record_.Flags = flags;
}

CPrintDialog::~CPrintDialog() {
  DropResults();
  ForgetPrinter();
}

int CPrintDialog::DoModal() {
  DropResults();
  // The system refuses to look for the default printer when it is handed another.
  if (record_.Flags & PD_RETURNDEFAULT) ForgetPrinter();
  const bool chosen = PrintDlgA(&record_);
  error_ = chosen ? 0 : CommDlgExtendedError();
  return chosen ? IDOK : IDCANCEL;
}

CString CPrintDialog::GetDriverName() const { return GetName(&DEVNAMES::wDriverOffset); }

CString CPrintDialog::GetDeviceName() const { return GetName(&DEVNAMES::wDeviceOffset); }

CString CPrintDialog::GetPortName() const { return GetName(&DEVNAMES::wOutputOffset); }

CString CPrintDialog::GetName(WORD DEVNAMES::*offset) const {
  const CGlobalLock lock(record_.hDevNames);
  if (!lock.is_locked()) return {};
  const char* names = lock.bytes().data();
  return names + reinterpret_cast<const DEVNAMES*>(names)->*offset;
}

const DEVMODEA* CPrintDialog::LockDevMode() const {
  if (!locked_mode_ && record_.hDevMode) locked_mode_ = static_cast<const DEVMODEA*>(GlobalLock(record_.hDevMode));
  return locked_mode_;
}

HDC CPrintDialog::TakeDC() { return std::exchange(record_.hDC, nullptr); }

void CPrintDialog::DropResults() {
  if (HDC dc = TakeDC()) DeleteDC(dc);
  if (std::exchange(locked_mode_, nullptr)) GlobalUnlock(record_.hDevMode);
}

void CPrintDialog::ForgetPrinter() {
  Free(record_.hDevMode);
  Free(record_.hDevNames);
}
