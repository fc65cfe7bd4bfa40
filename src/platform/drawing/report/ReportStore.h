#pragma once
// Where a prepared report keeps the rows its pages print, so that its memory does not grow
// with its rows: each row is written once, while the rows are read, into a temporary file,
// and read back when a page that shows it is painted (a page shows a few dozen rows). So are
// the texts of the bands with totals, which are made while the rows are read. Memory holds
// only the column names of each query; a record is known by where it starts in the file.

#include "platform/drawing/report/Report.h"

#include <QByteArray>
#include <QTemporaryFile>
#include <unordered_map>
#include <vector>

class ReportStore {
public:
    ReportStore();

    void clear(); // before the rows are read again

    // Where the row is kept, writing it (and its master row before it) the first time.
    qint64 keep(const ReportRow &row);
    qint64 keepTexts(const std::vector<QString> &texts);
    // Done writing: what was kept can be read. Throws when the file could not take it all,
    // naming its folder (and saying so when that folder is full).
    void finish();

    // The records kept at those places. Rows read back are remembered until forget(), so a
    // page reads each of its rows and their masters once. Throws, naming the folder, when
    // the file no longer gives back what was kept.
    ReportRowPtr row(qint64 at);
    std::vector<QString> texts(qint64 at);
    void forget();

private:
    int shapeOf(const ReportRow &row);
    // The record written into m_pending from start is done: returns where it starts in the file.
    qint64 endRecord(qsizetype start);
    void writePending();
    QByteArray readRecord(qint64 at);
    QString folder() const; // where the file is
    [[noreturn]] void failWriting(int error, qint64 needed) const;

    QTemporaryFile m_file;
    qint64 m_written = 0;                                       // bytes in the file
    QByteArray m_pending;                                       // the records not yet written, in one piece
    std::vector<std::shared_ptr<const ReportColumns>> m_shapes; // the column names of each query
    std::unordered_map<qint64, ReportRowPtr> m_read;
};
