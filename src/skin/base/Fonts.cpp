#include "skin/base/Fonts.h"

#include <QFontDatabase>

// The assembler embeds the files: megabytes of a Qt resource take long to compile and are copied when read.
#define EMBED_FONT(name)                                                                                     \
    asm(".pushsection .rodata\n"                                                                             \
        ".balign 16\n" #name "Begin: .incbin \"" PELORA_FONT_DIR "/" #name ".ttf\"\n" #name "End:\n"         \
        ".popsection");                                                                                      \
    extern "C" const char name##Begin[], name##End[]

EMBED_FONT(NanumBarunGothic);
EMBED_FONT(NanumBarunGothicBold);
EMBED_FONT(NanumSquareB);

namespace {

/// Gives the name of the font's family.
QString addFont(const char *begin, const char *end)
{
    const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(begin, end - begin));
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

} // namespace

QString Fonts::myFont()
{
    static const QString family = [] {
        addFont(NanumBarunGothicBoldBegin, NanumBarunGothicBoldEnd);
        return addFont(NanumBarunGothicBegin, NanumBarunGothicEnd);
    }();
    return family;
}

QString Fonts::myFont2()
{
    static const QString family = addFont(NanumSquareBBegin, NanumSquareBEnd);
    return family;
}
