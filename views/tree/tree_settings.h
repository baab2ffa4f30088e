// The tree's share of the settings: the members of the system object Tree.
#pragma once

#include <string_view>

#include "views/views_host.h"

constexpr char kTreeObject[] = "Tree";

inline int TreeSetting(std::string_view member) { return views_host().IntegerSetting(kTreeObject, member); }
