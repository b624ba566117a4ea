#pragma once

namespace rt {

// Hands memory the game no longer uses back to the system, now (the game asks
// after tearing a station down).
void reclaimMemory();

}  // namespace rt
