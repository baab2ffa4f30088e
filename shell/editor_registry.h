// What the editor keeps in the registry, all of it below one key of the current user.
#pragma once

#include <string_view>
#include <vector>

#include "krel/core/string.h"
#include "krel/system/registry.h"

// The paths of the keys, from the editor's own.
constexpr char kInformationsKey[] = "Informations";
constexpr char kObjectsKey[] = "Configuration\\Objects";  // "1", "2", ...: the object files loaded at the start
constexpr char kFilesKey[] = "Configuration\\Files";      // "1", "2", ...: the documents open at the last close
constexpr char kHistoryKey[] = "Configuration\\History";  // "0", "1", ...: the recent files
constexpr char kOptionsKey[] = "Configuration\\Options";  // with one subkey for each system object

// An empty path is the editor's own key.
CRegistryKey OpenEditorKey(std::string_view path);
CRegistryKey CreateEditorKey(std::string_view path);

// Empty when the key or the value is missing.
CString ReadEditorValue(std::string_view path, std::string_view name);

// A list is a key whose values are named by their numbers, from `first` on. It ends at an empty or missing one.
std::vector<CString> ReadEditorList(std::string_view path, int first);
// Replaces the whole key. False when it cannot be written.
bool WriteEditorList(std::string_view path, int first, const std::vector<CString>& entries);

// The list of kObjectsKey as full paths: a relative entry starts from the program's folder.
std::vector<CString> StartupObjectFiles();
