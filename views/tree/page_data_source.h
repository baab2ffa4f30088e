// The data of a page that is dragged out of the tree.
#pragma once

#include <algorithm>

#include "document/page_id.h"
#include "krel/ole/data_source.h"

class CPageDataSource final : public CDataSource {
 public:
  explicit CPageDataSource(const CPage& page)
      : CDataSource(CClipFormat(kPageIdFormat)), record_(PageId::Of(page).Serialize()) {}

 private:
  int GetDataSize(int /*index*/) override { return record_.GetLength(); }
  void GetData(int /*index*/, std::span<char> buffer) override { std::ranges::copy(record_, buffer.begin()); }

  const CString record_;
};
