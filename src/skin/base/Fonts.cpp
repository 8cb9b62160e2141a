#include "skin/base/Fonts.h"

#include <QFont>
#include <QFontDatabase>

// The assembler embeds the files: megabytes of a Qt resource take long to compile and are copied when read.
// Pages of a font that no text needs are never read.
#define EMBED_FONT(folder, name)                                                                             \
    asm(".pushsection .rodata\n"                                                                             \
        ".balign 16\n" #name "Begin: .incbin \"" folder "/" #name ".ttf\"\n" #name "End:\n"                  \
        ".popsection");                                                                                      \
    extern "C" const char name##Begin[], name##End[]

EMBED_FONT(PELORA_FONT_DIR, NanumBarunGothic);
EMBED_FONT(PELORA_FONT_DIR, NanumBarunGothicBold);
EMBED_FONT(PELORA_FONT_DIR, NanumSquareB);
EMBED_FONT(PELORA_EMOJI_FONT_DIR, NotoColorEmoji);

namespace {

/// Gives the name of the font's family.
QString addFont(const char *begin, const char *end)
{
    const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(begin, end - begin));
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

/// The family that draws emoji, ZWJ sequences, flags and skin tones included, for text in any family.
/// Registering it takes a fraction of a millisecond, so it comes before the first text, which then cannot
/// meet a font engine made without it.
QString emoji()
{
    static const QString family = addFont(NotoColorEmojiBegin, NotoColorEmojiEnd);
    return family;
}

/// Lets a family of ours fall back to the emoji before any font of the system.
QString withEmoji(const QString &family)
{
    QFont::insertSubstitution(family, emoji());
    return family;
}

} // namespace

QString Fonts::myFont()
{
    static const QString family = [] {
        addFont(NanumBarunGothicBoldBegin, NanumBarunGothicBoldEnd);
        return withEmoji(addFont(NanumBarunGothicBegin, NanumBarunGothicEnd));
    }();
    return family;
}

QString Fonts::myFont2()
{
    static const QString family = withEmoji(addFont(NanumSquareBBegin, NanumSquareBEnd));
    return family;
}
