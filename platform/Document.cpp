/*
 * Holds one process-wide service pointer; with nothing installed, CurrentDocumentService returns
 * nullptr.
 */
#include "platform/Document.h"

namespace {
DocumentService* installed = nullptr;
}

void InstallDocumentService(DocumentService* service) { installed = service; }

DocumentService* CurrentDocumentService() { return installed; }
