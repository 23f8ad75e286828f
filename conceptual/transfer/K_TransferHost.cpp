/*
 * Holds the installed transfer host in one file-level pointer; installing replaces it.
 */
#include "conceptual/transfer/K_TransferHost.h"

namespace K {

namespace {
TransferHost* g_host = nullptr;
}

void InstallTransferHost(TransferHost* host) { g_host = host; }

TransferHost* CurrentTransferHost() { return g_host; }

}  // namespace K
