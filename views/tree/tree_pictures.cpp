/*
 * Combines each picture with its mask and the background colour in advance, so that painting a
 * line only needs a lookup. MakeImages fills the map, and has to run before ImageOf or width is
 * asked and again whenever the background changes.
 */
#include "views/tree/tree_pictures.h"

#include "document/document.h"
#include "resources/editor/picture_ids.h"

namespace {

// PictureOf may return only numbers listed here, since ImageOf looks them up with at, which throws
// for others. The disabled variants share the mask of the enabled picture.
constexpr struct {
  int picture;
  int mask;
} kImages[] = {
    {IDB_TREE_ROOT, IDB_TREE_ROOT_MASK},
    {IDB_TREE_OBJECT, IDB_TREE_OBJECT_MASK},
    {IDB_TREE_PAGE, IDB_TREE_PAGE_MASK},
    {IDB_TREE_PAGE_DISABLED, IDB_TREE_PAGE_MASK},
    {IDB_TREE_CONSTRUCTOR, IDB_TREE_CONSTRUCTOR_MASK},
    {IDB_TREE_DESTRUCTOR, IDB_TREE_DESTRUCTOR_MASK},
    {IDB_TREE_FUNCTION, IDB_TREE_FUNCTION_MASK},
    {IDB_TREE_MACRO, IDB_TREE_MACRO_MASK},
    {IDB_TREE_MACRO_DISABLED, IDB_TREE_MACRO_MASK},
};

int PictureOf(const CPage& page) {
  // Comes before the kind, so a first page shows its document's sort whatever its own kind is.
  if (page.IsFirstPage()) return page.document().header().object_document ? IDB_TREE_OBJECT : IDB_TREE_ROOT;
  switch (page.kind()) {
    case PageKind::Constructor:
      return IDB_TREE_CONSTRUCTOR;
    case PageKind::Destructor:
      return IDB_TREE_DESTRUCTOR;
    case PageKind::Function:
      return IDB_TREE_FUNCTION;
    case PageKind::Macro:
      return page.IsDisabled() ? IDB_TREE_MACRO_DISABLED : IDB_TREE_MACRO;
    default:
      return page.IsDisabled() ? IDB_TREE_PAGE_DISABLED : IDB_TREE_PAGE;
  }
}

}  // namespace

void CTreePictures::MakeImages(const CDC& dc, COLORREF background) {
  // try_emplace keeps an entry that exists, so without this the old background would stay.
  images_.clear();
  for (const auto& [picture, mask] : kImages) {
    images_.try_emplace(picture, dc, CBitmap(picture), CBitmap(mask), background);
  }
}

const CBitmap& CTreePictures::ImageOf(const CPage& page) const { return images_.at(PictureOf(page)); }
