// The colours that tell pages from macros, in the tree and on the tags in a text window.
#pragma once

#include "krel/win32.h"

class CPage;

struct ColorPair {
  COLORREF background = RGB(255, 255, 255);
  COLORREF text = RGB(0, 0, 0);

  bool operator==(const ColorPair&) const = default;
};

struct PageColors {
  ColorPair tree;
  ColorPair page;
  ColorPair macro;  // of macros and of the pages that call one

  ColorPair TagColor(const CPage& of) const;
  ColorPair TreeColor(const CPage& of) const;
};
