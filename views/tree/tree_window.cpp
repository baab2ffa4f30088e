// The tree window's life, its lines and their painting, and the selection.

#include "views/tree/tree_window.h"

#include <algorithm>
#include <utility>

#include "views/text/document_windows.h"
#include "views/tree/tree_drop_target.h"
#include "views/tree/tree_frame.h"
#include "views/tree/tree_painter.h"
#include "views/tree/tree_rename_edit.h"
#include "views/tree/tree_settings.h"

CTreeWindow::CTreeWindow(CTreeFrame& frame, CTreeHost& host) : CWindow(&frame), frame_(frame), host_(host) {
  creation().style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER | WS_VSCROLL | WS_HSCROLL;
}

CTreeWindow::~CTreeWindow() = default;

void CTreeWindow::FillWindowClass(WNDCLASSA& window_class) {
  CWindow::FillWindowClass(window_class);
  // So that the second click of a double click is not taken for a slow one, which renames.
  window_class.style |= CS_DBLCLKS;
}

LRESULT CTreeWindow::OnCreate(const CWindowMessage& message) {
  // Select does nothing and OnSize leaves the ranges alone until this exists. The units of 1 hold
  // until the first Rebuild.
  set_scroller(std::make_unique<CScroller>(*this, 1, 1, 0, 0));
  ApplyOptions();
  drop_target_ = std::make_unique<CTreeDropTarget>(*this);
  return CWindow::OnCreate(message);
}

LRESULT CTreeWindow::OnDestroy(const CWindowMessage& message) {
  // Comes first, while the document and the window are both still there.
  EndRename(Accept::No);
  document_ = nullptr;
  mode_ = TreeMode::Docked;
  drop_target_.reset();
  return CWindow::OnDestroy(message);
}

void CTreeWindow::ApplyOptions() {
  const COLORREF background = TreeSetting("BkColor");
  const auto brush = reinterpret_cast<LONG_PTR>(CreateSolidBrush(background));  // the class owns it
  // The class gets the new brush before the old one is deleted, so it never holds a dead handle.
  DeleteObject(reinterpret_cast<HBRUSH>(SetClassLongPtrA(handle(), GCLP_HBRBACKGROUND, brush)));
  // The background is part of the pictures, so a new colour means making them anew.
  pictures_.MakeImages(CWindowDC(this), background);
  LoadFonts();
}

void CTreeWindow::LoadFonts() {
  const CString font = views_host().TextSetting(kTreeObject, mode_ == TreeMode::Detail ? "DetailFont" : "SmallFont");
  layout_.LoadFonts(font, CWindowDC(this));
  InvalidateAll();
}

// Only notes that a rebuild is due. Several changes in a row thus cost one Rebuild, done by the
// next paint or by the first call of layout().
void CTreeWindow::InvalidateAll() {
  rebuild_due_ = true;
  Invalidate();
}

void CTreeWindow::InvalidateDocument(const CDocument& document) {
  if (&document == document_) InvalidateAll();
}

// Use this wherever a rebuild may be pending; layout_ itself is current only after this call or a
// test of rebuild_due_. The call may scroll, so read scroll positions after it.
const CTreeLayout& CTreeWindow::layout() {
  if (rebuild_due_) Rebuild();
  return layout_;
}

void CTreeWindow::Rebuild() {
  // Cleared at the start, since RevealSelection calls layout() and would come back here, and
  // OnSize updates the ranges only when it is false.
  rebuild_due_ = false;
  // It is an index into the old lines.
  drop_line_.reset();
  const bool shows_icons = TreeSetting(mode_ == TreeMode::Detail ? "ShowDetailIcons" : "ShowIcons") != 0;
  layout_.set_icon_width(shows_icons ? pictures_.width() : 0);
  CWindowDC dc(this);
  layout_.Rebuild(host_.IsTreeObjectLoaded() ? document_ : nullptr, dc);

  // The order counts: the ranges are in these units, and revealing the selection needs the ranges.
  scroller()->SetUnits(layout_.indent_step(), layout_.line_height());
  UpdateScrollRanges();
  if (std::exchange(reveal_due_, false)) RevealSelection();
}

// A scroll bar that comes or goes changes the size, and brings us here again.
void CTreeWindow::UpdateScrollRanges() {
  // A widest line of 300 with the margin of 20 in a client of 250 leaves 70 pixels, which is 8
  // steps of 8. Downwards, 50 lines in a window with room for 20 give a range of 30.
  const auto excess_width = layout_.widest_line() + CTreeLayout::kRightMargin - GetClientRect().right;
  scroller()->SetRangeX(layout_.widest_line() == 0 ? 0 : std::max<int>(0, excess_width / layout_.indent_step()), true);
  scroller()->SetRangeY(std::max<int>(0, layout_.lines().count() - GetClientRect().bottom / layout_.line_height()),
                        true);
  scroller()->OnSize();
  scroller()->SetBarPositions(scroller()->position_x(), scroller()->position_y(), true);
}

LRESULT CTreeWindow::OnSize(const CWindowMessage& message) {
  // While a rebuild is due the measurements are stale, and Rebuild sets the ranges itself.
  if (scroller() && !rebuild_due_) UpdateScrollRanges();
  return OnMessage(message);
}

// The rebuild may scroll, which cannot be done once the paint has begun.
LRESULT CTreeWindow::OnPaintMessage(const CWindowMessage& message) {
  if (rebuild_due_) Rebuild();
  return CWindow::OnPaintMessage(message);
}

void CTreeWindow::OnPaint(CDC& dc) {
  // Without a selection nothing is drawn, which is why MoveSelection repaints everything when one
  // appears or goes.
  if (!document_ || selection_ == kNoPlace) return;
  const int top_line = scroller()->position_y();
  const int first = top_line + dc.paint_rect().top / layout_.line_height();
  const int end = std::min<int>(top_line + dc.paint_rect().bottom / layout_.line_height() + 1, layout_.lines().count());
  CTreePainter(dc, *document_, layout_, pictures_).DrawAll(first, end, {selection_, drop_line_});
}

POINT CTreeWindow::ScrollOffset() const {
  return {scroller()->position_x() * scroller()->unit_x(), scroller()->position_y() * scroller()->unit_y()};
}

RECT CTreeWindow::TitleRectInWindow(int line) {
  // The layout is brought up to date before ScrollOffset is read, as a rebuild may scroll.
  RECT title = layout().TitleRect(line);
  OffsetRect(&title, -ScrollOffset().x, -ScrollOffset().y);
  return title;
}

// From the title to the window's right edge, which takes in the frame and the dashes. Branches and
// picture do not change with the selection.
void CTreeWindow::InvalidateLine(std::optional<int> line) {
  if (!line) return;
  RECT rest_of_line = TitleRectInWindow(*line);
  rest_of_line.right = GetClientRect().right;
  Invalidate(&rest_of_line);
}

std::optional<int> CTreeWindow::LineAt(POINT point) {
  // The rebuild comes first, since it may scroll.
  const CTreeLayout& lines = layout();
  return lines.LineAt(point.y + ScrollOffset().y);
}

std::optional<PagePlace> CTreeWindow::HitTest(POINT point) {
  const std::optional<int> line = LineAt(point);
  // Remembers the place that was hit, or kNoPlace for a miss. LineAt has just made layout_
  // current.
  hit_ = line ? layout_.lines()[*line].place : kNoPlace;
  return line ? std::optional(hit_) : std::nullopt;
}

void CTreeWindow::FrameDropLine(std::optional<POINT> point) {
  const std::optional<int> line = point ? LineAt(*point) : std::nullopt;
  if (line == drop_line_) return;
  // Without a point LineAt has not run, so a rebuild may still be due. The old index would then
  // not fit the new lines, and the whole window is to be painted anyway.
  if (!rebuild_due_) InvalidateLine(drop_line_);
  drop_line_ = line;
  InvalidateLine(line);
  Update();
}

void CTreeWindow::Select(CDocument* document, PagePlace place) {
  if (!scroller()) return;
  if (!document || !document->HasPage(place)) place = kNoPlace;
  saved_selection_ = place;
  // A document that comes back is shown as it was left, wherever its selection is.
  if (document != document_ && SwitchDocument(document)) selection_ = place;
  // For a document that comes back the place is already selected, so this does nothing and the
  // kept scroll position stands. For a new one selection_ is kNoPlace, so the place is revealed
  // after the rebuild.
  MoveSelection(place);
}

// True when the document has been shown before.
bool CTreeWindow::SwitchDocument(CDocument* document) {
  // Must precede the change of document_, as the rename belongs to a page of the old one.
  EndRename(Accept::Yes);
  if (document_) scroll_positions_[document_] = {scroller()->position_x(), scroller()->position_y()};
  document_ = document;
  selection_ = hit_ = kNoPlace;
  // A request left from the old document would scroll the new one away from its kept position.
  reveal_due_ = false;
  InvalidateAll();

  // Takes the entry out, so the shown document has none until it is left again.
  const auto kept = scroll_positions_.extract(document);
  const POINT position = kept ? kept.mapped() : POINT{};
  scroller()->SetBarPositions(position.x, position.y, false);
  return !kept.empty();
}

void CTreeWindow::ForgetDocument(const CDocument& document) {
  if (&document == document_) {
    EndRename(Accept::No);
    PopDown();
    Select(nullptr, kNoPlace);
  }
  // Has to follow Select, which stores a position for the document that it leaves. An entry that
  // stayed would make a later document at the same address look as if it had been shown before.
  scroll_positions_.erase(&document);
}

void CTreeWindow::MoveSelection(PagePlace place) {
  const PagePlace old = std::exchange(selection_, place);
  if (place == old) return;
  if (old == kNoPlace || place == kNoPlace) InvalidateAll();
  // The line numbers are out of date, so Rebuild does the revealing once it has new ones.
  if (rebuild_due_) {
    reveal_due_ = true;
    return;
  }
  // A hidden place is marked on the line that hides it, so that is the one to repaint.
  InvalidateLine(layout_.lines().FindNearest(old));
  InvalidateLine(layout_.lines().FindNearest(place));
  // Before the pixels move, or the old highlight would move with them.
  Update();
  RevealSelection();
}

void CTreeWindow::StepSelection(int lines) { MoveSelection(layout().lines().Step(selection_, lines)); }

void CTreeWindow::SelectRoot(int root) {
  if (HasSelection() && document_->HasPage({root, 0})) MoveSelection({root, 0});
}

void CTreeWindow::RevealSelection() {
  const std::optional<int> line = layout().lines().FindNearest(selection_);
  const int rows = GetClientRect().bottom / layout_.line_height();
  const int top = scroller()->position_y();
  // With no full row there is nothing to scroll to, and the clamp below needs an upper bound of at
  // least 0.
  if (!line || rows == 0 || (*line >= top && *line < top + rows)) return;
  // At most rows - 1, so that the extra lines cannot push the selected one out of view.
  const int beyond = std::clamp(TreeSetting("VerticalScrollCount"), 0, rows - 1);
  scroller()->ScrollTo(scroller()->position_x(), *line < top ? *line - beyond : *line + 1 + beyond - rows);
}

void CTreeWindow::OpenPage(PagePlace place) {
  // A place whose page is gone leaves the tree as it is, popped up or not.
  if (!document_ || !document_->HasPage(place)) return;
  PopDown();
  GoToPage(document_->page(place));
}
