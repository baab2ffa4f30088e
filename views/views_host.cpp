#include "views/views_host.h"

namespace {

CViewsHost* g_host = nullptr;

}  // namespace

void SetViewsHost(CViewsHost* host) { g_host = host; }

CViewsHost& views_host() { return *g_host; }
