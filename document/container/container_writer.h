// Writes one container beside its target. The signature says "unfinished" until the last byte of text is written, so
// that a file left behind by a killed editor is never taken for a document.
#pragma once

#include <optional>
#include <string_view>

#include "document/container/document_file.h"
#include "krel/core/binary_file.h"
#include "krel/core/file_replacement.h"

class CContainerWriter {
 public:
  CContainerWriter(const CDocumentFile& document, std::string_view target);

  bool is_open() const { return replacement_.is_open(); }
  ReplacementFailure failure() const { return replacement_.failure(); }
  const std::optional<FileInfo>& written() const { return replacement_.written(); }
  void ReplaceOnlyIfUnchanged(const std::optional<FileInfo>& seen) { replacement_.ReplaceOnlyIfUnchanged(seen); }

  [[nodiscard]] bool WriteRecords();
  void WriteText(int length, const CDocumentFile::TextSource& source);
  // Replaces the target, provided that everything was written.
  [[nodiscard]] bool Commit();

 private:
  bool LacksTexts() const;

  const CDocumentFile& document_;
  CBinaryFile file_;
  CFileReplacement replacement_;
  bool records_written_ = false;
  int texts_written_ = 0;
};
