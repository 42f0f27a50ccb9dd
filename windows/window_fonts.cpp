// Font fallbacks: the forms were designed for Windows faces that Debian does not ship.
#include "window_fonts.h"

#include <QFontInfo>
#include <QStringList>

namespace orvaline {

QFont sansSerifFont(qreal pointSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

QFont arialBlackFont(qreal pointSize) {
    QFont font(QStringLiteral("Arial Black"));
    font.setPointSizeF(pointSize);
    // Arial Black is heavy at its regular weight; a stand-in needs Bold to look the same.
    if (QFontInfo(font).family() != QLatin1String("Arial Black")) {
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        font.setWeight(QFont::Bold);
    }
    return font;
}

QFont serifFont(qreal pointSize) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace orvaline
