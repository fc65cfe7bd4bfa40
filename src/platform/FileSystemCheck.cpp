/*
 * Stops a database file from being opened on a file system shared over the network. typeOf finds
 * the file system type of the file, or of its folder when the file does not exist yet.
 * isNetworkType then compares that type with the kernel's network file systems and with the FUSE
 * mounts of network shares, and refuseNetworkFile throws DbError when they match.
 */
#include "platform/FileSystemCheck.h"

#include "platform/Database.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace FileSystemCheck {

bool isNetworkType(const QString &fileSystemType)
{
    static const QStringList network = {
        QStringLiteral("nfs"),    QStringLiteral("nfs4"),      QStringLiteral("cifs"), QStringLiteral("smb"),
        QStringLiteral("smbfs"),  QStringLiteral("smb2"),      QStringLiteral("smb3"), QStringLiteral("ncpfs"),
        QStringLiteral("afs"),    QStringLiteral("coda"),      QStringLiteral("9p"),   QStringLiteral("ceph"),
        QStringLiteral("lustre"), QStringLiteral("glusterfs"), QStringLiteral("gfs2"), QStringLiteral("ocfs2"),
        QStringLiteral("davfs"),  QStringLiteral("webdav"),
    };
    // FUSE mounts report their type as "fuse." followed by the helper's name; only these helpers
    // count as network ones.
    static const QStringList networkFuse = {
        QStringLiteral("sshfs"),      QStringLiteral("glusterfs"), QStringLiteral("davfs2"),
        QStringLiteral("s3fs"),       QStringLiteral("rclone"),    QStringLiteral("smbnetfs"),
        QStringLiteral("gvfsd-fuse"), // the desktop's mounts of SMB, SFTP and WebDAV shares
    };
    const QString type = fileSystemType.trimmed().toLower();
    if (network.contains(type))
        return true;
    // For example, "fuse.sshfs" is checked as "sshfs", while a local FUSE type such as "fuse.ntfs"
    // is accepted.
    if (type.startsWith(QLatin1String("fuse.")))
        return networkFuse.contains(type.mid(5));
    return false;
}

QString typeOf(const QString &path)
{
    QFileInfo info(path);
    // A file not created yet is judged by its folder, where it will be created.
    const QString existing = info.exists() ? info.absoluteFilePath() : info.absolutePath();
    return QString::fromLatin1(QStorageInfo(existing).fileSystemType());
}

void refuseNetworkFile(const QString &filePath)
{
    const QString type = typeOf(filePath);
    if (isNetworkType(type))
        throw DbError(QStringLiteral("The database file ") + QFileInfo(filePath).absoluteFilePath() +
                      QStringLiteral(" lies on a network file system (") + type +
                      QStringLiteral("). Workstations on other computers cannot share an embedded database: "
                                     "keep the file on a disk of the computer that runs the program."));
}

} // namespace FileSystemCheck
