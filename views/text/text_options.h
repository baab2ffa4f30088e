// The settings of the Text object that a window needs for every key, read when all of it is painted so that typing
// does not have to ask.
#pragma once

#include "document/text/root_text.h"
#include "views/page_colors.h"

struct TextOptions {
  static TextOptions Read();

  ColorPair colors;
  int tab_size = kDefaultTabSize;
  bool bar_caret = false;  // otherwise an underline
  bool dos_font = false;
};
