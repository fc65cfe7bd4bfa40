/*
 * Checks how file-system type names sort into network and local types, including the padded
 * upper-case "NFS4 " and the empty name. It also checks that a file in a fresh temporary folder
 * passes the network refusal and opens as a database.
 */
#include "platform/Database.h"
#include "platform/FileSystemCheck.h"

#include <QTemporaryDir>
#include <QtTest>

class FileSystemCheckTest : public QObject {
    Q_OBJECT
private slots:
    void decidesOnTheType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("network");
        for (const char *t :
             {"nfs", "nfs4", "cifs", "smb3", "smbfs", "9p", "ceph", "afs", "fuse.sshfs", "fuse.gvfsd-fuse", "NFS4 "})
            QTest::newRow(t) << QString::fromLatin1(t) << true;
        for (const char *t : {"ext4", "xfs", "btrfs", "tmpfs", "overlay", "zfs", "ext3", "vfat", ""})
            QTest::newRow(*t ? t : "empty") << QString::fromLatin1(t) << false;
    }
    void decidesOnTheType()
    {
        QFETCH(QString, type);
        QFETCH(bool, network);
        QCOMPARE(FileSystemCheck::isNetworkType(type), network);
    }

    // A file on the local disk, existing or still to be created, opens as before.
    void acceptsALocalFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("LOCAL.db"));
        QVERIFY(!FileSystemCheck::isNetworkType(FileSystemCheck::typeOf(file)));
        FileSystemCheck::refuseNetworkFile(file);
        Database::open(QStringLiteral("local"), file);
        QVERIFY(Database::isOpen(QStringLiteral("local")));
        Database::close(QStringLiteral("local"));
        // Opening the database created the file, so its type can now be read and must not be
        // empty.
        QVERIFY(!FileSystemCheck::typeOf(file).isEmpty());
    }
};

QTEST_MAIN(FileSystemCheckTest)
#include "tst_filesystemcheck.moc"
