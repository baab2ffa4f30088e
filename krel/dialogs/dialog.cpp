#include "krel/dialogs/dialog.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "krel/core/assertion.h"
#include "krel/windows/system.h"

namespace {

constexpr char kModule[] = "dialog";
constexpr char kCreationFailed[] = "Fails to initialize the dialog box";

// The dialog whose window the system is about to make. A dialog gets messages before WM_INITDIALOG, which is the first
// that could say whose they are.
CDialog* pending_dialog = nullptr;
int modal_depth = 0;

}  // namespace

HWND ModalOwner(const CWindow* window) {
  HWND owner = HandleOf(window);
  return !owner || IsWindowEnabled(owner) ? owner : GetLastActivePopup(owner);
}

CDialog::CDialog(CWindow* parent, CResourceName dialog_template) : CWindow(parent), template_(dialog_template) {}

CDialog::CDialog(CWindow* parent) : CWindow(parent) {}

CDialog::~CDialog() {
  HWND window = handle();
  if (CSystem::FindObject(window) != this) return;
  // Left alone, the window would report every message that finds no object.
  CSystem::RemoveWindow(window);
  SetWindowLongPtrA(window, DWLP_DLGPROC, 0);
  DestroyWindow(window);
  Fail(kModule, "Use Destroy() instead");
}

int CDialog::DoModal() {
  if (modal_depth == kMaxModalDepth || !Assert(template_.get() != nullptr, kModule)) return 0;
  modal_ = true;
  pending_dialog = this;
  ++modal_depth;
  const INT_PTR result = DialogBoxParamA(CSystem::instance(), template_.get(), ModalOwner(parent()), Procedure, 0);
  --modal_depth;
  pending_dialog = nullptr;
  Assert(result != -1, kModule, kCreationFailed);
  return static_cast<int>(result);
}

bool CDialog::Create() {
  if (!Assert(template_.get() != nullptr, kModule)) return false;
  modal_ = false;
  pending_dialog = this;
  HWND window = CreateDialogParamA(CSystem::instance(), template_.get(), HandleOf(parent()), Procedure, 0);
  pending_dialog = nullptr;
  return Assert(window != nullptr, kModule, kCreationFailed);
}

void CDialog::Destroy() { DestroyWindow(handle()); }

bool CDialog::EndDialog(int result) {
  if (modal_) {
    ::EndDialog(handle(), result);
  } else {
    Destroy();
  }
  return true;
}

INT_PTR CALLBACK CDialog::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (pending_dialog && !CSystem::FindObject(window)) {
    CSystem::AddWindow(window, *std::exchange(pending_dialog, nullptr));
  }
  auto* dialog = static_cast<CDialog*>(CSystem::FindObject(window));
  if (!Assert(dialog != nullptr, "system")) return 0;
  if (message != WM_NCDESTROY) return dialog->DialogProc({window, message, wparam, lparam});
  if (!dialog->modal_) return CSystem::FinishWindow(*dialog, wparam, lparam);

  // Its parent is not told: the object belongs to the caller of DoModal.
  const INT_PTR result = dialog->DialogProc({window, message, wparam, lparam});
  CSystem::RemoveWindow(window);
  return result;
}

INT_PTR CDialog::DialogProc(const CWindowMessage& message) {
  switch (message.message) {
    case WM_INITDIALOG:
      return OnInitDialog();
    case WM_CLOSE:
      return OnCommandId(IDCANCEL);
    case WM_DRAWITEM:
      return OnDrawItemMessage(message);
    case WM_COMMAND:
      return OnCommandId(static_cast<int>(message.wparam)) ||
             OnNotifyCode(HIWORD(message.wparam), LOWORD(message.wparam), reinterpret_cast<HWND>(message.lparam));
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return OnControlColor(message);
    default:
      return 0;
  }
}

bool CDialog::OnInitDialog() { return true; }

bool CDialog::OnCommandId(int id) { return id >= IDOK && id <= IDNO && EndDialog(id); }

bool CDialog::OnNotifyCode(int /*code*/, int /*id*/, HWND /*control*/) { return false; }

INT_PTR CDialog::OnDrawItemMessage(const CWindowMessage& message) {
  CDrawItem item(message.record<DRAWITEMSTRUCT>());
  OnDrawItem(item);
  return 0;
}

void CDialog::OnDrawItem(CDrawItem& /*item*/) {}

void CDialog::SetControlColors(int id, COLORREF text, COLORREF background) {
  if (std::ssize(colors_) == kMaxControlColors) return;
  colors_.push_back({id, text, background});
  if (handle()) RedrawItem(id);
}

INT_PTR CDialog::OnControlColor(const CWindowMessage& message) {
  const int id = GetDlgCtrlID(reinterpret_cast<HWND>(message.lparam));
  Assert(id != 0, kModule);
  const ControlColors* colors = FindControlColors(id);
  if (!colors) return 0;
  // The default handling sets the system's colours, so it comes first.
  const LRESULT brush = CWindow::OnMessage(message);
  ApplyControlColors(*colors, reinterpret_cast<HDC>(message.wparam));
  return brush;
}

const CDialog::ControlColors* CDialog::FindControlColors(int id) const {
  const auto newest_first = colors_ | std::views::reverse;
  const auto colors = std::ranges::find(newest_first, id, &ControlColors::id);
  return colors == newest_first.end() ? nullptr : &*colors;
}

void CDialog::ApplyControlColors(const ControlColors& colors, HDC dc) {
  if (colors.text != kSystemColor) SetTextColor(dc, colors.text);
  if (colors.background != kSystemColor) SetBkColor(dc, colors.background);
}

HWND CDialog::GetItem(int id) const { return GetDlgItem(handle(), id); }

LRESULT CDialog::SendItemMessage(int id, UINT message, WPARAM wparam, LPARAM lparam) const {
  return SendDlgItemMessageA(handle(), id, message, wparam, lparam);
}

void CDialog::EnableItem(int id, bool enabled) {
  SetItemStyle(id, WS_DISABLED, !enabled);
  // An edit control does not look at its style again, and would not turn grey.
  SendItemMessage(id, WM_ENABLE, enabled);
}

void CDialog::ShowItem(int id, bool shown) { SetItemStyle(id, WS_VISIBLE, shown); }

void CDialog::SetItemStyle(int id, DWORD bit, bool set) {
  const CWindow item(*this, id);
  const DWORD style = item.GetStyle();
  if (!item.handle() || ((style & bit) != 0) == set) return;
  SetWindowLongA(item.handle(), GWL_STYLE, static_cast<LONG>(style ^ bit));
  // Through the dialog, which has to paint over a control that is now hidden.
  const RECT place = item.GetRectInParent();
  RedrawWindow(handle(), &place, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void CDialog::FocusItem(int id) { CWindow(*this, id).SetFocus(); }

void CDialog::SelectEditText(int id) {
  SendItemMessage(id, EM_SETSEL, 0, -1);
  FocusItem(id);
}

void CDialog::RedrawItem(int id) {
  CWindow item(*this, id);
  item.Invalidate();
  item.Update();
}

void CDialog::SetItemText(int id, std::string_view text) { SetDlgItemTextA(handle(), id, CString(text).c_str()); }

CString CDialog::GetItemText(int id) const {
  CString text(static_cast<int>(SendItemMessage(id, WM_GETTEXTLENGTH)), '\0');
  text.Resize(static_cast<int>(GetDlgItemTextA(handle(), id, text.data(), text.GetLength() + 1)));
  return text;
}

void CDialog::SetItemInt(int id, int value, Sign sign) { SetDlgItemInt(handle(), id, value, sign == Sign::Signed); }

std::optional<int> CDialog::GetItemInt(int id, Sign sign) const {
  BOOL translated = FALSE;
  const int value = static_cast<int>(GetDlgItemInt(handle(), id, &translated, sign == Sign::Signed));
  if (!translated || (sign == Sign::Unsigned && value < 0)) return std::nullopt;
  return value;
}

void CDialog::CheckButton(int id, bool checked) { CheckDlgButton(handle(), id, checked ? BST_CHECKED : BST_UNCHECKED); }

bool CDialog::IsButtonChecked(int id) const { return IsDlgButtonChecked(handle(), id) != BST_UNCHECKED; }
