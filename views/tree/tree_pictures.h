// The small pictures that tell the kinds of page apart, laid on the tree's background colour.
#pragma once

#include <map>

#include "document/page.h"
#include "krel/drawing/dc.h"

class CTreePictures {
 public:
  // `dc` is of the window that will show them.
  void MakeImages(const CDC& dc, COLORREF background);

  // They are all of one size.
  int width() const { return images_.begin()->second.width(); }
  const CBitmap& ImageOf(const CPage& page) const;

 private:
  std::map<int, CBitmap> images_;  // by the number of the picture
};
