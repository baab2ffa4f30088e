#include "views/text/text_frame.h"

#include "krel/windows/system.h"
#include "resources/editor/picture_ids.h"
#include "views/text/document_windows.h"
#include "views/text/text_window.h"
#include "views/views_host.h"

namespace {

struct FrameClass {
  const char* name;
  int icon;
};

// By CRootHandle::PageImage.
constexpr FrameClass kFrameClasses[] = {
    {"CTextFrameWindowClass", IDI_DOCUMENT},    {"CTextFrameWindowClass1", IDI_OBJECT_DOCUMENT},
    {"CTextFrameWindowClass2", IDI_TEXT_PAGE},  {"CTextFrameWindowClass3", IDI_CONSTRUCTOR},
    {"CTextFrameWindowClass4", IDI_DESTRUCTOR}, {"CTextFrameWindowClass5", IDI_FUNCTION},
};

constexpr DWORD kStateBits = WS_MINIMIZE | WS_MAXIMIZE;
constexpr WPARAM kSystemCommandMask = 0xFFF0;

// Between pixels and the units of a document's window records.
class CPlacementScale {
 public:
  explicit CPlacementScale(const CDocument& document) : scale_(static_cast<int>(document.header().placement_scale)) {
    if (scale_ <= 0) scale_ = kDefaultPlacementScale;
  }

  POINT ToUnits(POINT pixels) const { return {Cut(pixels.x, screen_.cx), Cut(pixels.y, screen_.cy)}; }
  // Rounds, or a window would creep by a pixel each time it is opened.
  POINT ToPixels(POINT units) const {
    return {MulDiv(units.x, screen_.cx, scale_), MulDiv(units.y, screen_.cy, scale_)};
  }

 private:
  LONG Cut(LONG pixels, LONG screen) const { return static_cast<LONG>(int64_t{pixels} * scale_ / screen); }

  int scale_;
  SIZE screen_ = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
};

DWORD StateStyle(const CPageView& view, FrameState state) {
  if (state == FrameState::Maximized) return WS_MAXIMIZE;
  if (state == FrameState::Minimized || (view.style & kWindowMinimized) != 0) return WS_MINIMIZE;
  return view.style & kWindowMaximized;
}

WINDOWPLACEMENT PlacementOf(const CWindow& window) {
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof placement;
  GetWindowPlacement(window.handle(), &placement);
  return placement;
}

// For when the active frame has gone.
void ActivateCurrentWindow(const CDocument& document) {
  const CRoot& root = document.root(document.header().current_root);
  if (CTextWindow* window = root.view(root.current_view).text_window()) window->frame().Activate(true);
}

}  // namespace

CTextFrame* CTextFrame::Open(CPageView& view, FrameState state) {
  CTextFrame* frame = views_host().main_window().client()->CreateChild(std::make_unique<CTextFrame>(view, state));
  if (!frame) return nullptr;
  if (!frame->CreateTextWindow()) {
    frame->Discard();
    return nullptr;
  }
  frame->in_use_ = true;
  frame->SavePlacement();
  return frame;
}

CTextFrame::CTextFrame(CPageView& view, FrameState state)
    : CWtxChild(views_host().main_window(), view.root().page(view.shown_page).title),
      view_(view),
      icon_index_(std::min<int>(view.root().handle().PageImage(view.IndexInRoot()), std::ssize(kFrameClasses) - 1)) {
  creation().style |= WS_OVERLAPPEDWINDOW | StateStyle(view, state);
  if (view.width > 0 && view.height > 0) {
    const CPlacementScale scale(view.document());
    const POINT corner = scale.ToPixels({view.left, view.top});
    const POINT size = scale.ToPixels({view.width, view.height});
    creation().Place(CBounds::At(corner.x, corner.y, size.x, size.y));
  } else if (creation().width <= 0 || creation().height <= 0) {
    creation().Place(SmallBounds());  // the work area has no size yet
  }
}

CTextFrame::~CTextFrame() {
  if (!in_use_ || view_.IndexInRoot() == 0) return;
  const CDocument& document = view_.document();
  view_.root().DeleteView(view_.IndexInRoot());
  if (!client().active() && views_host().ActiveDocument() == &document) ActivateCurrentWindow(document);
}

bool CTextFrame::CreateTextWindow() {
  text_window_ = std::make_unique<CTextWindow>(*this, view_);
  return text_window_->Create();
}

void CTextFrame::Discard() {
  in_use_ = false;
  Destroy();
}

void CTextFrame::OnChildDestroyed(CWindow& /*child*/) { text_window_.reset(); }

const char* CTextFrame::GetClassName() const { return kFrameClasses[icon_index_].name; }

void CTextFrame::FillWindowClass(WNDCLASSA& window_class) {
  CWtxChild::FillWindowClass(window_class);
  RemoveBackground(window_class);
  window_class.hIcon = LoadIconA(CSystem::instance(), MAKEINTRESOURCEA(kFrameClasses[icon_index_].icon));
}

// The frame stays hidden, and only learns how it is to be minimised and restored.
void CTextFrame::Show() {
  const bool has_icon_place = view_.minimized_x != 0 || view_.minimized_y != 0;
  if (!has_icon_place && !IsIconic()) return;
  WINDOWPLACEMENT placement = PlacementOf(*this);
  placement.showCmd = SW_HIDE;
  placement.flags = (has_icon_place ? WPF_SETMINPOSITION : 0) | (view_.restore_maximized ? WPF_RESTORETOMAXIMIZED : 0);
  placement.ptMinPosition = CPlacementScale(view_.document()).ToPixels({view_.minimized_x, view_.minimized_y});
  SetWindowPlacement(handle(), &placement);
}

void CTextFrame::InitScroller() { BringToTop(); }

void CTextFrame::SavePlacement() {
  const CPlacementScale scale(view_.document());
  const WINDOWPLACEMENT placement = PlacementOf(*this);
  const RECT& normal = placement.rcNormalPosition;
  const POINT corner = scale.ToUnits({normal.left, normal.top});
  const POINT size = scale.ToUnits({normal.right - normal.left, normal.bottom - normal.top});
  view_.SetPlacement(corner.x, corner.y, size.x, size.y);

  // A frame that is hidden with its document stays visible in the record.
  view_.style = (view_.style & ~kStateBits) | (GetStyle() & kStateBits);
  view_.restore_maximized = IsZoomed() || (IsIconic() && (placement.flags & WPF_RESTORETOMAXIMIZED) != 0);
  if (!IsIconic()) return;
  const POINT icon = scale.ToUnits(placement.ptMinPosition);
  view_.minimized_x = icon.x;
  view_.minimized_y = icon.y;
}

void CTextFrame::RefreshCaption() {
  const CString& title = view_.root().page(view_.shown_page).title;
  if (GetText() != title) SetText(title);
}

void CTextFrame::Activate(bool on) {
  CWtxChild::Activate(on);
  if (!on || !IsComplete()) return;
  CDocument& document = view_.document();
  document.header().current_root = view_.root().IndexInFile();
  view_.root().current_view = view_.IndexInRoot();
  view_.style |= kWindowVisible;
  views_host().SetActiveDocument(document);

  // In this order nothing shows through, and the focus does not leave the text windows.
  ShowWindows(document);
  if (IsIconic()) {
    client().SetFocus();
  } else {
    text_window_->SetFocus();
  }
  HideOtherDocuments();
  views_host().PageActivated(text_window_->page());
  text_window_->ShowCaretPosition();
}

void CTextFrame::HideOtherDocuments() {
  for (int index = 0; index < client().ChildCount(); ++index) {
    auto& other = static_cast<CTextFrame&>(client().child(index));
    if (&other.view_.document() != &view_.document() && (other.GetStyle() & WS_VISIBLE) != 0) other.ShowWindow(SW_HIDE);
  }
}

void CTextFrame::ActivateAndRestore(Restore restore) {
  Activate(true);
  if (restore == Restore::Yes && IsIconic()) SendMessage(WM_SYSCOMMAND, SC_RESTORE);
}

LRESULT CTextFrame::OnMessage(const CWindowMessage& message) {
  ForwardMenuMessage(message);
  if (IsComplete() && (message.message == WM_KEYDOWN || message.message == WM_KEYUP)) {
    return frame().SendMessage(message.message, message.wparam, message.lparam);
  }
  if (IsComplete() && message.message == WM_SYSCOMMAND) return OnSystemCommand(message);
  return CWtxChild::OnMessage(message);
}

void CTextFrame::ForwardMenuMessage(const CWindowMessage& message) {
  switch (message.message) {
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
    case WM_INITMENU:
    case WM_MENUCHAR:
    case WM_MENUSELECT:
      frame().PostMessage(message.message, message.wparam, message.lparam);
      break;
    default:
      break;
  }
}

LRESULT CTextFrame::OnSystemCommand(const CWindowMessage& message) {
  const WPARAM command = message.wparam & kSystemCommandMask;
  for (const CTextWindow* window : CWindowsList(view_.document())) {
    if (message.wparam != reinterpret_cast<WPARAM>(window->frame().handle())) continue;
    window->frame().ActivateAndRestore(Restore::Yes);
    return 0;
  }
  const LRESULT result = CWtxChild::OnMessage(message);
  if (command == SC_MAXIMIZE || command == SC_RESTORE) Activate(true);
  return result;
}

LRESULT CTextFrame::OnMove(const CWindowMessage& message) {
  if (IsComplete()) SavePlacement();
  return OnMessage(message);
}

LRESULT CTextFrame::OnSize(const CWindowMessage& message) {
  if (IsComplete()) {
    SavePlacement();
    if (!IsIconic()) text_window_->SetBounds(CBounds::Of(GetClientRect()));
    // Nothing is to be typed into a text that cannot be seen.
    if (IsIconic() && text_window_->HasFocus()) client().SetFocus();
  }
  return CWtxChild::OnSize(message);
}

LRESULT CTextFrame::OnClose(const CWindowMessage& message) {
  if (view_.IndexInRoot() != 0) return OnMessage(message);
  view_.document().handle().Close();
  return 0;
}
