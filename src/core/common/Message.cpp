/*
 * Collects a message's values in order and puts them into its text, recursing because each value
 * is itself a Message.
 */
#include "core/common/Message.h"

namespace quadlex {

Message& Message::Arg(std::string value)
{
    Message v(std::move(value));
    // The mark makes Filled take this text as it is, even when a translator is given.
    v.m_value = true;
    m_args.push_back(std::move(v));
    return *this;
}

Message& Message::Arg(Message text)
{
    m_args.push_back(std::move(text));
    return *this;
}

std::string Message::Filled(const Translate& translate) const
{
    const std::string text = m_value || !translate ? m_text : translate(m_text);
    if (m_args.empty())
        return text;
    // One pass: a value that holds "%1" itself stays as it is.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto n = static_cast<std::size_t>(next - '1');
        // With two values "%2" takes m_args[1], while "%3" stays in the text as written.
        if (text[i] == '%' && next >= '1' && next <= '9' && n < m_args.size()) {
            out += m_args[n].Filled(translate);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace quadlex
