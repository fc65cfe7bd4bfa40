#pragma once
// A folder that is a disk of its own of a few kilobytes while this lives (a tmpfs mounted
// over it), for tests of a full disk. Mounting needs root: where it is not permitted,
// isMounted() is false and the test skips.

#include <QString>

class SmallDisk {
public:
    SmallDisk(const QString &folder, qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};
