// A loaded object file: a container whose roots are script objects. The file is closed while the objects are in use.
// Its records stay in memory under the names that the file gave them, and are written back with the objects' texts.
#pragma once

#include <optional>
#include <vector>

#include "document/container/document_file.h"
#include "krel/core/file_system.h"
#include "krel/core/string.h"

class CLanguage;
class CObject;

class COModule : public CDocumentFile {
 public:
  ContainerResult Open(const CString& name) override;

  // In root order. They belong to the runtime.
  const std::vector<CObject*>& objects() const { return objects_; }
  CObject& GetObject(int root) const { return *objects_[root]; }
  void AddObject(CObject& object) { objects_.push_back(&object); }

  // Says that the file holds something newer than this module, whatever its time.
  void MarkSuperseded() { superseded_ = true; }

  // Whether the destructors of its objects have run. They run once, and the objects stay until the module goes.
  bool is_ending() const { return ending_; }
  void set_ending() { ending_ = true; }

  // Writes the objects back. False, with the file as it was, when that fails or the file has changed since Open.
  bool Save();

 private:
  bool HasChangedOnDisk() const;

  std::vector<CObject*> objects_;
  std::optional<FileInfo> opened_file_;
  bool superseded_ = false;
  bool ending_ = false;
};

// Keeps a module loaded. The last use to end carries out the unloadings that were asked for in the meantime.
class CModuleUse {
 public:
  CModuleUse(CLanguage& language, const COModule& module);
  CModuleUse(const CModuleUse&) = delete;
  CModuleUse& operator=(const CModuleUse&) = delete;
  ~CModuleUse();

 private:
  CLanguage& language_;
};
