#pragma once

extern "C" {

/// Registers the host packages "ordalis" and "ordalis.conditional": once per process, from any thread, or on every
/// call if the host is in PXR mode. If it throws, the next call tries again.
void TKInitialize_ordalis_datamodel();

/// Does nothing: what has been registered stays with the host.
void TKTerminate_ordalis_datamodel();
}
