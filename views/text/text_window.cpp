// A text window's life, and how it follows its root and its settings.
#include "views/text/text_window.h"

#include "krel/drawing/dc.h"
#include "krel/system/timer.h"
#include "views/text/text_drop_target.h"
#include "views/text/text_frame.h"
#include "views/text/text_scroller.h"
#include "views/views_host.h"

namespace {

constexpr int kNameTimerMs = 2000;

constexpr std::string_view kFontSample = "AAAAAAAA";

}  // namespace

// Registers the window with its view and as an observer of the root's text. The destructor undoes
// both, so the view and the root must outlive the window.
CTextWindow::CTextWindow(CTextFrame& frame, CPageView& view)
    : CWindow(&frame, {}, CBounds::Of(frame.GetClientRect())),
      frame_(frame),
      view_(view),
      root_(view.root()),
      position_(view),
      selection_(*this),
      page_ops_(*this) {
  creation().style = WS_CHILD | WS_VISIBLE;
  set_scroller(std::make_unique<CTextScroller>(*this));
  view_.set_text_window(this);
  text().AddObserver(*this);
}

CTextWindow::~CTextWindow() {
  text().RemoveObserver(*this);
  view_.set_text_window(nullptr);
}

bool CTextWindow::IsActive() const { return views_host().ActiveTextWindow() == this; }

CTextScroller& CTextWindow::text_scroller() const { return static_cast<CTextScroller&>(*scroller()); }

void CTextWindow::FillWindowClass(WNDCLASSA& window_class) {
  CWindow::FillWindowClass(window_class);
  RemoveBackground(window_class);
  // Without this style Windows sends no double-click messages, and OnMessage would see two plain
  // clicks instead.
  window_class.style |= CS_DBLCLKS;
  window_class.hCursor = nullptr;  // it depends on what the mouse is over
}

// The font is measured here and not in the constructor because MeasureFont needs a device context
// of the window.
LRESULT CTextWindow::OnCreate(const CWindowMessage& message) {
  ReadOptions();
  MeasureFont();
  drop_target_ = std::make_unique<CTextDropTarget>(*this);
  return CWindow::OnCreate(message);
}

void CTextWindow::InitScroller() {
  text_scroller().ApplyOptions();
  text_scroller().UpdateBars();
}

// The handle is still valid during WM_DESTROY, so what was made on this window goes now and does
// not wait for the destructor.
LRESULT CTextWindow::OnDestroy(const CWindowMessage& message) {
  name_timer_.reset();
  drop_target_.reset();
  return CWindow::OnDestroy(message);
}

LRESULT CTextWindow::OnSize(const CWindowMessage& message) {
  client_size_ = message.size();
  InvalidateAll();
  return CWindow::OnSize(message);
}

void CTextWindow::ApplyOptions() {
  ReadOptions();
  MeasureFont();
  blocks_.Reset();
  ForgetFileLines();
  // After MeasureFont, since the scroll ranges are counted in cells of the new size.
  InitScroller();
  // The system caret is shaped from the cell size and the bar_caret option, and both may have
  // changed.
  if (has_system_caret_) CreateSystemCaret();
  InvalidateAll();
}

void CTextWindow::ReadOptions() {
  options_ = TextOptions::Read();
  position_.SetTabSize(options_.tab_size);
}

void CTextWindow::MeasureFont() {
  CWindowDC dc(this);
  dc.SelectFont(&views_host().text_font());
  const SIZE extent = dc.GetTextExtent(kFontSample);
  // A sample 64 pixels wide and 16 high gives cells of 8 by 16. At least 1 each way, because rows
  // and columns are found by dividing by these.
  cell_size_ = {std::max(1L, extent.cx / Length(kFontSample)), std::max(1L, extent.cy)};
}

void CTextWindow::OnTextChanged(const TextChange& change) {
  position_.OnTextChanged(change);
  selection_.OnTextChanged(change);
  blocks_.OnTextChanged(change);
  // ReplaceText sets this flag and sees to the repaint and the file lines itself.
  if (replacing_text_) return;
  // Even for an edit on another page, which can shift this page within its text file.
  ForgetFileLines();
  if (change.page == shown_page() && !repaint_due_) InvalidateAll();
}

void CTextWindow::ShowPage(int page) {
  selection_.Drop();
  if (page == shown_page()) return frame_.ActivateAndRestore(Restore::Yes);
  position_.Settle();  // which brings the record of the page that is left up to date
  view_.shown_page = page;
  // Replace All may come here for thousands of pages, and activating a frame takes long even when it is active.
  if (IsActive() && HasFocus()) return OnShownPageChanged();
  StartAfresh();
  frame_.ActivateAndRestore(Restore::Yes);
}

void CTextWindow::OnShownPageChanged() {
  StartAfresh();
  // Other windows may show changed pages too, but only the active one reports its page to the
  // host.
  if (IsActive()) views_host().PageActivated(page());
}

void CTextWindow::StartAfresh() {
  position_.Reload();
  selection_.Drop();
  blocks_.Reset();
  ForgetFileLines();
  frame_.RefreshCaption();
  InvalidateAll();
}

void CTextWindow::OnPageRenamed() {
  position_.OnLayoutChanged();
  InvalidateAll();
  frame_.RefreshCaption();
  // Each rename starts the two seconds again. The old timer goes first, because the assignment
  // alone would build the new one, with the same id, before destroying the old.
  name_timer_.reset();
  name_timer_ = std::make_unique<CTimer>(this, kNameTimerMs, kNameTimerId);
}

void CTextWindow::OnNameTimer() {
  // Makes the timer fire once only.
  name_timer_.reset();
  views_host().RepaintTree();
}

bool CTextWindow::RunScript(std::string_view object, std::string_view method) {
  // Copied before the call, since the script may destroy this object. After a false result the
  // caller must not touch any member.
  HWND window = handle();
  views_host().CallScript(object, method, {});
  return IsWindow(window);
}

LRESULT CTextWindow::OnCommand(const CWindowMessage& message) {
  const int command = static_cast<int>(message.wparam);
  switch (command) {
    case kTextCommandNewView:
      page_ops_.OpenNewView();
      break;
    case kTextCommandParentPage:
      page_ops_.ShowParentPage();
      break;
    case kTextCommandFindNext:
      return page_ops_.FindNext();
    case kTextCommandSetCursor:
      SetMouseCursor();
      break;
    default:
      if (RunEditCommand(command, reinterpret_cast<const char*>(message.lparam))) {
        views_host().RefreshToolBar();
      } else if (command < root_.page_count()) {
        page_ops_.GoToPage(command);
      }
  }
  return 0;
}

// False for any other command.
bool CTextWindow::RunEditCommand(int command, const char* name) {
  switch (command) {
    case kTextCommandCopy:
      editor().Copy();
      return true;
    case kTextCommandCut:
      editor().Cut();
      return true;
    case kTextCommandDelete:
      editor().DeleteSelection(Ask::Yes);
      return true;
    case kTextCommandCreatePage:
      editor().CreatePage(CString(name));
      return true;
    case kTextCommandPaste:
      editor().Paste();
      return true;
    default:
      return false;
  }
}
