#pragma once

namespace Quill::Net {

// Declares the network, and the floors below it, to scripts. Calling it again does nothing.
// What belongs to the network thread is not declared.
void BindNet();

void BindBuffers();
void BindClients();
void BindCodecs();
void BindRpc();
void BindServerConnections();

} // namespace Quill::Net
