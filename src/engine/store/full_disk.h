// A disk that can be made to look full, for scripted play and tests: the game cannot fill the
// player's disk by itself, yet what it does then must be playable and checkable. Once installed,
// every SQLite file opened afterwards goes through a thin layer over the usual one, and while
// the disk is set full every write to a database, WAL or journal file is refused exactly as a
// full disk refuses it. Not installed, it costs nothing. The SQLite file layers belong to the
// whole process, and so does this switch.
#pragma once

namespace engine::full_disk {

// Makes the layer the default for files opened from now on; once is enough, more is harmless.
void install();
bool installed();

void setFull(bool full);
bool full();
// Writes refused so far.
int refusals();

}  // namespace engine::full_disk
