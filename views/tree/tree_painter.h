// Draws lines of the tree for one paint, on a context whose origin is the layout's.
#pragma once

#include <optional>

#include "views/page_colors.h"
#include "views/tree/tree_layout.h"
#include "views/tree/tree_pictures.h"

// The lines that stand out.
struct TreeMarks {
  PagePlace selection;           // inverted; when it is hidden, the line that hides it is framed in black
  std::optional<int> drop_line;  // framed in red
};

class CTreePainter {
 public:
  CTreePainter(CDC& dc, const CDocument& document, const CTreeLayout& layout, const CTreePictures& pictures);

  // The lines [first, end).
  void DrawAll(int first, int end, const TreeMarks& marks);

 private:
  void DrawBranches(int line, const CPage& page);
  void DrawTwig(POINT cell, bool last_child);
  void DrawBox(POINT cell, bool last_child, bool collapsed);
  void DrawImage(int line, const CPage& page);
  void DrawTitle(int line, const CPage& page, bool selected);
  void DrawDashes(int line, const CPage& page);
  void FrameTitle(int line, COLORREF color);
  void Stroke(int x, int y, int dx, int dy);

  CDC& dc_;
  const CDocument& document_;
  const CTreeLayout& layout_;
  const CTreePictures& pictures_;
  CMemoryDC image_dc_;
  const CPen branch_pen_;
  const CBrush hollow_brush_{StockBrush::Hollow};
};
