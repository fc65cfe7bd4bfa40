#pragma once
// "Database BackUp": the daily backup into a chosen folder under a file name that carries
// the computer's date, and the full and the log backups into the one backup file of the
// install folder. A new backup replaces the old file only once it is complete, so a
// failed one never loses the previous file.

#include <QDate>
#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

class BackupDialog : public QDialog {
    Q_OBJECT
public:
    explicit BackupDialog(QWidget *parent = nullptr);

    // The daily file's name: config BACKUP (trimmed, without "/"), the database name and
    // the date "yyyy-MM-dd", with ".trn".
    static QString dailyFileName(const QString &prefix, const QString &database, const QDate &date);

    QLabel *lblFolder;
    QPushButton *btnDailyBackup;
    QPushButton *btnFullBackup;
    QPushButton *btnLogBackup;
    QPushButton *btnBrowse;
    QPushButton *btnClose;
    QProgressBar *barProgress;

public slots:
    void dailyBackup();
    void fullBackup();
    void logBackup();
    void browse();

private:
    // Runs work with the progress bar shown; false after its error was shown.
    bool runWithProgress(const std::function<void()> &work);
    void appendedBackup(const QString &question);
};
