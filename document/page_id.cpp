#include "document/page_id.h"

#include <random>

#include "document/fixed_fields.h"

namespace {

constexpr size_t kRecordSize = 521;

// The address alone would not do: two runs that open the same file are likely to put it at the same one.
uint32_t IdentityOf(const CDocument& document) {
  static const uint32_t this_run = std::random_device()();
  return this_run ^ static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&document));
}

}  // namespace

PageId PageId::Of(const CPage& page) {
  const CDocument& document = page.document();
  return {page.flags, page.place(), IdentityOf(document), page.title, document.AbsolutePath(page.linked_file)};
}

std::optional<PageId> PageId::Parse(std::string_view bytes) {
  if (bytes.size() < kRecordSize) return std::nullopt;
  CFieldReader in(bytes);
  PageId id;
  id.flags = static_cast<uint8_t>(in.Number(1));
  id.place.page = static_cast<int>(in.Number(2));
  id.place.root = static_cast<int>(in.Number(2));
  id.document_identity = in.Number(4);
  const std::optional<CString> name = in.Name();
  if (!name) return std::nullopt;
  id.title = *name;
  id.linked_path = in.Name().value_or(CString());
  return id;
}

CString PageId::Serialize() const {
  CFieldWriter out;
  out.Number(flags, 1);
  out.Number(place.page, 2);
  out.Number(place.root, 2);
  out.Number(document_identity, 4);
  out.Name(title);
  out.Name(linked_path);
  return out.FinishWith({});
}

bool PageId::IsFrom(const CDocument& document) const { return document_identity == IdentityOf(document); }
