/*
 * Builds fonts at given pixel sizes from one shared, read-only theme, which is made when first
 * asked for and then kept.
 */
#include "common/Theme.h"

namespace quadlex {

QFont Theme::Font(int px, bool bold, bool underline) const
{
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QFont Theme::DialogFont(int px, bool bold) const
{
    QFont f;
    f.setFamilies(dialogFamilies);
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

const Theme& Theme::Current()
{
    static const Theme theme;
    return theme;
}

}  // namespace quadlex
