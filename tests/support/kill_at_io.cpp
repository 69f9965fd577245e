/*
 * Registers a SQLite file layer that wraps each opened file and forwards its calls to the previous
 * default layer. Writes, truncates and syncs first pass through one shared countdown, which kills
 * the process when it reaches zero. The other file calls are forwarded uncounted. install() must
 * run before the database is opened, since a file opened earlier keeps its own methods.
 */
#include "tests/support/kill_at_io.h"

#include <signal.h>
#include <sqlite3.h>

namespace kill_at_io {

namespace {

// Tested for zero only after being decremented, so a start of 0 goes straight to -1 and never
// triggers.
int io_left = 0;
int io_seen = 0;
sqlite3_vfs* real_vfs = nullptr;
sqlite3_vfs vfs;

// SQLite only knows the sqlite3_file at the front, so base must stay the first member for the
// casts to hold.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* file) {
  return reinterpret_cast<File*>(file)->real;
}

void count_down() {
  ++io_seen;
  // With install(3), two operations reach the disk and the third dies before it is forwarded.
  // SIGKILL cannot be caught, so no destructor or exit handler tidies up.
  if (--io_left == 0) raise(SIGKILL);
}

int close(sqlite3_file* f) {
  return real(f)->pMethods->xClose(real(f));
}
int read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
}
int write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  count_down();
  return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
}
int truncate(sqlite3_file* f, sqlite3_int64 size) {
  count_down();
  return real(f)->pMethods->xTruncate(real(f), size);
}
int sync(sqlite3_file* f, int flags) {
  count_down();
  return real(f)->pMethods->xSync(real(f), flags);
}
int file_size(sqlite3_file* f, sqlite3_int64* size) {
  return real(f)->pMethods->xFileSize(real(f), size);
}
int lock(sqlite3_file* f, int level) {
  return real(f)->pMethods->xLock(real(f), level);
}
int unlock(sqlite3_file* f, int level) {
  return real(f)->pMethods->xUnlock(real(f), level);
}
int check_lock(sqlite3_file* f, int* out) {
  return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int control(sqlite3_file* f, int op, void* arg) {
  return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int sector_size(sqlite3_file* f) {
  return real(f)->pMethods->xSectorSize(real(f));
}
int characteristics(sqlite3_file* f) {
  return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int shm_map(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
int shm_lock(sqlite3_file* f, int offset, int n, int flags) {
  return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void shm_barrier(sqlite3_file* f) {
  real(f)->pMethods->xShmBarrier(real(f));
}
int shm_unmap(sqlite3_file* f, int remove) {
  return real(f)->pMethods->xShmUnmap(real(f), remove);
}
int fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return real(f)->pMethods->xFetch(real(f), offset, amount, out);
}
int unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return real(f)->pMethods->xUnfetch(real(f), offset, page);
}

// The leading 3 is the interface version, which lets SQLite use the shared-memory and fetch
// entries. The functions must stay in the order of the struct's fields.
const sqlite3_io_methods methods = {
    3,         close,      read,    write,       truncate,        sync,    file_size, lock,
    unlock,    check_lock, control, sector_size, characteristics, shm_map, shm_lock,  shm_barrier,
    shm_unmap, fetch,      unfetch};

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
  auto* wrapped = reinterpret_cast<File*>(file);
  // The real layer's file object lives directly behind the wrapper, in the extra room that
  // szOsFile asks SQLite to allocate.
  wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
  const int rc = real_vfs->xOpen(real_vfs, name, wrapped->real, flags, out_flags);
  // SQLite calls xClose only when pMethods is set, even after a failed open, so the wrapper
  // mirrors what the real layer left there.
  wrapped->base.pMethods = wrapped->real->pMethods != nullptr ? &methods : nullptr;
  return rc;
}

}  // namespace

int writes_seen() {
  return io_seen;
}

void install(int kill_at) {
  io_seen = 0;
  io_left = kill_at;
  // Looking up the default again would find this layer itself, and its calls would then forward to
  // themselves without end.
  if (real_vfs != nullptr) return;  // installed already: the new count is enough
  real_vfs = sqlite3_vfs_find(nullptr);
  // Copying keeps the real layer's other entry points, so deleting a file, for example, is not
  // counted.
  vfs = *real_vfs;
  vfs.zName = "numbox-kill-at-io";
  vfs.szOsFile = int(sizeof(File)) + real_vfs->szOsFile;
  vfs.xOpen = open;
  sqlite3_vfs_register(&vfs, 1);
}

}  // namespace kill_at_io
