#pragma once
// Message: a text of the program for the user, kept whole so that it can be translated whole: one
// sentence or a few, in English, with %1 to %9 where values go. A translation is looked up by
// that whole text, so a language places the values where its grammar wants them. A value is
// either shown as it is (a name, a number, a path) or is itself a text of the program, looked
// up in turn (a reason inside a message, an error text: the INI layer's own ones translate,
// the system's find no entry and stay as the system wrote them).
#include <concepts>
#include <functional>
#include <string>
#include <vector>

namespace quadlex {

class Message {
public:
    Message() = default;
    Message(const char* text) : m_text(text) {}
    Message(std::string text) : m_text(std::move(text)) {}
    // A text of the program, written where it is used. The same as Message(text), and the mark
    // by which Qt's lupdate (-tr-function-alias tr+=Tr) gathers the text into the catalogs, all
    // under the one context kContext, so that the core needs no Qt to be translated.
    static Message Tr(const char* text) { return Message(text); }
    static constexpr const char* kContext = "quadlex::Message";

    // The next %n is `value`, as it is.
    Message& Arg(std::string value);
    Message& Arg(const char* value) { return Arg(std::string(value)); }
    template <std::integral Number>
        requires(!std::same_as<Number, char> && !std::same_as<Number, bool>)
    Message& Arg(Number number)
    {
        return Arg(std::to_string(number));
    }
    // The next %n is a text of the program, translated as itself.
    Message& Arg(Message text);

    // The English text with its %n, as a translation looks it up.
    const std::string& Text() const { return m_text; }
    bool empty() const { return m_text.empty(); }

    // Looks a text of the program up in the user's language; the text itself where there is no
    // translation.
    using Translate = std::function<std::string(const std::string&)>;
    // The message with every value in place, each text of the program put through `translate`
    // first; without one, the English message.
    std::string Filled(const Translate& translate = {}) const;
    // No ==: two messages are the same when they read the same, so compare what Filled() gives.


private:
    std::string m_text;
    bool m_value = false;   // shown as it is, never looked up
    std::vector<Message> m_args;
};

// A failure's text for a %n: the program's own (the INI layer's) translate as texts of the
// program do, the system's find no translation and stay as the system wrote them.
inline Message ErrorText(std::string error) { return Message(std::move(error)); }

}  // namespace quadlex
