/*
 * Checks that a folder tree fills a menu with consecutive ids and that an item's index leads back
 * to its file.
 */
#include "shell/favorites/favorite_folder.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

// An item is its text and its id; a submenu its text and its items in brackets.
CString Describe(HMENU menu) {
  CString text;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char caption[MAX_PATH] = {};
    GetMenuStringA(menu, i, caption, sizeof caption, MF_BYPOSITION);
    HMENU submenu = GetSubMenu(menu, i);
    text += submenu ? CString::Format(" %s[%s]", caption, Describe(submenu).c_str())
                    : CString::Format(" %s=%u", caption, GetMenuItemID(menu, i));
  }
  return Clip(text);
}

TEST(FavoriteFolder, NumbersItsFilesDepthFirstAndFindsThemAgain) {
  const CScratchFolder folder;
  // In menu order, folders ahead of files, so entry i has the id 10 + i.
  const char* shown[] = {R"(S\deep\d.lnk)", R"(S\s.lnk)", R"(t\R&D.lnk)", "abcd", "abcde.url", "X.lnk", "y.lnk"};
  for (const char* name : shown) folder.Write(name, "");
  // Neither this folder nor the next one may appear or use up a number.
  folder.Write(R"(imported BOOKMARKS\i.lnk)", "");
  folder.Write(R"(Only folders\inner\o.lnk)", "");

  const CFavoriteFolder tree(folder.path());
  CMenu menu;
  int next_id = 10;
  tree.FillMenu(menu, next_id);
  EXPECT_EQ(Describe(menu.handle()), "S[deep[d=10] s=11] t[R&&D=12] abcd=13 abcde=14 X=15 y=16");

  // Runs one past the end, where index 7 must give an empty path.
  for (int i = 0; i <= std::ssize(shown); ++i) {
    int index = i;
    EXPECT_EQ(tree.FindItemPath(index), i < std::ssize(shown) ? folder.Path(shown[i]) : "");
  }
}

}  // namespace
