/*
 * Decides whether a file is free for a page of the document. MayBind and MayBindNew both end in
 * IsFreeFor, which refuses the document's own file, then searches the pages, and reports the
 * reason whenever it refuses.
 */
#include "document/files/bindings.h"

#include "document/document.h"
#include "document/document_host.h"
#include "document/files/paths.h"
#include "krel/core/file_system.h"

CPage* PageBoundTo(const CDocument& document, std::string_view path, const CPage* except) {
  if (path.empty()) return nullptr;
  const FileIdentity file = IdentityOf(path);
  return document.FindPage([&](const CPage& page) {
    return &page != except && !page.linked_file.empty() && IdentityOf(page.LinkedPath()).IsSameFileAs(file);
  });
}

namespace {

bool IsFreeFor(const CDocument& document, std::string_view path, const CPage* page) {
  if (path.empty()) return true;
  // Its text would go over the document, which is written after the text files.
  if (IsSameFile(path, document.full_name())) {
    document_host().Report(Problem::FileIsTheDocument, path);
    return false;
  }
  const CPage* owner = PageBoundTo(document, path, page);
  if (owner) document_host().ReportFileInUse(path, *owner);
  return owner == nullptr;
}

}  // namespace

bool MayBind(const CPage& page, std::string_view name) {
  const CString path = MakeAbsolutePath(name, page.document().folder());
  // The page's present file passes first, without a search or a report; `&page` then keeps the
  // page from counting as a rival owner of the new file.
  return IsSameFile(path, page.LinkedPath()) || IsFreeFor(page.document(), path, &page);
}

bool MayBindNew(const CDocument& document, std::string_view path) { return IsFreeFor(document, path, nullptr); }
