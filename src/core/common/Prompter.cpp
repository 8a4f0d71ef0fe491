/*
 * Replaces each carriage return singly, so "\r\n" comes out as two line feeds.
 */
#include "core/common/Prompter.h"

namespace quadlex {

std::string DisplayText(const std::string& text)
{
    std::string out = text;
    for (char& ch : out)
        if (ch == '\r')
            ch = '\n';
    return out;
}

}  // namespace quadlex
