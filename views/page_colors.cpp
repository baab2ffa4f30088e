/*
 * Chooses colours by whether a page's handle is macro-like; the tree keeps one background for both
 * kinds.
 */
#include "views/page_colors.h"

#include "document/page.h"

ColorPair PageColors::TagColor(const CPage& of) const { return of.handle().IsMacroLike() ? macro : page; }

ColorPair PageColors::TreeColor(const CPage& of) const {
  return {.background = tree.background, .text = of.handle().IsMacroLike() ? macro.text : tree.text};
}
