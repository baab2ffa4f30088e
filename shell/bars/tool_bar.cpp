/*
 * Lays out the tool bar's buttons, follows the mouse over them and paints them. Buttons are
 * addressed by their index in buttons_, and hover_ and pressed_ hold such indexes, so removing a
 * button resets both. The mouse handlers change these two and invalidate the buttons concerned; a
 * release over the pressed button posts its command to the host. Losing the capture arrives as
 * WM_CAPTURECHANGED, which is where the mouse state is cleared. Availability comes from the host,
 * on a posted refresh or while painting.
 */
#include "shell/bars/tool_bar.h"

#include <iterator>
#include <utility>

#include "krel/core/assertion.h"
#include "krel/drawing/dc.h"
#include "resources/editor/picture_ids.h"

namespace {

constexpr char kModule[] = "tbar";
constexpr UINT kRefreshMessage = WM_USER;

// In the order of the strips; the ninth picture has no name. The stock pictures follow.
constexpr std::string_view kPictureNames[] = {
    "CloseFile",     "OpenFile",   "CopyBlock", "CutBlock",    "PasteBlock", "PageUp",           "PageDown",
    "PageAttribute", "",           "Tree",      "ExplodePage", "Ide",        "NewFile",          "NewPage",
    "PreviousPage",  "Print",      "PrintPage", "SaveFile",    "NewView",    "SearchLastString", "SearchAndReplace",
    "SearchString",  "ParentPage", "Help"};
// The 24 places above take indexes 0 to 23, so "Stock1" is 24 and "Stock20" is 43.
constexpr int kFirstStockPicture = std::ssize(kPictureNames);
constexpr int kStockPictures = 20;

constexpr int kPictureWidth = 23;
constexpr int kPictureHeight = 20;
constexpr int kButtonWidth = 28;
constexpr int kButtonHeight = 24;
constexpr int kFirstButtonLeft = 3;
constexpr int kButtonTop = 4;
// A button is 28 wide, so the line stands 6 pixels beyond its right edge, and a gap has to be
// wider than 6 to show one.
constexpr int kSeparatorOffset = 34;  // from the left edge of the button before it
constexpr float kGapLimit = 600;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Around a button at the origin of `dc`.
void DrawFrame(CDC& dc, bool sunken) {
  constexpr int kRight = kButtonWidth - 1;
  constexpr int kBottom = kButtonHeight - 1;
  dc.DrawLines(sunken ? kBlack : kWhite, {{0, sunken ? kBottom - 1 : kBottom}, {0, 0}, {kRight, 0}});
  dc.DrawLines(sunken ? kWhite : kBlack, {{kRight, 0}, {kRight, kBottom}, {0, kBottom}});
  if (sunken) dc.DrawLines(kGrey, {{1, kBottom - 2}, {1, 1}, {kRight - 2, 1}});
}

}  // namespace

int ToolBarImageIndex(std::string_view name) {
  // Otherwise an empty name could match the picture that has none.
  if (name.empty()) return -1;
  for (int index = 0; index < kFirstStockPicture; ++index) {
    if (EqualsNoCase(name, kPictureNames[index])) return index;
  }
  for (int stock = 0; stock < kStockPictures; ++stock) {
    if (EqualsNoCase(name, CString::Format("Stock%d", stock + 1))) return kFirstStockPicture + stock;
  }
  // Another name for the last stock picture, index 43, the same as "Stock20".
  return EqualsNoCase(name, "Favorites") ? kFirstStockPicture + kStockPictures - 1 : -1;
}

CToolBar::CToolBar(CWindow& parent, CToolBarHost& host)
    : CBar(parent), host_(host), pictures_(IDB_TOOL_BAR), disabled_pictures_(IDB_TOOL_BAR_DISABLED) {}

COLORREF CToolBar::GetBackgroundColor() const { return kLightGrey; }

bool CToolBar::AddButton(std::string_view name, std::string_view command, std::string_view help) {
  const int picture = ToolBarImageIndex(name);
  if (!Assert(picture >= 0, kModule, name) || button_count() == kMaxButtons) return false;
  // NextButtonRect reads gap_, so the gap may be reset only after this. A button that is refused
  // leaves the gap for the next attempt.
  buttons_.push_back({.name = name, .picture = picture, .command = command, .help = help, .rect = NextButtonRect()});
  gap_ = 0;
  AddTip(buttons_.back());
  Invalidate();
  return true;
}

bool CToolBar::DeleteButton(std::string_view name) {
  const int index = FindButton(name);
  if (index == kNone) return false;
  buttons_.erase(buttons_.begin() + index);
  // The rectangles of the other buttons do not move, but their indexes do.
  OnButtonsRemoved();
  return true;
}

void CToolBar::AddSpace(float width) {
  // Replaces the gap instead of adding to it: after 10 and then 20, the next button stands 20
  // away. Fractions are cut off.
  if (width > 0 && width < kGapLimit) gap_ = static_cast<int>(width);
}

void CToolBar::Clear() {
  buttons_.clear();
  OnButtonsRemoved();
}

void CToolBar::OnButtonsRemoved() {
  hover_ = pressed_ = kNone;
  gap_ = 0;
  // The tips are bound to the old set of buttons, so the control is dropped and built anew from
  // those that remain.
  tool_tip_.reset();
  for (const CToolBarButton& button : buttons_) AddTip(button);
  Invalidate();
}

void CToolBar::RefreshButtons() {
  // The flag takes the result of the post, so a failed one does not block later requests. A hidden
  // bar needs none, as OnPaint updates the buttons itself.
  if (IsVisible() && !refresh_posted_) refresh_posted_ = PostMessage(kRefreshMessage);
}

void CToolBar::UpdateAvailability() {
  for (int index = 0; index < button_count(); ++index) {
    CToolBarButton& button = buttons_[index];
    // The pressed button keeps its state until it is released, so it cannot turn grey under the
    // mouse. A later update catches up.
    if (index == pressed_ || button.enabled == host_.IsCommandAvailable(button.command)) continue;
    button.enabled = !button.enabled;
    InvalidateButton(index);
  }
}

int CToolBar::ButtonAt(POINT point) const {
  for (int index = 0; index < button_count(); ++index) {
    // PtInRect leaves out the right and bottom edges, so where two buttons touch at x = 31, that
    // column belongs to the right one alone.
    if (PtInRect(&buttons_[index].rect, point)) return index;
  }
  return kNone;
}

int CToolBar::FindButton(std::string_view name) const {
  for (int index = 0; index < button_count(); ++index) {
    if (buttons_[index].name.EqualsNoCase(name)) return index;
  }
  return kNone;
}

RECT CToolBar::NextButtonRect() const {
  // The first button spans 3 to 31. After a gap of 10, the next spans 41 to 69.
  const int left = (buttons_.empty() ? kFirstButtonLeft : buttons_.back().rect.right) + gap_;
  return {left, kButtonTop, left + kButtonWidth, kButtonTop + kButtonHeight};
}

void CToolBar::AddTip(const CToolBarButton& button) {
  if (!handle()) return;
  if (!tool_tip_) {
    tool_tip_ = std::make_unique<CToolTip>(*this);
    tool_tip_->Create();
  }
  tool_tip_->AddTool(button.help, button.rect);
}

LRESULT CToolBar::OnMessage(const CWindowMessage& message) {
  if (message.message == kRefreshMessage) {
    // Cleared before the host is asked, so that a request made meanwhile posts a new message.
    refresh_posted_ = false;
    UpdateAvailability();
  } else if (message.message == WM_CAPTURECHANGED && message.lparam != reinterpret_cast<LPARAM>(handle())) {
    // Whatever took the mouse away, the bar no longer knows that it is over a button.
    if (hover_ != kNone) host_.ShowHelpText("");
    // Has to come before hover_ is reset, as it needs the old index.
    InvalidateButton(hover_);
    hover_ = pressed_ = kNone;
  }
  return CBar::OnMessage(message);
}

bool CToolBar::AcceptMouse(const CWindowMessage& message) {
  if (!host_.IsFrameActive()) {
    // The WM_CAPTURECHANGED that follows also clears the hover and pressed buttons.
    if (HasCapture()) ReleaseCapture();
    return false;
  }
  if (tool_tip_) tool_tip_->RelayEvent(message);
  return true;
}

// The bar holds the capture while the mouse is on it, to notice when it leaves.
LRESULT CToolBar::OnMouseMove(const CWindowMessage& message) {
  if (!AcceptMouse(message)) return 0;
  SetHover(ButtonAt(message.point()));
  const RECT client = GetClientRect();
  if (PtInRect(&client, message.point())) {
    if (!HasCapture()) SetCapture();
  } else if (pressed_ == kNone && HasCapture()) {
    // Not while a button is pressed: the capture then has to last beyond the bar's edge, or
    // OnLButtonUp would miss a release out there.
    ReleaseCapture();
  }
  return 0;
}

LRESULT CToolBar::OnLButtonDown(const CWindowMessage& message) {
  const int index = ButtonAt(message.point());
  if (!AcceptMouse(message) || index == kNone || !buttons_[index].enabled) return 0;
  if (!HasCapture()) SetCapture();
  SetHover(index);
  pressed_ = index;
  // SetHover repaints nothing when the mouse was over this button already, so the sunken look has
  // to be asked for here.
  InvalidateButton(index);
  return 0;
}

LRESULT CToolBar::OnLButtonUp(const CWindowMessage& message) {
  if (!AcceptMouse(message) || pressed_ == kNone) return 0;
  // Taken out first, because ReleaseCapture below makes OnMessage reset pressed_.
  const int pressed = std::exchange(pressed_, kNone);
  InvalidateButton(pressed);
  // Still on the bar, it keeps the capture as a move would take it, and with it the button's help text.
  const RECT client = GetClientRect();
  if (!PtInRect(&client, message.point())) ReleaseCapture();
  // Pressing one button and letting go over another, or over none, runs nothing.
  if (ButtonAt(message.point()) != pressed) return 0;
  // The button comes up before its command, which may take long, runs.
  Update();
  host_.PostCommand(buttons_[pressed].command);
  return 0;
}

LRESULT CToolBar::OnDestroy(const CWindowMessage& message) {
  // The tip control goes while the bar's window still exists.
  Clear();
  return CBar::OnDestroy(message);
}

void CToolBar::LetGoOfMouse() {
  if (HasCapture()) ReleaseCapture();
}

void CToolBar::SetHover(int index) {
  if (index != hover_) {
    // Both the button that was left and the one that was entered change their frame.
    // InvalidateButton ignores kNone, so neither needs a test.
    InvalidateButton(std::exchange(hover_, index));
    InvalidateButton(index);
    if (index != kNone) host_.ShowHelpText(buttons_[index].help);
  }
  if (index == kNone) host_.ShowHelpText("");
}

void CToolBar::InvalidateButton(int index) {
  if (index != kNone) Invalidate(&buttons_[index].rect, false);
}

void CToolBar::OnPaint(CDC& dc) {
  // Brings the states up to date first, for changes that came while the bar was hidden.
  UpdateAvailability();
  const RECT client = GetClientRect();
  dc.DrawLines(kGrey, {{0, 0}, {client.right, 0}});
  dc.DrawLines(kWhite, {{0, 1}, {client.right, 1}});
  dc.DrawLines(kBlack, {{0, client.bottom - 1}, {client.right, client.bottom - 1}});

  for (int index = 0; index < button_count(); ++index) {
    // Outside the test for visibility, since the line lies beyond the button's own rectangle.
    PaintSeparator(dc, index);
    if (RectVisible(dc.handle(), &buttons_[index].rect)) PaintButton(dc, index);
  }
}

void CToolBar::PaintSeparator(CDC& dc, int index) const {
  const RECT& rect = buttons_[index].rect;
  const int x = rect.left + kSeparatorOffset;
  // Goes by the distance alone, so a deleted button also leaves a line: with buttons at 3 and 59,
  // x is 37 and is drawn.
  if (index + 1 == button_count() || x >= buttons_[index + 1].rect.left) return;
  dc.DrawLines(kWhite, {{x, rect.top}, {x, rect.bottom - 2}});
  dc.DrawLines(kGrey, {{x + 1, rect.top + 1}, {x + 1, rect.bottom - 1}});
}

// Composed aside and copied in one go, so that it does not flicker.
void CToolBar::PaintButton(CDC& dc, int index) const {
  const CToolBarButton& button = buttons_[index];
  // Dragged off the button, the mouse is no longer over it, and it is drawn raised until the mouse
  // returns.
  const bool sunken = index == hover_ && index == pressed_;

  // Declared before canvas, so it is destroyed after the DC that it is selected into.
  CBitmap face;
  // Made from `dc` and not from a memory DC, which starts with a monochrome bitmap and would yield
  // another.
  face.Attach(CreateCompatibleBitmap(dc.handle(), kButtonWidth, kButtonHeight));
  CMemoryDC canvas(&dc);
  canvas.SelectBitmap(&face);
  canvas.FillRect({0, 0, kButtonWidth, kButtonHeight}, CBrush(kLightGrey));

  CMemoryDC strip(&dc);
  strip.SelectBitmap(button.enabled ? &pictures_ : &disabled_pictures_);
  const int shift = sunken ? 1 : 0;
  // The picture sits 2 pixels in from the left and top, or 3 when sunken. Picture 2 starts at x =
  // 46 in the strip; both strips share this layout.
  canvas.BitBlt((kButtonWidth - kPictureWidth) / 2 + shift, (kButtonHeight - kPictureHeight) / 2 + shift, kPictureWidth,
                kPictureHeight, strip, button.picture * kPictureWidth, 0, SRCCOPY);

  if (index == hover_ && button.enabled) DrawFrame(canvas, sunken);
  dc.BitBltFromOrigin(button.rect.left, button.rect.top, kButtonWidth, kButtonHeight, canvas, SRCCOPY);
}
