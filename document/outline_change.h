// Brackets a change to a root's pages. Records and text change one after the other, so no window may look in between.
// When the outermost bracket closes, the macro states are worked out anew and the host hears of the change.
#pragma once

class CRoot;

class COutlineChange {
 public:
  explicit COutlineChange(CRoot& root);
  COutlineChange(const COutlineChange&) = delete;
  COutlineChange& operator=(const COutlineChange&) = delete;
  ~COutlineChange();

 private:
  CRoot& root_;
};
