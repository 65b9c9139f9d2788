#include "ui/pictures/jpeg_image.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h uses FILE and size_t without declaring them

#include <jpeglib.h>

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QSize>

// The pictures live in a static library, whose resource registration the linker drops unless
// something names it; this does, and it must stand outside any namespace.
static void RegisterPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace dorvantel {
namespace {

// A damaged header must not make us allocate gigabytes; no picture of ours comes near this.
constexpr unsigned long long kMaxPixels = 64ULL * 1024 * 1024;

struct ErrorManager {
  jpeg_error_mgr base;  // first, so that libjpeg's pointer to it is also one to the whole
  std::jmp_buf failure;
};

// libjpeg's own error_exit prints the message and calls exit(); ours jumps back to the
// decoder, which gives a null image.
[[noreturn]] void JumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->failure, 1);
}

// A warning means damaged data (a premature end, for one, would be filled with grey), so it
// fails the picture as an error does. Trace messages (level 0 and above) are ignored.
void JumpOnWarning(j_common_ptr info, int messageLevel) {
  if (messageLevel < 0) JumpOnError(info);
}

void PrintNothing(j_common_ptr) {}

void ConvertRow(const JSAMPLE* samples, int components, QRgb* out, JDIMENSION width) {
  for (JDIMENSION x = 0; x < width; ++x, samples += components) {
    out[x] = components == 1 ? qRgb(samples[0], samples[0], samples[0])
                             : qRgb(samples[0], samples[1], samples[2]);
  }
}

// The libjpeg calls proper. Any of them may longjmp out of this frame, so it holds no object
// with a destructor across them: the jump would skip it.
void DecompressSteps(jpeg_decompress_struct& info, const QByteArray& bytes, QImage& image) {
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (static_cast<unsigned long long>(info.image_width) * info.image_height > kMaxPixels) {
    JumpOnError(reinterpret_cast<j_common_ptr>(&info));
  }
  info.out_color_space = info.jpeg_color_space == JCS_GRAYSCALE ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_start_decompress(&info);

  image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 QImage::Format_RGB32);
  if (image.isNull()) JumpOnError(reinterpret_cast<j_common_ptr>(&info));
  // Allocated in libjpeg's image pool, which jpeg_destroy_decompress frees on every path.
  JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                             info.output_width * info.output_components, 1);
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    if (jpeg_read_scanlines(&info, row, 1) != 1) JumpOnError(reinterpret_cast<j_common_ptr>(&info));
    ConvertRow(row[0], info.output_components, reinterpret_cast<QRgb*>(image.scanLine(y)),
               info.output_width);
  }
  jpeg_finish_decompress(&info);
}

// The landing point for the error jumps; this frame changes nothing after setjmp, so no local
// is left in doubt when a jump lands.
bool Decompress(jpeg_decompress_struct& info, ErrorManager& errors, const QByteArray& bytes,
                QImage& image) {
  if (setjmp(errors.failure) != 0) return false;
  DecompressSteps(info, bytes, image);
  return true;
}

void RegisterResourcesOnce() {
  static const bool registered = (RegisterPictureResources(), true);
  (void)registered;
}

QByteArray ReadResource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QString PicturePath(const QString& resourceBase, const char* suffix) {
  return QStringLiteral(":/pictures/") + resourceBase + QLatin1String(suffix);
}

// The picture stored under `resourceBase` + `variant`: the PNG when there is one, else the
// JPEG.
QImage ReadStored(const QString& resourceBase, const char* variant) {
  const QString png = PicturePath(resourceBase, variant) + QStringLiteral(".png");
  if (QFile::exists(png)) return ReadPng(png);
  return DecodeJpeg(ReadResource(PicturePath(resourceBase, variant) + QStringLiteral(".jpg")));
}

}  // namespace

// Named as PNG, the file goes straight to Qt's own PNG decoder; left to guess, the reader
// would first let every installed image plugin look at the data.
QImage ReadPng(const QString& path) {
  RegisterResourcesOnce();
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QImage DecodeJpeg(const QByteArray& jpegBytes) {
  jpeg_decompress_struct info{};  // zeroed: destroying it is safe even if creation failed
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpOnError;
  errors.base.emit_message = JumpOnWarning;
  errors.base.output_message = PrintNothing;

  QImage image;
  const bool decoded = Decompress(info, errors, jpegBytes, image);
  jpeg_destroy_decompress(&info);
  return decoded ? image : QImage();
}

QImage ReadPicture(const QString& resourceBase, qreal devicePixelRatio) {
  RegisterResourcesOnce();
  if (devicePixelRatio > 1) {
    QImage sharp = ReadStored(resourceBase, "@2x");
    if (!sharp.isNull()) {
      sharp.setDevicePixelRatio(2);
      return sharp;
    }
  }
  return ReadStored(resourceBase, "");
}

QPixmap LoadPicture(const QString& resourceBase, qreal devicePixelRatio) {
  return QPixmap::fromImage(ReadPicture(resourceBase, devicePixelRatio));
}

qreal PrimaryScreenPixelRatio() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

QPixmap LoadPicture(const QString& resourceBase) { return LoadPicture(resourceBase, PrimaryScreenPixelRatio()); }

}  // namespace dorvantel
