/*
 * Keeps report rows and band texts in a temporary file as length-prefixed binary records. keep and
 * keepTexts encode a record straight into m_pending. endRecord then gives its file offset and
 * writes the buffer out once it reaches about PieceSize; finish writes the rest and flushes. row
 * and texts fetch a record with readRecord and decode it with RecordReader. row caches decoded
 * rows in m_read and rebuilds master rows recursively. Column lists stay in memory in m_shapes,
 * and each record stores only their index. clear must run before any writing.
 */
#include "platform/drawing/report/ReportStore.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

// Records go to the file in pieces of about this size.
const qsizetype PieceSize = 256 * 1024;

// How a value is written: the kinds the database gives, byte for byte; NULL with its type;
// any other kind as the QVariant itself.
enum class Tag : quint8 { Null, Integer, Real, Text, Other };

// A value of the Other kind as bytes.
QByteArray streamed(const QVariant &value)
{
    // The default QDataStream settings are used here and again when RecordReader::value reads the
    // value back.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// Writes a record straight into the bytes that go to the file: the sizes are counted first,
// so that the bytes grow once a record.
class RecordWriter {
public:
    // A qint32 byte count plus two bytes per UTF-16 unit, so "abc" takes 4 + 6 = 10.
    static qsizetype sizeOfText(const QString &text) { return qsizetype(sizeof(qint32)) + text.size() * 2; }

    // Each case must equal, byte for byte, what putValue writes; otherwise the writer runs past
    // its room or leaves a gap. Tag is one byte, hence the 1.
    static qsizetype sizeOf(const QVariant &value)
    {
        if (value.isNull())
            return 1 + qsizetype(sizeof(qint32));
        switch (value.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Double:
            return 1 + 8;
        case QMetaType::QString:
            return 1 + sizeOfText(*static_cast<const QString *>(value.constData()));
        default:
            // Other kinds are streamed here only to learn their size, then streamed again in
            // putValue.
            return 1 + qsizetype(sizeof(qint32)) + streamed(value).size();
        }
    }

    // Room at the end of out for a record of size bytes, after its size.
    RecordWriter(QByteArray &out, qsizetype size)
    {
        const qsizetype start = out.size();
        // m_at points into out's buffer, so out must not change size until the record is fully
        // written.
        out.resize(start + qsizetype(sizeof(qint32)) + size);
        m_at = out.data() + start;
        // The prefix counts the body only, not its own four bytes.
        put(qint32(size));
    }

    template <class T> void put(T value)
    {
        // Raw bytes in host order and layout, exactly as RecordReader::get copies them back.
        std::memcpy(m_at, &value, sizeof value);
        m_at += sizeof value;
    }

    void putBytes(const void *data, qsizetype size)
    {
        put(qint32(size));
        std::memcpy(m_at, data, size_t(size));
        m_at += size;
    }

    void putText(const QString &text) { putBytes(text.constData(), text.size() * 2); }

    void putValue(const QVariant &value)
    {
        if (value.isNull()) {
            put(Tag::Null);
            // The type id is kept, so the value reads back as a null of the same type.
            put(qint32(value.typeId()));
            return;
        }
        const void *data = value.constData();
        switch (value.typeId()) {
        case QMetaType::LongLong:
            put(Tag::Integer);
            put(*static_cast<const qlonglong *>(data));
            return;
        case QMetaType::Double:
            put(Tag::Real);
            put(*static_cast<const double *>(data));
            return;
        case QMetaType::QString:
            put(Tag::Text);
            putText(*static_cast<const QString *>(data));
            return;
        default: {
            const QByteArray bytes = streamed(value);
            put(Tag::Other);
            putBytes(bytes.constData(), bytes.size());
            return;
        }
        }
    }

private:
    char *m_at;
};

// Reads a record as RecordWriter wrote it.
class RecordReader {
public:
    explicit RecordReader(const QByteArray &record) : m_data(record.constData()), m_left(record.size()) {}

    template <class T> T get()
    {
        T value{};
        // When fewer bytes remain than T needs, the result is a zero T and the rest of the record
        // is consumed, so a short record never reads past its end.
        if (m_left >= qsizetype(sizeof value))
            std::memcpy(&value, m_data, sizeof value);
        skip(sizeof value);
        return value;
    }

    QByteArray bytes()
    {
        // Negative or oversized lengths are clamped, taking at most what is left.
        const qsizetype size = qBound(qsizetype(0), qsizetype(get<qint32>()), m_left);
        const QByteArray bytes(m_data, size);
        skip(size);
        return bytes;
    }

    QString text()
    {
        const qsizetype size = qBound(qsizetype(0), qsizetype(get<qint32>()), m_left);
        // Half the byte count gives the UTF-16 units; an odd last byte is skipped along with the
        // rest.
        const QString text(reinterpret_cast<const QChar *>(m_data), size / qsizetype(sizeof(char16_t)));
        skip(size);
        return text;
    }

    QVariant value()
    {
        // A tag outside the enum matches no case and is read like Other.
        switch (get<Tag>()) {
        case Tag::Null:
            // A null QVariant of the stored type.
            return QVariant(QMetaType(get<qint32>()));
        case Tag::Integer:
            return get<qlonglong>();
        case Tag::Real:
            return get<double>();
        case Tag::Text:
            return text();
        case Tag::Other:
            break;
        }
        QVariant value;
        QDataStream stream(bytes());
        stream >> value;
        return value;
    }

private:
    void skip(qsizetype size)
    {
        size = qMin(size, m_left);
        m_data += size;
        m_left -= size;
    }

    const char *m_data;
    qsizetype m_left;
};

// The page view catches std::exception while painting and shows this text.
[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

} // namespace

// QTemporaryFile fills in the XXXXXX when clear first opens the file.
ReportStore::ReportStore() : m_file(QDir::tempPath() + QStringLiteral("/report-XXXXXX")) {}

QString ReportStore::folder() const
{
    // The path comes from the template, so it is known even before the file is open.
    return QFileInfo(m_file.fileTemplate()).absolutePath();
}

// errno as the failed call left it, which names a full disk where a short write leaves the
// file's own error unset; needed is what the file still had to take.
void ReportStore::failWriting(int error, qint64 needed) const
{
    const QStorageInfo disk(folder());
    if (error == ENOSPC || error == EDQUOT || (disk.isValid() && disk.bytesAvailable() < needed))
        fail(QStringLiteral("The report could not keep its rows in a temporary file: the folder %1 is full. Free "
                            "some space there and run the report again.")
                 .arg(folder()));
    fail(QStringLiteral("The report could not keep its rows in a temporary file in the folder %1: %2")
             .arg(folder(), error ? QString::fromLocal8Bit(std::strerror(error)) : m_file.errorString()));
}

void ReportStore::clear()
{
    m_read.clear();
    m_shapes.clear();
    m_pending.clear();
    m_written = 0;
    // errno is reset so a value left by an earlier call is not reported.
    errno = 0;
    // The first clear opens the file and later ones empty it. With m_written at 0, offsets start
    // again from 0, which is why cached rows and shapes are dropped above.
    if ((!m_file.isOpen() && !m_file.open()) || !m_file.resize(0))
        failWriting(errno, 0);
}

int ReportStore::shapeOf(const ReportRow &row)
{
    // Returns the index of the first matching entry, or appends a new one. That index is what each
    // record stores.
    for (size_t i = 0; i < m_shapes.size(); ++i)
        if (m_shapes[i] == row.m_columns)
            return int(i);
    m_shapes.push_back(row.m_columns);
    return int(m_shapes.size() - 1);
}

qint64 ReportStore::endRecord(qsizetype start)
{
    // Pending bytes are written at m_written, so with 1000 bytes written and the record at 300 in
    // m_pending, it starts at 1300.
    const qint64 at = m_written + start;
    if (m_pending.size() >= PieceSize)
        writePending();
    return at;
}

void ReportStore::writePending()
{
    if (m_pending.isEmpty())
        return;
    errno = 0;
    // The file is seeked every time because readRecord moves the shared file position.
    if (!m_file.seek(m_written) || m_file.write(m_pending) != m_pending.size())
        failWriting(errno, m_pending.size());
    m_written += m_pending.size();
    m_pending.truncate(0);
}

qint64 ReportStore::keep(const ReportRow &row)
{
    // A row with m_kept at 0 or more is already in the file, so each row is written once.
    if (row.m_kept >= 0)
        return row.m_kept;
    // The master is written first so its offset can go in this record; -1 means there is no
    // master.
    const qint64 master = row.m_master ? keep(*row.m_master) : -1;
    // The header is the shape index, master offset and line: 4 + 8 + 4 = 16 bytes.
    qsizetype size = qsizetype(sizeof(qint32) + sizeof master + sizeof(qint32));
    for (const QVariant &value : row.m_values)
        size += RecordWriter::sizeOf(value);
    const qsizetype start = m_pending.size();
    RecordWriter out(m_pending, size);
    out.put(qint32(shapeOf(row)));
    out.put(master);
    out.put(qint32(row.m_line));
    for (const QVariant &value : row.m_values)
        out.putValue(value);
    row.m_kept = endRecord(start);
    return row.m_kept;
}

qint64 ReportStore::keepTexts(const std::vector<QString> &texts)
{
    qsizetype size = sizeof(qint32);
    for (const QString &text : texts)
        size += RecordWriter::sizeOfText(text);
    const qsizetype start = m_pending.size();
    RecordWriter out(m_pending, size);
    // The count comes first, then each text with its own length.
    out.put(qint32(texts.size()));
    for (const QString &text : texts)
        out.putText(text);
    return endRecord(start);
}

void ReportStore::finish()
{
    writePending();
    errno = 0;
    if (!m_file.flush())
        failWriting(errno, m_file.bytesToWrite());
}

// A record that cannot be read back whole (the file was cut short or cannot be read) is an
// error: a page never shows what the report lost.
QByteArray ReportStore::readRecord(qint64 at)
{
    qint32 size = 0;
    const bool sized =
        m_file.seek(at) && m_file.read(reinterpret_cast<char *>(&size), sizeof size) == sizeof size && size > 0;
    const QByteArray record = sized ? m_file.read(size) : QByteArray();
    if (!sized || record.size() != size)
        fail(QStringLiteral("The report could not read its rows back from its temporary file in the folder %1: %2. "
                            "Run the report again.")
                 .arg(folder(), m_file.error() != QFileDevice::NoError
                                    ? m_file.errorString()
                                    : QStringLiteral("the file holds less than was written to it")));
    return record;
}

ReportRowPtr ReportStore::row(qint64 at)
{
    // A cache hit returns the same shared row, so a row and its masters are decoded once until
    // forget.
    const auto known = m_read.find(at);
    if (known != m_read.end())
        return known->second;
    const QByteArray record = readRecord(at);
    RecordReader in(record);
    const auto shape = size_t(in.get<qint32>());
    const auto master = in.get<qint64>();
    auto row = std::make_shared<ReportRow>();
    row->m_line = in.get<qint32>();
    row->m_kept = at;
    // An unknown shape index leaves the row without columns or values instead of failing.
    if (shape < m_shapes.size()) {
        row->m_columns = m_shapes[shape];
        row->m_values.reserve(size_t(row->m_columns->names.size()));
        for (qsizetype i = 0; i < row->m_columns->names.size(); ++i)
            row->m_values.push_back(in.value());
    }
    if (master >= 0)
        row->m_master = this->row(master);
    m_read.emplace(at, row);
    return row;
}

std::vector<QString> ReportStore::texts(qint64 at)
{
    const QByteArray record = readRecord(at);
    RecordReader in(record);
    // A negative count gives no texts.
    std::vector<QString> texts(size_t(qMax(0, in.get<qint32>())));
    for (QString &text : texts)
        text = in.text();
    return texts;
}

void ReportStore::forget()
{
    // Only the decoded rows are dropped; the file and shapes stay, so any row can be read again.
    m_read.clear();
}
