/*
 * Paints a range of lines, each from its branches through picture and title to the dashes and
 * frames. The constructor selects the hollow brush and the black text background for the whole
 * run, while pens, fonts and text colours are selected by the methods that need them. Positions
 * come from the layout, and Stroke draws the thin lines of branches and boxes.
 */
#include "views/tree/tree_painter.h"

#include "views/tree/tree_settings.h"
#include "views/views_host.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);

constexpr int kDashLength = 4;

}  // namespace

CTreePainter::CTreePainter(CDC& dc, const CDocument& document, const CTreeLayout& layout, const CTreePictures& pictures)
    : dc_(dc),
      document_(document),
      layout_(layout),
      pictures_(pictures),
      image_dc_(&dc),
      branch_pen_(PS_SOLID, 1, TreeSetting("BranchColor")) {
  // Hollow, so that the rectangles of boxes and frames leave alone what is inside them.
  dc_.SelectBrush(&hollow_brush_);
  // Shows only behind the selected title, the one that is drawn opaque.
  dc_.SetBkColor(kBlack);
}

void CTreePainter::DrawAll(int first, int end, const TreeMarks& marks) {
  const std::optional<int> selected_line = layout_.lines().FindNearest(marks.selection);
  for (int line = first; line < end; ++line) {
    const PagePlace place = layout_.lines()[line].place;
    // A frame that closes with its page can cause a paint before the tree has heard that the page is gone.
    if (!document_.HasPage(place)) continue;
    const CPage& page = document_.page(place);
    DrawBranches(line, page);
    // A width of 0 means that icons are switched off.
    if (layout_.icon_width() != 0) DrawImage(line, page);
    DrawTitle(line, page, place == marks.selection);
    DrawDashes(line, page);
    if (line == selected_line && place != marks.selection) FrameTitle(line, kBlack);
    // Comes last, so that red covers a black frame on the same line.
    if (line == marks.drop_line) FrameTitle(line, kRed);
  }
}

void CTreePainter::DrawBranches(int line, const CPage& page) {
  const CTreeLines& lines = layout_.lines();
  const TreeLine& own = lines[line];
  // A line without a parent has neither branch nor box.
  if (own.parent == kNoLine) return;
  dc_.SelectPen(&branch_pen_);
  const POINT cell = {layout_.CellLeft(own.depth - 1), line * layout_.line_height()};
  if (own.has_children) {
    DrawBox(cell, own.last_child, page.IsCollapsed());
  } else {
    DrawTwig(cell, own.last_child);
  }
  // The branches that pass by on their way to an ancestor's later siblings.
  for (int above = own.parent; above != kNoLine; above = lines[above].parent) {
    // Such an ancestor has no later sibling, so its column stays blank below it.
    if (lines[above].last_child) continue;
    Stroke(layout_.CellLeft(lines[above].depth - 1) + layout_.indent_step(), cell.y, 0, layout_.line_height());
  }
}

void CTreePainter::DrawTwig(POINT cell, bool last_child) {
  const int step = layout_.indent_step();
  const int height = layout_.line_height();
  Stroke(cell.x + step, cell.y, 0, last_child ? height / 2 : height);
  Stroke(cell.x + step + 1, cell.y + height / 2, step - 2, 0);
}

// Its width and height are odd, so that the signs have a middle pixel.
void CTreePainter::DrawBox(POINT cell, bool last_child, bool collapsed) {
  const int bottom = cell.y + layout_.line_height();
  // An even height gives up its top pixel. With a step of 8, a height of 16 and the cell at 0, 0,
  // top is 1 and the box goes from 3, 3 to 14, 14, which is 11 by 11 with its middle at 8, 8. That
  // is also the column of the twigs.
  const int top = cell.y + (layout_.line_height() % 2 == 0 ? 1 : 0);
  const RECT box = {cell.x + 3, top + 2, cell.x + 2 * layout_.indent_step() - 2, bottom - 2};
  const POINT middle = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  dc_.Rectangle(box.left, box.top, box.right, box.bottom);

  // These three join the box to the branch above, to the next sibling below and to the picture or
  // title at the right.
  Stroke(middle.x, top, 0, box.top - top);
  if (!last_child) Stroke(middle.x, box.bottom, 0, bottom - box.bottom);
  Stroke(box.right, middle.y, 2, 0);

  // The minus stays two pixels inside the box, 5 to 11 in the example; the upright makes it a plus
  // when collapsed.
  Stroke(box.left + 2, middle.y, box.right - box.left - 4, 0);
  if (collapsed) Stroke(middle.x, box.top + 2, 0, box.bottom - box.top - 4);
}

void CTreePainter::DrawImage(int line, const CPage& page) {
  const CBitmap& image = pictures_.ImageOf(page);
  const RECT title = layout_.TitleRect(line);
  image_dc_.SelectBitmap(&image);
  // The title's left edge already includes the icon's width, so the picture starts where the
  // page's cells end.
  dc_.BitBltFromOrigin(title.left - layout_.icon_width(), title.top, image.width(), image.height(), image_dc_, SRCCOPY);
}

void CTreePainter::DrawTitle(int line, const CPage& page, bool selected) {
  const RECT title = layout_.TitleRect(line);
  dc_.SelectFont(&layout_.FontOf(line));
  dc_.SetBkMode(selected ? OPAQUE : TRANSPARENT);
  dc_.SetTextColor(selected ? kWhite : views_host().page_colors().TreeColor(page).text);
  dc_.TextOut(title.left, title.top, page.title);
}

// Red for a page that has a file of its own, yellow for one that is disabled.
void CTreePainter::DrawDashes(int line, const CPage& page) {
  const RECT title = layout_.TitleRect(line);
  // Each dash has its own place, so a page can show both: for a title that ends at 100, red covers
  // 104 to 107 and yellow 108 to 111.
  const int x = title.right + kDashLength;
  const int y = title.top + layout_.line_height() / 2;
  if (page.handle().HasLinkedFile()) dc_.FillRect({x, y, x + kDashLength, y + 1}, CBrush(kRed));
  if (page.IsDisabled()) dc_.FillRect({x + kDashLength, y - 1, x + 2 * kDashLength, y + 1}, CBrush(kYellow));
}

void CTreePainter::FrameTitle(int line, COLORREF color) {
  const CPen pen(PS_SOLID, 1, color);
  const RECT title = layout_.TitleRect(line);
  dc_.SelectPen(&pen);
  dc_.Rectangle(title.left, title.top, title.right, title.bottom);
}

// LineTo leaves out the end point, so a dx of 4 sets four pixels and a length of 0 sets none.
void CTreePainter::Stroke(int x, int y, int dx, int dy) {
  dc_.MoveTo(x, y);
  dc_.LineTo(x + dx, y + dy);
}
