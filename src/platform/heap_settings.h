#pragma once
// How the C library's heap treats the game's large blocks.

// Large blocks (decoded pictures while they are scaled, pack bytes) get
// pages of their own that go back to the system when freed. Left to itself,
// glibc raises that threshold after the first large free and keeps the
// later ones in a heap that never shrinks.
void ReturnLargeBlocksWhenFreed();
