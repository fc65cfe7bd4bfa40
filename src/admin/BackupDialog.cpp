/*
 * Backs up the database in two ways. The daily backup reads the config value DATABASE to choose a
 * method. With "SQL", the main connection's server writes the file. With "ORACLE", a shell script
 * written into the settings folder runs the export. The full and the log backup both have the
 * server write the fixed Backup.trn in the settings folder. All this work runs through
 * runWithProgress, which shows a busy bar and lets FormHelper::runGuarded report any error. The
 * target folder exists only in the label text, which starts from the session's backup path.
 */
#include "admin/BackupDialog.h"

#include "core/Lookups.h"
#include "core/Session.h"
#include "frame/FormHelper.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Prompts.h"
#include "platform/SettingsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// The one file that both the full and the log backup write over.
QString backupFile()
{
    return SettingsFolder::path(QStringLiteral("Backup.trn"));
}

// The server of the main connection, used for the SQL daily backup and for the full and log
// backups.
ServerAdapter &server()
{
    return Database::connection(ConnectionName::Main).server();
}

// The Oracle export, run as a script beside the other install files and waited for; its
// file replaces the old one only when the export succeeded.
void oracleExport(const QString &database, const QString &filePath)
{
    // The export writes into this ".part" file so that the target stays untouched until the export
    // has succeeded.
    const QString partial = filePath + QStringLiteral(".part");
    // On any throw the partial file is deleted. After the rename the guard is dismissed, because
    // the partial file no longer exists under that name.
    auto removePartial = qScopeGuard([&] { QFile::remove(partial); });
    // The script is named after the database and is rewritten on every run (Truncate).
    const QString script = SettingsFolder::path(database + QStringLiteral(".sh"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw DbError(QStringLiteral("Cannot write ") + script + QStringLiteral(": ") + file.errorString());
    file.write((SqlDialect::oracleExportCommand(database, partial) + QLatin1Char('\n')).toLocal8Bit());
    file.close();
    QProcess exportRun;
    exportRun.start(QStringLiteral("/bin/sh"), {script});
    // waitForFinished(-1) waits with no timeout, so the screen stays blocked for the whole export.
    // The export counts as failed on a timeout or crash, a nonzero exit code, or a missing partial
    // file. Its stderr text goes into the error.
    if (!exportRun.waitForFinished(-1) || exportRun.exitStatus() != QProcess::NormalExit || exportRun.exitCode() != 0 ||
        !QFile::exists(partial))
        throw DbError(QStringLiteral("The export failed: ") +
                      QString::fromLocal8Bit(exportRun.readAllStandardError()).trimmed());
    // QFile::rename does not overwrite an existing file, so the old target is removed first.
    QFile::remove(filePath);
    if (!QFile::rename(partial, filePath))
        throw DbError(QStringLiteral("Cannot write ") + filePath);
    removePartial.dismiss();
}

} // namespace

BackupDialog::BackupDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BackupDialog"));
    setWindowTitle(QStringLiteral("Database BackUp"));
    FormHelper::removeCloseBox(this, false);

    auto *menu = new QMenuBar(this);
    FormHelper::addExitItem(menu, this, QStringLiteral("Exit"));

    auto button = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    btnDailyBackup = button("btnDailyBackup", QStringLiteral("Daily Back&up"));
    btnFullBackup = button("btnFullBackup", QStringLiteral("&Full Backup"));
    btnLogBackup = button("btnLogBackup", QStringLiteral("&Log Backup"));
    btnBrowse = button("btnBrowse", QStringLiteral("&Browse ..."));
    btnClose = button("btnClose", QStringLiteral("&Close"));
    lblFolder = new QLabel(this);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    lblFolder->setTextFormat(Qt::PlainText);
    lblFolder->setMinimumWidth(320);
    barProgress = new QProgressBar(this);
    barProgress->setObjectName(QStringLiteral("barProgress"));
    barProgress->setRange(0, 0); // busy, without a known end
    barProgress->setVisible(false);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(lblFolder, 1);
    folderRow->addWidget(btnBrowse);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {btnDailyBackup, btnFullBackup, btnLogBackup, btnClose})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->addWidget(barProgress);
    layout->addLayout(folderRow);
    layout->addLayout(buttons);
    // The dialog's size follows its layout, so showing the progress bar makes the dialog taller.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnDailyBackup, &QPushButton::clicked, this, &BackupDialog::dailyBackup);
    connect(btnFullBackup, &QPushButton::clicked, this, &BackupDialog::fullBackup);
    connect(btnLogBackup, &QPushButton::clicked, this, &BackupDialog::logBackup);
    connect(btnBrowse, &QPushButton::clicked, this, &BackupDialog::browse);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    // Browse changes only this label; the session's backupPath is left as it is.
    lblFolder->setText(Session::current().backupPath);
}

// For example, prefix " A/B " and database "acct" give "ABacct", followed by the date and ".trn".
// Two daily backups of one database on one day therefore get the same name.
QString BackupDialog::dailyFileName(const QString &prefix, const QString &database, const QDate &date)
{
    // A prefix taken from a firm's name may hold "/", which would name a folder.
    return QString(prefix.trimmed()).remove(QLatin1Char('/')) + database + date.toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(".trn");
}

void BackupDialog::browse()
{
    const QString current = lblFolder->text();
    // The folder dialog opens at the home folder when the label is empty or names a folder that no
    // longer exists.
    const QString start = !current.isEmpty() && QDir(current).exists() ? current : QDir::homePath();
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Select Directory"), start);
    // An empty result means the dialog was cancelled, and the previous folder is kept.
    if (!chosen.isEmpty())
        lblFolder->setText(QDir::toNativeSeparators(chosen)); // letter case kept: the path must still exist
}

bool BackupDialog::runWithProgress(const std::function<void()> &work)
{
    barProgress->setVisible(true);
    QCoreApplication::processEvents(); // shows the bar before the copy holds the screen
    // The guard hides the bar on every way out of this method.
    auto hide = qScopeGuard([this] { barProgress->setVisible(false); });
    return FormHelper::runGuarded(work);
}

void BackupDialog::dailyBackup()
{
    QString kind;
    // If reading the kind fails, its error is shown and nothing is asked or written.
    if (!FormHelper::runGuarded([&] { kind = ConfigItemValue(QStringLiteral("DATABASE")); }))
        return;
    // Refused before anything is written: an unknown kind has no way to back up.
    if (kind != QLatin1String("SQL") && kind != QLatin1String("ORACLE")) {
        Prompts::current().inform(QStringLiteral("There is no backup method for the database kind \"") + kind +
                                  QStringLiteral("\"."));
        return;
    }
    // Without a folder the file would land wherever the program was started.
    if (lblFolder->text().trimmed().isEmpty()) {
        Prompts::current().inform(QStringLiteral("Choose the folder of the backup first (Browse ...)."));
        return;
    }
    // Answering no leaves everything as it was.
    if (!FormHelper::confirm(QStringLiteral("Back-Up Process?"), QString()))
        return;
    const bool done = runWithProgress([&] {
        const bool oracle = kind == QLatin1String("ORACLE");
        // For Oracle the name comes from the config value DATABASENAME; otherwise it comes from
        // the server connection.
        const QString database = oracle ? ConfigItemValue(QStringLiteral("DATABASENAME")) : server().databaseName();
        const QString filePath =
            QDir(lblFolder->text())
                .filePath(dailyFileName(ConfigItemValue(QStringLiteral("BACKUP")), database, Clock::today()));
        if (oracle)
            oracleExport(database, filePath);
        else
            server().backupTo(filePath);
    });
    if (done)
        Prompts::current().inform(QStringLiteral("Back-Up Process Complete"));
}

void BackupDialog::appendedBackup(const QString &question)
{
    // The embedded engine has no backup sets and no separate log: the full and the log
    // backup both leave a complete copy in the install folder's backup file.
    if (FormHelper::confirm(question, QString()))
        runWithProgress([] { server().backupTo(backupFile()); });
}

void BackupDialog::fullBackup()
{
    appendedBackup(QStringLiteral("Full Back-Up Process?"));
}

void BackupDialog::logBackup()
{
    appendedBackup(QStringLiteral("Transaction Log Back-Up Process?"));
}
