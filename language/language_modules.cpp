#include <algorithm>
#include <iterator>
#include <utility>

#include "krel/core/file_system.h"
#include "language/language.h"
#include "language/module.h"

namespace {

struct ObjectNames {
  CString name;
  CString base;
};

// A root that is named like a loaded object derives from the last object of that chain. The file does not learn of it.
ObjectNames ChooseNames(const CLanguage& language, const CRootRecord& root) {
  const CObject* last = language.FindObject(root.page(0).title);
  if (!last) return {root.page(0).title, root.base_object};
  while (last->derived()) last = last->derived();
  return {last->name() + '#', last->name()};
}

// The position of the element that owns `item`.
template <typename Owners, typename Item>
auto FindOwner(Owners& owners, const Item* item) {
  return std::ranges::find_if(owners, [item](const auto& owner) { return owner.get() == item; });
}

// The item is destroyed only once the list is whole again, because its destructor may look things up in it.
template <typename Item>
void EraseOwned(std::vector<std::unique_ptr<Item>>& owners, const Item* item) {
  const auto owner = FindOwner(owners, item);
  const std::unique_ptr<Item> erased = std::move(*owner);
  owners.erase(owner);
}

// Of modules, or of pointers to them.
template <typename Modules>
COModule* LastWithDestructorsDue(const Modules& modules) {
  for (auto each = std::rbegin(modules); each != std::rend(modules); ++each) {
    if (!(*each)->is_ending()) return &**each;
  }
  return nullptr;
}

}  // namespace

COModule* CLanguage::FindModule(std::string_view path) const {
  const CString name = Clip(path);
  for (const auto& module : modules_) {
    if (IsSameFile(module->full_name(), name)) return module.get();
  }
  return nullptr;
}

int CLanguage::IndexOfModule(const COModule& module) const {
  const auto found = FindOwner(modules_, &module);
  return found == modules_.end() ? -1 : static_cast<int>(found - modules_.begin());
}

std::vector<COModule*> CLanguage::ModulesDerivedFrom(const COModule& module) const {
  const auto derives = [&](const CObject* object) { return object->base() && &object->base()->module() == &module; };
  std::vector<COModule*> derived;
  for (const auto& other : modules_) {
    if (other.get() != &module && std::ranges::any_of(other->objects(), derives)) derived.push_back(other.get());
  }
  return derived;
}

bool CLanguage::LoadModule(std::string_view path) {
  if (FindModule(path)) return FailToLoad(ErrorCode::CannotLoadObject);
  const CString name = Clip(path);
  std::erase_if(unloadable_files_, [&](const CString& file) { return EqualsNoCase(file, name); });
  if (LoadNewModule(path)) return true;
  unloadable_files_.push_back(name);
  return false;
}

FoldMarkSettings CLanguage::FoldMarksForExtension(std::string_view extension) const {
  FoldMarkSettings settings = syntaxes_.FoldMarksForExtension(extension);
  if (!syntaxes_.FindSyntax(extension, SyntaxKey::Extension)) {
    for (const CString& file : unloadable_files_) {
      settings.object_file += settings.object_file.empty() ? file : ", " + file;
    }
  }
  return settings;
}

bool CLanguage::LoadNewModule(std::string_view path) {
  if (std::ssize(modules_) == kMaxModules) return FailToLoad(ErrorCode::CannotLoadObject);
  std::unique_ptr<COModule> opened = OpenModule(path);
  if (!opened) return false;
  COModule& module = *modules_.emplace_back(std::move(opened));
  if (!LoadObjects(module)) {
    Destroy(module);
    return false;
  }
  module.Close();
  const CModuleUse use(*this, module);
  for (CObject* object : module.objects()) RunConstructor(*object);
  return true;
}

std::unique_ptr<COModule> CLanguage::OpenModule(std::string_view path) {
  auto module = std::make_unique<COModule>();
  const ContainerResult result = module->Open(path);
  if (result == ContainerResult::Ok && module->header().object_document) return module;
  if (result == ContainerResult::NewerVersion) {
    error_ = {.code = ErrorCode::NewerVersion, .version = module->header().version};
  } else if (result == ContainerResult::Ok || result == ContainerResult::Damaged) {
    FailToLoad(ErrorCode::CannotLoadObject);
  } else {
    FailToLoad(ErrorCode::CannotOpenFile);
  }
  return nullptr;
}

bool CLanguage::LoadObjects(COModule& module) {
  // All names are chosen first, so that only the objects of other files are overridden.
  std::vector<ObjectNames> names;
  names.reserve(module.root_count());
  for (int root = 0; root < module.root_count(); ++root) names.push_back(ChooseNames(*this, module.root(root)));
  for (int root = 0; root < module.root_count(); ++root) {
    if (!LoadObject(module, root, names[root].name, names[root].base)) return false;
  }
  return true;
}

bool CLanguage::LoadObject(COModule& module, int root, const CString& name, std::string_view base_name) {
  CObject* base = base_name.empty() ? nullptr : FindObject(base_name);
  if (!base && !base_name.empty()) return FailToLoad(ErrorCode::BaseNotLoaded, base_name);
  std::optional<std::string> text = module.ReadText(root);
  if (!text || !HasRoomFor(name, base)) return FailToLoad(ErrorCode::CannotLoadObject, name);
  auto object = std::make_unique<CObject>(*this, module, module.root(root), base, name, std::move(*text));
  module.AddObject(*object);
  objects_.insert(base ? FindOwner(objects_, base) + 1 : objects_.end(), std::move(object));
  return true;
}

bool CLanguage::HasRoomFor(std::string_view name, const CObject* base) const {
  const auto has_no_base = [](const auto& object) { return !object->base(); };
  const auto is_syntax = [](const auto& object) { return GetSyntaxTypeName(object->name()).has_value(); };
  if (FindObject(name)) return false;
  if (GetSyntaxTypeName(name) && std::ranges::count_if(objects_, is_syntax) == CSyntaxList::kCapacity) return false;
  return base ? !base->derived() : std::ranges::count_if(objects_, has_no_base) < kMaxBaseObjects;
}

bool CLanguage::FailToLoad(ErrorCode code, std::string_view name) {
  error_ = {.code = code, .name = name};
  return false;
}

void CLanguage::ReportLoadError(std::string_view path) {
  if (SourceOf(error_.code) == ErrorSource::Loading) host_.ShowLoadError(ScriptError(error_), path);
}

std::vector<CString> CLanguage::MissingSystemObjects() const {
  std::vector<CString> missing;
  for (int i = 0; i < kSystemObjectCount; ++i) {
    const std::string_view name = SystemObjectName(static_cast<SystemObjectId>(i));
    if (!FindObject(name)) missing.emplace_back(name);
  }
  return missing;
}

void CLanguage::ReportMissingSystemObjects(std::span<const CString> known) {
  CString names;
  for (const CString& name : MissingSystemObjects()) {
    if (std::ranges::count(known, name) > 0) continue;
    names += names.empty() ? name : ", " + name;
  }
  if (names.empty()) return;
  // It is an object file that has left them out.
  host_.ShowLoadError({.code = ErrorCode::UndefinedObject, .name = names}, {});
}

void CLanguage::RunConstructor(CObject& object) {
  host_.ShowActivity(ObjectActivity::Loading, object.module().file_name(), object.name());
  const CMethod* constructor = object.FindConstructor();
  if (!constructor) return;
  RunAndReport(*constructor);
  LoadSyntax(object);
}

void CLanguage::RunDestructors(COModule& module) {
  if (module.is_ending()) return;
  module.set_ending();
  const CModuleUse use(*this, module);
  for (CObject* object : module.objects()) {
    host_.ShowActivity(ObjectActivity::Destroying, module.file_name(), object->name());
    if (const CMethod* destructor = object->FindDestructor()) RunAndReport(*destructor);
  }
}

COModule* CLanguage::NextToEnd() const {
  COModule* next = LastWithDestructorsDue(modules_);
  while (COModule* derived = next ? LastWithDestructorsDue(ModulesDerivedFrom(*next)) : nullptr) next = derived;
  return next;
}

bool CLanguage::Remove(COModule& module, Reload reload) {
  if (IsInUse(module)) {
    pending_removals_.push_back({module.full_name(), reload});
    return false;
  }
  const CModuleUse use(*this, module);
  const std::vector<CString> missing = MissingSystemObjects();
  std::vector<CString> unloaded;
  Unload(module, unloaded);
  if (reload == Reload::None) return true;
  if (reload == Reload::Dependents) unloaded.pop_back();
  LoadAgain(unloaded);
  ReportMissingSystemObjects(missing);
  return true;
}

bool CLanguage::RewriteFile(std::string_view path,
                            const std::function<bool(const std::optional<FileInfo>& unloaded)>& write) {
  COModule* module = FindModule(path);
  if (!module) return write(std::nullopt);
  const bool must_wait = IsInUse(*module);
  const CModuleUse use(*this, *module);
  if (must_wait) {
    if (!write(std::nullopt)) return false;
    module->MarkSuperseded();
    Remove(*module, Reload::All);
    return true;
  }
  const std::vector<CString> missing = MissingSystemObjects();
  std::vector<CString> unloaded;
  const std::optional<FileInfo> saved = Unload(*module, unloaded);
  const bool written = write(saved);
  LoadAgain(unloaded);
  ReportMissingSystemObjects(missing);
  return written;
}

bool CLanguage::IsInUse(const COModule& module) const {
  std::vector<const COModule*> affected = {&module};
  for (size_t i = 0; i < affected.size(); ++i) {
    for (const COModule* derived : ModulesDerivedFrom(*affected[i])) {
      if (std::ranges::count(affected, derived) == 0) affected.push_back(derived);
    }
  }
  return std::ranges::find_first_of(affected, modules_in_use_) != affected.end();
}

// Adds the paths to `unloaded`, each behind those of the files that derive from it. Returns the module's file as its
// save left it, if it saved it.
std::optional<FileInfo> CLanguage::Unload(COModule& module, std::vector<CString>& unloaded) {
  const CModuleUse use(*this, module);
  UnloadDependents(module, unloaded);
  RunDestructors(module);
  // A destructor can open a document, and with it another object file.
  UnloadDependents(module, unloaded);
  for (CObject* object : module.objects()) {
    if (object->FindConstructor() && !WriteBackObject(*object)) ShowScriptError();
  }
  const std::optional<FileInfo> saved = module.Save() ? module.written() : std::nullopt;
  unloaded.push_back(module.full_name());
  Destroy(module);
  return saved;
}

void CLanguage::UnloadDependents(const COModule& module, std::vector<CString>& unloaded) {
  for (auto derived = ModulesDerivedFrom(module); !derived.empty(); derived = ModulesDerivedFrom(module)) {
    Unload(*derived.back(), unloaded);
  }
}

void CLanguage::Destroy(COModule& module) {
  for (const CSyntax* syntax : syntaxes_.All()) {
    if (&syntax->object().module() == &module) syntaxes_.DeleteSyntax(*syntax);
  }
  // Within one file, a base stands before its derived object.
  std::for_each(module.objects().rbegin(), module.objects().rend(),
                [this](const CObject* object) { EraseOwned(objects_, object); });
  std::ranges::replace(modules_in_use_, &module, nullptr);
  EraseOwned(modules_, &module);
}

// A file that was saved in a form that no longer loads would otherwise leave without a word.
void CLanguage::LoadAgain(std::span<const CString> unloaded) {
  std::for_each(unloaded.rbegin(), unloaded.rend(), [this](const CString& path) {
    if (!LoadModule(path)) ReportLoadError(path);
  });
}

void CLanguage::RunPendingRemovals() {
  if (pending_removals_.empty()) return;
  // The script that has just ended may have left an error for its caller.
  ScriptError script_error = error_;
  for (const auto& [path, reload] : std::exchange(pending_removals_, {})) {
    if (COModule* module = FindModule(path)) Remove(*module, reload);
  }
  host_.OnDeferredUnload();
  error_ = std::move(script_error);
}
