/*
 * Holds the one host pointer that all views share, without owning it, and cuts float settings to
 * int.
 */
#include "views/views_host.h"

#include "language/value.h"

namespace {

CViewsHost* g_host = nullptr;

}  // namespace

void SetViewsHost(CViewsHost* host) { g_host = host; }

CViewsHost& views_host() { return *g_host; }

int CViewsHost::IntegerSetting(std::string_view object, std::string_view member) {
  return TruncateToInt(NumberSetting(object, member));
}
