#include "document/files/bindings.h"

#include "document/document.h"

bool IsSameFile(std::string_view a, std::string_view b) { return !a.empty() && CString(a).EqualsNoCase(b); }

CPage* PageBoundTo(const CDocument& document, std::string_view path, const CPage* except) {
  return document.FindPage([&](const CPage& page) {
    return &page != except && !page.linked_file.empty() && IsSameFile(page.LinkedPath(), path);
  });
}
