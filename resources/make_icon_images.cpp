// Build-time tool: writes the C++ source of sunIconImages() from the sun's PNG files, each image
// in the format a Qt pixmap keeps it in (premultiplied when it has transparency), so that the
// program hands the window system exactly what it would have decoded.
//
// make_icon_images OUTPUT.cpp PNG...
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: make_icon_images OUTPUT.cpp PNG...\n", stderr);
        return 2;
    }
    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "make_icon_images: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&output);
    out << "// Written by make_icon_images from resources/icons/sun-*.png; do not edit.\n"
           "#include \"sun_icon_images.h\"\n\n#include <array>\n\nnamespace orvaline {\n\n"
           "namespace {\n\n";
    QStringList entries;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QImage image(path);
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "make_icon_images: %s is no square image\n", argv[i]);
            return 1;
        }
        const bool transparent = image.hasAlphaChannel();
        image = image.convertToFormat(transparent ? QImage::Format_ARGB32_Premultiplied
                                                  : QImage::Format_RGB32);
        const QString name = QStringLiteral("pixels%1").arg(image.width());
        out << "constexpr std::uint32_t " << name << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                out << ((y * image.width() + x) % 8 == 0 ? "\n    " : " ") << "0x"
                    << QString::number(row[x], 16).rightJustified(8, QLatin1Char('0')) << "u,";
            }
        }
        out << "\n};\n\n";
        entries.append(QStringLiteral("    {%1, QImage::%2, %3},")
                           .arg(image.width())
                           .arg(transparent ? QStringLiteral("Format_ARGB32_Premultiplied")
                                            : QStringLiteral("Format_RGB32"),
                                name));
    }
    out << "constexpr std::array<SunIconImage, " << entries.size() << "> images{{\n"
        << entries.join(QLatin1Char('\n')) << "\n}};\n\n} // namespace\n\n"
        << "std::span<const SunIconImage> sunIconImages() {\n    return images;\n}\n\n"
        << "} // namespace orvaline\n";
    out.flush();
    return output.error() == QFileDevice::NoError ? 0 : 1;
}
