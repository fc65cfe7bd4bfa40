#pragma once
// The embedded engine keeps its write-ahead log's lock state in shared memory beside the
// database file. A network file system does not share that memory between computers, so
// two computers writing one file over a share could corrupt it. Database files on such a
// file system are therefore refused before anything is opened or written.

#include <QString>

namespace FileSystemCheck {

// True for the type names of network file systems as the mount table gives them
// ("nfs", "nfs4", "cifs", "smb3", "fuse.sshfs", ...).
bool isNetworkType(const QString &fileSystemType);

// The type of the file system that holds path (the folder of a file not created yet).
QString typeOf(const QString &path);

// Raises DbError with a plain message naming the file and the reason when the file, or
// the folder it would be created in, lies on a network file system.
void refuseNetworkFile(const QString &filePath);

} // namespace FileSystemCheck
