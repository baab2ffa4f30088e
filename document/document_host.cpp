/*
 * Keeps the one host as a plain pointer, without owning it.
 */
#include "document/document_host.h"

namespace {

CDocumentHost* g_host = nullptr;

}  // namespace

void SetDocumentHost(CDocumentHost* host) { g_host = host; }

CDocumentHost& document_host() { return *g_host; }
