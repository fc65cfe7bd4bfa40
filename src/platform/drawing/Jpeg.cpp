#include "platform/drawing/Jpeg.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jerror.h>
#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error by calling error_exit, which would end the process;
// ours jumps back to the decoder with the library's message instead.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void exitByJump(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings are passed over, except a file that ends before its picture does: that
// would show a half-grey picture as if it were whole.
void onWarning(j_common_ptr cinfo, int level)
{
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
        exitByJump(cinfo);
}

void ignoreMessage(j_common_ptr) {}

// Pictures larger than this are refused rather than exhausting memory.
constexpr JDIMENSION MaxSide = 20000;

// CMYK pictures (as Adobe writes them, with inverted values) become RGB here:
// libjpeg converts only YCbCr and grey to RGB.
void cmykRowToRgb(const JSAMPLE *cmyk, uchar *rgb, JDIMENSION width)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        const int k = cmyk[3];
        rgb[0] = uchar(cmyk[0] * k / 255);
        rgb[1] = uchar(cmyk[1] * k / 255);
        rgb[2] = uchar(cmyk[2] * k / 255);
    }
}

// The libjpeg part, kept free of C++ objects with destructors because a failure
// leaves it through longjmp. Returns false with the library's message in err.
bool decompress(const unsigned char *data, unsigned long size, QImage *image, ErrorManager *err,
                JSAMPLE *volatile *rowBuffer)
{
    jpeg_decompress_struct cinfo;
    cinfo.err = jpeg_std_error(&err->pub);
    err->pub.error_exit = exitByJump;
    err->pub.emit_message = onWarning;
    err->pub.output_message = ignoreMessage;
    if (setjmp(err->jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);

    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    // Buffered-image mode: take in the whole file (every scan of a progressive one),
    // then run a single output pass at full quality.
    cinfo.buffered_image = TRUE;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_width > MaxSide || cinfo.output_height > MaxSide) {
        std::snprintf(err->message, sizeof err->message, "Picture too large (%u x %u)", cinfo.output_width,
                      cinfo.output_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    *image = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
    if (image->isNull()) {
        std::snprintf(err->message, sizeof err->message, "Not enough memory for the picture");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    int status;
    do {
        status = jpeg_consume_input(&cinfo);
    } while (status != JPEG_REACHED_EOI && status != JPEG_SUSPENDED);
    if (cmyk)
        *rowBuffer = static_cast<JSAMPLE *>(std::malloc(size_t(cinfo.output_width) * 4));

    jpeg_start_output(&cinfo, cinfo.input_scan_number);
    while (cinfo.output_scanline < cinfo.output_height) {
        uchar *line = image->scanLine(int(cinfo.output_scanline));
        JSAMPROW row = cmyk ? *rowBuffer : line;
        jpeg_read_scanlines(&cinfo, &row, 1);
        if (cmyk)
            cmykRowToRgb(row, line, cinfo.output_width);
    }
    jpeg_finish_output(&cinfo);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

namespace Jpeg {

Result decode(const QByteArray &data)
{
    if (data.isEmpty())
        return {QImage(), QStringLiteral("Not a JPEG picture: the file is empty")};
    ErrorManager err{};
    QImage image;
    JSAMPLE *volatile rowBuffer = nullptr;
    const bool ok = decompress(reinterpret_cast<const unsigned char *>(data.constData()),
                               static_cast<unsigned long>(data.size()), &image, &err, &rowBuffer);
    std::free(rowBuffer);
    if (!ok)
        return {QImage(), QStringLiteral("Not a readable JPEG picture: ") + QString::fromLocal8Bit(err.message)};
    return {image, QString()};
}

Result load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {QImage(), fileName + QStringLiteral(": ") + file.errorString()};
    Result result = decode(file.readAll());
    if (!result.ok())
        result.error = fileName + QStringLiteral(": ") + result.error;
    return result;
}

} // namespace Jpeg
