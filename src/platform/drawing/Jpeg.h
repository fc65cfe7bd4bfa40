#pragma once
// JPEG pictures: the window artwork and the users' photos are decoded with libjpeg.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace Jpeg {

struct Result {
    QImage image;  // null on failure
    QString error; // why the picture could not be read; empty on success
    bool ok() const { return !image.isNull(); }
};

// Decodes a whole JPEG file held in memory into a 24-bit RGB image.
Result decode(const QByteArray &data);
// Reads and decodes a file (also a Qt resource path such as ":/data/background.jpg").
Result load(const QString &fileName);

} // namespace Jpeg
