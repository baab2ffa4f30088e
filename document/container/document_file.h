// The container file of documents (".QV") and object files (".QVO"), and the records read from it or meant for it.
//
//   reading:  Open, ReadText for the roots that are wanted, Close
//   writing:  Create, Write, WriteText for every root in order, Close
//
// Open checks everything: behind a successful one every root has a page, page ranges nest inside the text, every index
// names a record and every text chain is whole. Writing goes to a file beside the target, which replaces the target
// only in a Close that returns true. The records stay in memory after Close.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/container/document_header.h"
#include "document/container/root_record.h"
#include "document/container/view_state.h"
#include "krel/core/file_replacement.h"
#include "krel/core/string.h"

class CContainerReader;
class CContainerWriter;
struct ContainerContents;

enum class ContainerResult {
  Ok = 0,
  CannotOpen = 1,    // or create, or write; also a name without a folder
  NotContainer = 4,  // the only result after which the file may be taken as plain text
  NewerVersion = 7,  // header().version tells which
  NoFile = 10,
  Unfinished = 11,  // another program is still writing it
  Damaged = 12,
};

struct PagePlace {
  int root = 0;
  int page = 0;

  bool operator==(const PagePlace&) const = default;
};

class CDocumentFile {
 public:
  // Takes a text piece by piece, in order.
  using TextSink = std::function<void(std::string_view piece)>;
  // Gives some of a text's bytes from the offset on: at least one.
  using TextSource = std::function<std::string_view(int offset)>;

  CDocumentFile();
  CDocumentFile(const CDocumentFile&) = delete;
  CDocumentFile& operator=(const CDocumentFile&) = delete;
  // A container that is still being written is abandoned.
  virtual ~CDocumentFile();

  // Reads the header and all records, of the older format too. A failure leaves no record and no open file. The name is
  // taken whenever the file could be opened. A root may come without any window.
  virtual ContainerResult Open(const CString& name);
  // The text of a root of the open file, text_length bytes. Fails when the texts are not in the container.
  [[nodiscard]] bool ReadText(int root, const TextSink& sink);
  std::optional<std::string> ReadText(int root);
  // The title in a container's header, finished or not; none when the file is unreadable or no container.
  static std::optional<CString> ReadTitle(const CString& name);

  // Takes the name, for the header too, and begins the new file.
  ContainerResult Create(const CString& name);
  // Writes the header and all records. Every root's text_length must be right by now.
  ContainerResult Write();
  // Appends the next root's text; does nothing when the texts are not in the container. Close reports any failure.
  void WriteText(int length, const TextSource& source);
  void WriteText(std::string_view text);

  // After Create: has Close replace the target only while it still stands as the caller saw it.
  void ReplaceOnlyIfUnchanged(const std::optional<FileInfo>& seen);
  // After Create: true when the whole container is in the target's place, false when the target is as it was.
  bool Close();
  // Why the last Create or Close failed, if it did.
  ReplacementFailure write_failure() const { return write_failure_; }
  bool lacked_temporary_file() const { return write_failure_ == ReplacementFailure::NoTemporaryFile; }
  // After a Close that replaced the target: the file as it was written, before any other program could touch it.
  const std::optional<FileInfo>& written() const { return written_; }

  enum class HeaderName { Keep, Set };
  virtual void SetFileName(const CString& name, HeaderName header_name);
  const CString& folder() const { return folder_; }  // with its last separator
  const CString& file_name() const { return file_name_; }
  const CString& full_name() const { return full_name_; }

  CDocumentHeader& header() { return header_; }
  const CDocumentHeader& header() const { return header_; }

  int root_count() const { return static_cast<int>(roots_.size()); }
  CRootRecord& root(int index) const { return *roots_[index]; }
  // The current root and the user views follow. The first root becomes the current one.
  CRootRecord& CreateRoot(int index);
  CRootRecord& AppendRoot() { return CreateRoot(root_count()); }
  void DeleteRoot(int index);
  // The root gets the index `to`; the current root stays the same root.
  void MoveRoot(int from, int to);

  // The first page whose linked file has this name, whatever its case.
  std::optional<PagePlace> FindPageByFileName(std::string_view name) const;

  // User views. Names are compared without regard to case and to blanks around them.
  std::span<CViewState> view_states() { return view_states_; }
  std::span<const CViewState> view_states() const { return view_states_; }
  int AddViewState(std::string_view user);
  bool RemoveViewState(std::string_view user);
  bool RestoreViewState(int index);
  bool SaveViewState(int index);
  // -1 for an unknown user, so that the result + 1 is the number that pages store.
  int FindViewState(std::string_view user) const;
  CString GetViewStateName(int index) const;

  // False while records are read, restored or torn down in bulk, and in a document that is only processed. Windows then
  // leave the records alone, and are not told about changes of them.
  bool keep_counts() const { return keep_counts_; }
  void set_keep_counts(bool keep) { keep_counts_ = keep; }

 protected:
  // A derived document makes its own kinds of record. They are not in their owner's array yet.
  virtual std::unique_ptr<CRootRecord> NewRoot();
  virtual std::unique_ptr<CPageRecord> NewPage(CRootRecord& root);
  virtual std::unique_ptr<CViewRecord> NewView(CRootRecord& root);

  // For the destructor of a derived document whose records still need it while they go.
  void DeleteAllRecords();

 private:
  friend class CRootRecord;

  void RenumberRootsFrom(int first);
  void Adopt(ContainerContents& contents);

  CDocumentHeader header_;
  std::vector<std::unique_ptr<CRootRecord>> roots_;
  std::vector<CViewState> view_states_;
  bool keep_counts_ = true;
  CString folder_;
  CString file_name_;
  CString full_name_;
  std::unique_ptr<CContainerReader> reader_;  // between Open and Close
  std::unique_ptr<CContainerWriter> writer_;  // between Create and Close
  ReplacementFailure write_failure_ = ReplacementFailure::None;
  std::optional<FileInfo> written_;
};
