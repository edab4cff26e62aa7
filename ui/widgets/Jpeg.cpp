/*
 * Turns JPEG bytes in memory into an image. DecodeJpeg turns away empty input and passes the rest
 * to DecodeInto, which takes libjpeg from header to last row. A fatal libjpeg error on the way
 * jumps back to the setjmp, which frees the decoder and reports false.
 */
#include "ui/widgets/Jpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace tpcalc {
namespace {

// libjpeg's default error handler ends the process; this one jumps back instead.
struct ErrorManager {
    // Must stay first: JumpBack casts the pointer to this member back to the whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void JumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1); }

void Silent(j_common_ptr) {}

// Only C objects live between setjmp and any longjmp here; `out` belongs to the caller.
bool DecodeInto(const unsigned char* data, unsigned long size, QImage& out) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpBack;
    errors.base.output_message = Silent;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    // Set after the header, which resets it to a default, and before the start, which fixes it;
    // three bytes per pixel match RGB888.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
    if (out.isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

QImage DecodeJpeg(const QByteArray& data) {
    if (data.isEmpty()) return {};
    QImage image;
    // A failure midway leaves image partly filled, so a null one is returned instead.
    if (!DecodeInto(reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()),
                    image))
        return {};
    return image;
}

}  // namespace tpcalc
