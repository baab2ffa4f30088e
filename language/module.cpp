#include "language/module.h"

#include <chrono>
#include <thread>

#include "language/language.h"

namespace {

// Two editors may share an object file, so each gives the other a moment to finish with it.
constexpr int kRetries = 12;
constexpr std::chrono::milliseconds kWaitBeforeReading{250};
constexpr std::chrono::milliseconds kWaitBeforeWriting{100};

}  // namespace

ContainerResult COModule::Open(const CString& name) {
  const auto try_to_open = [&] {
    opened_file_ = GetFileInfo(name);
    return CDocumentFile::Open(name);
  };
  ContainerResult result = try_to_open();
  if (result != ContainerResult::Unfinished) return result;
  for (int retry = 0; retry < kRetries && result != ContainerResult::Ok; ++retry) {
    std::this_thread::sleep_for(kWaitBeforeReading);
    result = try_to_open();
  }
  return result;
}

bool COModule::Save() {
  const CString path = full_name();
  for (int retry = 0; retry <= kRetries; ++retry) {
    if (retry > 0) std::this_thread::sleep_for(kWaitBeforeWriting);
    // Waiting does not help with a file or folder that is write-protected.
    if (HasChangedOnDisk() || Create(path) != ContainerResult::Ok) return false;
    // Up to the moment of the replacement.
    ReplaceOnlyIfUnchanged(opened_file_);
    Write();
    for (const CObject* object : objects_) WriteText(object->text().view());
    if (Close()) return true;
  }
  return false;
}

bool COModule::HasChangedOnDisk() const {
  if (superseded_) return true;
  const std::optional<FileInfo> file = GetFileInfo(full_name());
  if (!file) return false;
  return !opened_file_ || file->exact_time != opened_file_->exact_time || file->size != opened_file_->size;
}

CModuleUse::CModuleUse(CLanguage& language, const COModule& module) : language_(language) {
  language_.modules_in_use_.push_back(&module);
}

CModuleUse::~CModuleUse() {
  language_.modules_in_use_.pop_back();
  if (language_.modules_in_use_.empty()) language_.RunPendingRemovals();
}
