// Font fallbacks: the windows name faces (MS Sans Serif, Arial...) that Debian does not ship, so
// each is given the free face closest to it in size and shape.
#include "widgets/window_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace orvaline {

namespace {

// Asking the font database, once loaded, whether a family is installed costs next to nothing;
// naming a family that is not installed costs a fontconfig search for substitutes at every
// font that names it, and matching a whole font to find out costs a query each time.
bool isInstalled(const QString& family) {
    static const QStringList installed = QFontDatabase::families();
    return installed.contains(family, Qt::CaseInsensitive);
}

// The installed faces among those wanted, in the order asked.
QStringList installedFamilies(const QStringList& wanted) {
    QStringList found;
    for (const QString& family : wanted) {
        if (isInstalled(family)) {
            found.append(family);
        }
    }
    return found.isEmpty() ? wanted : found;
}

} // namespace

QFont sansSerifFont(qreal pointSize, bool bold) {
    QFont font;
    font.setFamilies(
        installedFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                           QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}));
    font.setPointSizeF(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

QFont arialBlackFont(qreal pointSize) {
    QFont font(QStringLiteral("Arial Black"));
    font.setPointSizeF(pointSize);
    // Arial Black is heavy at its regular weight; a stand-in needs Bold to look the same.
    if (!isInstalled(QStringLiteral("Arial Black"))) {
        font.setFamilies(
            installedFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}));
        font.setWeight(QFont::Bold);
    }
    return font;
}

QFont serifFont(qreal pointSize) {
    QFont font;
    font.setFamilies(
        installedFamilies({QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"),
                           QStringLiteral("DejaVu Serif")}));
    font.setPointSizeF(pointSize);
    return font;
}

QFont shrunkToFit(QFont font, qreal smallestPointSize,
                  const std::function<bool(const QFont&)>& fits) {
    constexpr qreal step = 0.25;
    while (!fits(font) && font.pointSizeF() - step >= smallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - step);
    }
    return font;
}

} // namespace orvaline
