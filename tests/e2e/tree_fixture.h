// An editor with the document "doc.qv", and the places of the lines in its tree.
#pragma once

#include "tests/e2e/editor.h"
#include "views/fonts.h"

class CTreeTest : public CEditorTest {
 protected:
  void Open(std::string_view source) { Start(WriteDocument("doc.qv", source)); }

  HWND TreeWindow() const { return Find("TreeWinClass"); }
  // On the screen. Rows count from the top of the window.
  POINT BoxAt(int row, int depth) const { return PointInLine(row, depth, -LetterSize().cx); }
  POINT TitleAt(int row, int depth) const { return PointInLine(row, depth, kPictureWidth + 1); }

  // Saves, and gives a root as ReadOutline does.
  CString Saved(int root = 0) {
    Save();
    return ReadOutline("doc.qv", root);
  }

 private:
  static constexpr int kPictureWidth = 16;

  SIZE LetterSize() const {
    CWindowDC screen;
    const CWeightedFont font(Setting("Tree", "SmallFont"), FontWeight::Normal, screen);
    screen.SelectFont(&font);
    return screen.GetTextExtent("A");
  }

  POINT PointInLine(int row, int depth, int beyond_branches) const {
    const SIZE letter = LetterSize();
    return ScreenPoint(TreeWindow(), 2 * letter.cx * depth + beyond_branches, row * letter.cy + letter.cy / 2);
  }
};
