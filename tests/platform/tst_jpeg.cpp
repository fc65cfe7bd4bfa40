/*
 * Tests Jpeg::load and Jpeg::decode, which return a Result holding an image, an error text and
 * ok(). The inputs are the shipped artwork, pictures that Qt's own writer encodes during the test,
 * and damaged byte strings. initTestCase registers the artwork resources before any ":/data/..."
 * path is read, and that includes brokenFiles_data. Load failures must give a null image and a
 * non-empty message, and for a missing file the message starts with its path.
 */
#include "platform/drawing/Jpeg.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

// The artwork lives in the frame library's resources.
static void initArtwork()
{
    Q_INIT_RESOURCE(corvane_data);
}

class TestJpeg : public QObject {
    Q_OBJECT

    static bool near(QRgb actual, QRgb expected)
    {
        // JPEG is lossy and decoders round differently, so each of red, green and blue may be off
        // by up to 6; alpha is not compared.
        return qAbs(qRed(actual) - qRed(expected)) <= 6 && qAbs(qGreen(actual) - qGreen(expected)) <= 6 &&
               qAbs(qBlue(actual) - qBlue(expected)) <= 6;
    }

    // Encodes the image to JPEG in memory at quality 95, baseline or progressive as asked.
    static QByteArray encoded(const QImage &image, bool progressive)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(95);
        writer.setProgressiveScanWrite(progressive);
        // Returns an empty array when Qt's writer fails, and otherwise.isEmpty() check in
        // otherEncodings catches that.
        if (!writer.write(image))
            return {};
        return buffer.data();
    }

private slots:
    void initTestCase() { initArtwork(); }

    void shippedPictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRgb>("colour");
        // Each row gives a resource, its expected size, and one pixel with its expected colour;
        // the size check and the colour check must both pass.
        QTest::newRow("background") << ":/data/background.jpg" << QSize(1366, 768) << QPoint(683, 400)
                                    << qRgb(55, 124, 163);
        QTest::newRow("emblem") << ":/data/emblem.jpg" << QSize(128, 128) << QPoint(64, 70) << qRgb(216, 183, 90);
        QTest::newRow("bar") << ":/data/bar.jpg" << QSize(256, 34) << QPoint(128, 30) << qRgb(24, 30, 38);
    }

    void shippedPictures()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QFETCH(QRgb, colour);
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // The raw file must stay under 150 KiB.
        QVERIFY2(raw.size() < 150 * 1024, "artwork stays small");
        const Jpeg::Result result = Jpeg::load(file);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.image.size(), size);
        // On failure the message shows the decoded pixel as hexadecimal ARGB.
        QVERIFY2(near(result.image.pixel(at), colour), qPrintable(QString::number(result.image.pixel(at), 16)));
    }

    // Grey and progressive pictures (as cameras and editors write photos) come out as RGB.
    void otherEncodings_data()
    {
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<bool>("grey");
        QTest::newRow("baseline colour") << false << false;
        QTest::newRow("progressive colour") << true << false;
        QTest::newRow("progressive grey") << true << true;
    }

    void otherEncodings()
    {
        QFETCH(bool, progressive);
        QFETCH(bool, grey);
        QImage source(40, 30, QImage::Format_RGB32);
        // Grey pictures start as mid-grey RGB and are then turned into 8-bit greyscale, so the
        // writer stores a single channel.
        source.fill(grey ? qRgb(128, 128, 128) : qRgb(200, 40, 60));
        if (grey)
            source = source.convertToFormat(QImage::Format_Grayscale8);
        const QByteArray data = encoded(source, progressive);
        QVERIFY(!data.isEmpty());
        const Jpeg::Result result = Jpeg::decode(data);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.image.size(), QSize(40, 30));
        // The pixel at the centre must come back as RGB within the tolerance, whatever the
        // encoding.
        QVERIFY(near(result.image.pixel(20, 15), grey ? qRgb(128, 128, 128) : qRgb(200, 40, 60)));
    }

    void brokenFiles_data()
    {
        QFile raw(QStringLiteral(":/data/emblem.jpg"));
        raw.open(QIODevice::ReadOnly);
        // The emblem's bytes are the base for the damaged cases below.
        const QByteArray good = raw.readAll();
        QByteArray badHeader = good;
        badHeader[1] = 0; // no start-of-image marker

        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("GIF89a this is not a JPEG file at all");
        QTest::newRow("damaged header") << badHeader;
        // Half of a valid file: the header is intact but the image data stops early.
        QTest::newRow("cut short") << good.left(good.size() / 2);
        // The first 200 bytes: the markers start, but no full picture follows.
        QTest::newRow("header only") << good.left(200);
    }

    void brokenFiles()
    {
        QFETCH(QByteArray, data);
        const Jpeg::Result result = Jpeg::decode(data);
        QVERIFY(!result.ok());
        QVERIFY(result.image.isNull());
        QVERIFY(!result.error.isEmpty());
    }

    void missingFileNamesTheFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("nobody.jpg"));
        const Jpeg::Result result = Jpeg::load(file);
        QVERIFY(!result.ok());
        // The error for a missing file must begin with the path that was asked for.
        QVERIFY(result.error.startsWith(file));
    }
};

QTEST_GUILESS_MAIN(TestJpeg)
#include "tst_jpeg.moc"
