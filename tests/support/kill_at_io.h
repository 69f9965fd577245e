#pragma once
// A file layer over SQLite's own that kills the process just before its k-th write, sync or
// truncate, so every point of a commit can be hit in turn, independent of timing.
namespace kill_at_io {

// Makes this layer the default for every database the process opens from now on; a kill_at of 0
// or less never kills, and only counts.
void install(int kill_at);

// Writes, syncs and truncates seen since install.
int writes_seen();

}  // namespace kill_at_io
