// Writes the icon at each size into a hicolor theme tree:
//   pemola_icons <source.png> <folder> <name> <size>...
// makes <folder>/<size>x<size>/apps/<name>.png for every size.
#include <QDir>
#include <QImage>
#include <cstdio>

namespace {

bool writeIcon(const QImage& source, const QString& folder, const QString& name, int size) {
  // For folder "out" and size 48 this gives "out/48x48/apps".
  const QString dir = QString("%1/%2x%2/apps").arg(folder).arg(size);
  if (!QDir().mkpath(dir)) return false;
  // A source already at exactly this size is saved as it is; any other is stretched to a square
  // without keeping its aspect ratio.
  const QImage scaled = source.width() == size && source.height() == size
                            ? source
                            : source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return scaled.save(dir + "/" + name + ".png", "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  // At least one size is needed after the three fixed arguments.
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s <source.png> <folder> <name> <size>...\n", argv[0]);
    return 2;
  }
  QImage source(QString::fromLocal8Bit(argv[1]));
  if (source.isNull()) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  // Converted once before the loop, so every size scales from the same 32-bit copy with alpha.
  source = source.convertToFormat(QImage::Format_ARGB32);
  for (int i = 4; i < argc; ++i) {
    bool ok = false;
    const int size = QString(argv[i]).toInt(&ok);
    // Input such as "abc", "0" or "-16" stops with exit 2, leaving sizes written before it in
    // place.
    if (!ok || size <= 0) {
      std::fprintf(stderr, "%s: not a size: %s\n", argv[0], argv[i]);
      return 2;
    }
    if (!writeIcon(source, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), size)) {
      std::fprintf(stderr, "%s: cannot write the %d px icon\n", argv[0], size);
      return 1;
    }
  }
  return 0;
}
