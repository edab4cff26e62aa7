// Run by the build: decodes the pictures of the first paint as the program would (the logo
// with libjpeg, the icons and Fusion's group-box picture from Qt's own resources as PNG)
// and writes their pixels as a C++ source (ui/widgets/Predecoded.h).
// Usage: tpcalc_predecode OUT.cpp NAME=PICTURE...
#include <QFile>
#include <QImageReader>

#include <cstdio>
#include <fstream>
#include <string>

#include "ui/widgets/Jpeg.h"

namespace {

QImage Decode(const QString& path) {
    if (path.endsWith(QLatin1String(".jpg"))) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? tpcalc::DecodeJpeg(file.readAll()) : QImage();
    }
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return 2;
    std::string table;
    std::string arrays;
    int count = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::size_t eq = arg.find('=');
        if (eq == std::string::npos) return 2;
        const std::string name = arg.substr(0, eq);
        const QImage image = Decode(QString::fromStdString(arg.substr(eq + 1)));
        if (image.isNull()) {
            std::fprintf(stderr, "tpcalc_predecode: %s does not decode\n", arg.c_str());
            return 1;
        }
        arrays += "alignas(16) const unsigned char k_" + name + "[] = {";
        const auto* bits = image.constBits();
        for (qsizetype b = 0; b < image.sizeInBytes(); ++b) {
            if (b % 32 == 0) arrays += "\n";
            arrays += std::to_string(bits[b]) + ",";
        }
        arrays += "\n};\n";
        table += "    {\"" + name + "\", " + std::to_string(image.width()) + ", " + std::to_string(image.height()) +
                 ", " + std::to_string(image.bytesPerLine()) + ", static_cast<QImage::Format>(" +
                 std::to_string(static_cast<int>(image.format())) + "), k_" + name + "},\n";
        ++count;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "// Written by the build (resources/Predecode.cpp).\n#include \"ui/widgets/Predecoded.h\"\n\n"
        << "namespace tpcalc {\nnamespace {\n"
        << arrays << "}  // namespace\n\n"
        << "extern const PredecodedImage kPredecodedImages[] = {\n"
        << table << "};\n"
        << "extern const int kPredecodedImageCount = " << count << ";\n\n}  // namespace tpcalc\n";
    return out.good() ? 0 : 1;
}
