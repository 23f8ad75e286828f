/*
 * Decodes JPEG bytes held in memory into top-to-bottom RGB rows with libjpeg, and supplies the
 * start picture built into the resources. DecodeInto drives the library, and any library error
 * jumps back to its setjmp and comes out as the message number. DecodeJpeg copies the malloc'd
 * rows into the result and frees them on every path.
 */
#include "frame/JpegPicture.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace {

struct ErrorManager {
  // Must stay the first member: libjpeg hands OnError only the jpeg_error_mgr pointer, which is
  // cast back to the whole struct.
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

void OnError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  std::longjmp(err->jump, 1);
}

// Drops libjpeg's warnings and traces instead of printing them.
void OnMessage(j_common_ptr) {}

// Plain C state only between setjmp and longjmp.
int DecodeInto(const unsigned char* data, unsigned long size, DecodedPicture* out, unsigned char** pixels) {
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = OnError;
  err.pub.output_message = OnMessage;
  if (setjmp(err.jump)) {
    const int code = err.pub.msg_code;
    jpeg_destroy_decompress(&cinfo);
    // A message number of 0 becomes -1, so a failure never reads as success.
    return code == 0 ? -1 : code;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, size);
  jpeg_read_header(&cinfo, TRUE);
  // Set after the header and before the start, so every source colour space comes out as 3 bytes
  // per pixel.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  // For example, 640 pixels wide gives 1920 bytes per row.
  const unsigned stride = cinfo.output_width * 3;
  *pixels = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(stride) * cinfo.output_height));
  if (!*pixels) {
    jpeg_destroy_decompress(&cinfo);
    return -1;
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = *pixels + static_cast<size_t>(cinfo.output_scanline) * stride;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  out->width = static_cast<int>(cinfo.output_width);
  out->height = static_cast<int>(cinfo.output_height);
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return 0;
}

}  // namespace

DecodedPicture DecodeJpeg(const QByteArray& jpeg) {
  DecodedPicture pic;
  unsigned char* pixels = nullptr;
  const int code = DecodeInto(reinterpret_cast<const unsigned char*>(jpeg.constData()),
                              static_cast<unsigned long>(jpeg.size()), &pic, &pixels);
  // The rows may already have been allocated when the error came; the reset keeps no width or
  // height from a failed decode.
  if (code != 0) {
    std::free(pixels);
    pic = DecodedPicture{};
    pic.errorCode = code;
    return pic;
  }
  pic.rgb = QByteArray(reinterpret_cast<const char*>(pixels), qsizetype(pic.width) * 3 * pic.height);
  std::free(pixels);
  return pic;
}

static void InitCoreResources() { Q_INIT_RESOURCE(core); }

QByteArray StartPictureBytes() {
  InitCoreResources();
  QFile f(QStringLiteral(":/start.jpg"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}
